// Start-up of the main window without a screen: every control built, the start-up
// values written with all the events they raise, and the two bed-type displays applied
// (each runs the recalculation up to the Sedimento tab).

#include "app/main_form.h"

#include <benchmark/benchmark.h>

namespace {

void ArranqueDelFormulario(benchmark::State& state) {
    sokav::PersonaGuionada persona;
    sokav::VentanaGraficoMemoria grafico;
    sokav::VistaReporteMemoria reporte;
    for (auto _ : state) {
        sokav::TMainForm f(persona, grafico, reporte);
        f.FormCreate();
        benchmark::DoNotOptimize(f.Motor.Ws);
    }
}
BENCHMARK(ArranqueDelFormulario)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
