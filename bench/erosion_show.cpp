// Showing a scour tab on the start-up study: the whole recalculation cascade, every
// scour method, captions, findings, visibility and the seven graph lists. It runs on
// every keystroke in a scour input, so it has to stay far below one screen frame.

#include "app/main_form.h"

#include <benchmark/benchmark.h>

namespace {

using namespace sokav;

void MostrarPestanaErosion(benchmark::State& estado) {
    PersonaGuionada persona;
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria reporte;
    TMainForm f(persona, grafico, reporte);
    f.FormCreate();
    // Two scour tabs taken in turn: every show is a new evaluation.
    const char* const pestanas[] = {"Erosion", "Erosion2"};
    int i = 0;
    for (auto _ : estado) {
        f.MostrarPestana(pestanas[i]);
        i = 1 - i;
    }
    if (f.Panel1().Caption() != "OK" || f.ListaValores("lbValorGraficoT").Count() == 0)
        estado.SkipWithError("the start-up study did not evaluate");
}
BENCHMARK(MostrarPestanaErosion);

} // namespace
