// The whole hydraulic and sediment chain of one recalculation with the start-up study.

#include "engine/motor.h"

#include <benchmark/benchmark.h>

using namespace sokav;

namespace {

struct SinMensajes : Notificador {
    void MostrarMensaje(const std::string&) override {}
};

EstadoMotor Arranque() {
    EstadoMotor e;
    e.Bm = 2000;
    e.Bp = 10000;
    e.dz0 = 10;
    e.I0 = 0.00003;
    e.nm = 0.025;
    e.np = 0.06;
    e.Ta = 20;
    e.RhoSm = 2650;
    e.RhoSp = 2650;
    e.CohesivoP = true;
    e.d50m = 0.00025;
    e.d90m = 0.002;
    e.d50p = 0.00025;
    e.d90p = 0.002;
    e.CompactM = 1;
    e.CompactP = 1;
    e.Qd = 55000;
    e.ConContraccion = true;
    e.Be = 1000;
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
    VistaMotor sinVista;
    EstadoMotor e = Arranque();
    e.CohesivoP = false;
    for (auto _ : estado) {
        IniciarRecalculo(e);
        CurvaDeDescarga(e);
        PropiedadesAgua(e);
        PasosSedimento(e, n, sinVista);
        PasosForzante(e, n, sinVista);
        CalculosDeBaseMotor(e, n, sinVista);
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(PasosDeLasPestanas);

} // namespace
