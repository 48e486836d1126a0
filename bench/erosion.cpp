// Every scour method of one evaluation on the start-up study, after the hydraulic and
// sediment chain, with a contraction, bridge piers and a bend given by its radius.

#include "engine/erosion.h"
#include "engine/motor.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

using namespace sokav;

namespace {

struct SinMensajes : Notificador {
    void MostrarMensaje(const std::string&) override {}
};

EstadoMotor Estudio() {
    EstadoMotor e;
    e.Bm = 2000;
    e.Bp = 10000;
    e.dz0 = 10;
    e.I0 = 0.00003;
    e.Curvo = true;
    e.Rc = 5000;
    e.Ad = 1000000;
    e.Thetar = 30;
    e.Ang = 1.2217304763960306;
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
    e.Gama = 18;
    e.Ce = 18;
    e.Phi = 0.5235987755982989;
    e.Qd = 55000;
    e.ConContraccion = true;
    e.Be = 1000;
    e.ConPilas = true;
    e.Bi = 3;
    e.Pcm = 0.5;
    e.Pcp = 0.5;

    SinMensajes n;
    VistaMotor sinVista;
    IniciarRecalculo(e);
    CurvaDeDescarga(e);
    PropiedadesAgua(e);
    PasosSedimento(e, n, sinVista);
    PasosForzante(e, n, sinVista);
    CalculosDeBaseMotor(e, n, sinVista);
    if (e.FalloCalculo)
        std::abort(); // the study must reach the scour methods
    return e;
}

void TodasLasErosiones(benchmark::State& estado) {
    EstadoMotor e = Estudio();
    for (auto _ : estado) {
        ErosionGeneralizada(e);
        ErosionAcorazada(e);
        ErosionContraccion(e);
        ErosionConfluencia(e);
        ErosionTalweg(e);
        ErosionOndaSedimento(e);
        ErosionLateral(e);
        ErosionLocal(e);
        benchmark::DoNotOptimize(e);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(TodasLasErosiones)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
