// Every scour method of one evaluation on the start-up study, after the hydraulic and
// sediment chain, with a contraction, bridge piers and a bend given by its radius.

#include "engine/erosion.h"
#include "comun/estudio_arranque.h"
#include "engine/motor.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

using namespace sokav;

namespace {

EstadoMotor Estudio() {
    EstadoMotor e = prueba::EntradasPuenteEnCurva();
    e.Pcm = 0.5;
    e.Pcp = 0.5;
    prueba::SinMensajes n;
    prueba::CadenaHidraulica(e, n);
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
