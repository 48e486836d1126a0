// The whole hydraulic and sediment chain of one recalculation with the start-up study.

#include "comun/estudio_arranque.h"
#include "engine/motor.h"

#include <benchmark/benchmark.h>

using namespace sokav;

namespace {

using prueba::SinMensajes;

EstadoMotor Arranque() {
    EstadoMotor e = prueba::EntradasArranque();
    e.ConContraccion = true;
    return e;
}

// Water, rating curve, both thresholds, settling velocity, full-bank transport and
// armouring, design depths, both design regimes with transport and armouring, ratio.
void CadenaCompleta(benchmark::State& estado) {
    SinMensajes n;
    EstadoMotor e = Arranque();
    for (auto _ : estado) {
        IniciarRecalculo(e);
        PropiedadesAgua(e);
        CurvaDeDescarga(e);
        UmbralCauce(e, n);
        UmbralPlanicie(e, n);
        VelocidadCaida(e);
        TransporteSolido(e, e.UsUll, e.Vll, e.dz0, e.Qsll);
        Acorazamiento(e, n, e.Vll, e.UsUll);
        TirantesDiseno(e);
        RegimenCauce(e);
        TransporteSolido(e, e.UsUm, e.Vm, e.Ym, e.Qsm);
        Acorazamiento(e, n, e.Vm, e.UsUm);
        RegimenPlanicie(e);
        TransporteSolido(e, e.UsUp, e.Vp, e.Yp, e.Qsp);
        Acorazamiento(e, n, e.Vp, e.UsUp);
        RelacionContraccion(e);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(CadenaCompleta);

// The same work as the tab handlers run it, through the steps the form calls.
void PasosDeLasPestanas(benchmark::State& estado) {
    SinMensajes n;
    EstadoMotor e = Arranque();
    e.CohesivoP = false;
    for (auto _ : estado) {
        prueba::CadenaHidraulica(e, n);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(PasosDeLasPestanas);

} // namespace
