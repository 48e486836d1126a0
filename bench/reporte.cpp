// Filling the report template for the bridge example: what the Reporte tab spends after
// the scour evaluation each time it is shown.

#include "app/main_form.h"
#include "app/reporte_pestana.h"
#include "project/archivo_proyecto.h"
#include "project/perfil.h"
#include "report/llenar_reporte.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using namespace sokav;

// The bridge study loaded and evaluated, as a person has it before opening the tab.
struct EstudioPuente {
    PersonaGuionada persona;
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria vista;
    TMainForm f{persona, grafico, vista, std::string(SOKAV_DIR_BINARIOS) + "/"};

    EstudioPuente() {
        f.FormCreate();
        CargarProyecto(f, AbrirPerfil(std::string(SOKAV_DIR_FUENTE) + "/ejemplos/puente.skv"));
        f.MostrarPestana("Erosion");
    }
};

void LlenarModeloRep(benchmark::State& state) {
    EstudioPuente e;
    const FuenteReporteFormulario fuente(e.f);
    std::string flujo;
    for (auto _ : state) {
        flujo.clear();
        LlenarReporte(e.f.RutaModelo, flujo, fuente);
        benchmark::DoNotOptimize(flujo.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * flujo.size()));
}
BENCHMARK(LlenarModeloRep)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// The same without reading the file: the scan and the texts alone.
void LlenarModeloRepEnMemoria(benchmark::State& state) {
    EstudioPuente e;
    const FuenteReporteFormulario fuente(e.f);
    std::ifstream archivo(e.f.RutaModelo, std::ios::binary);
    std::ostringstream s;
    s << archivo.rdbuf();
    const std::string modelo = s.str();
    std::string flujo;
    for (auto _ : state) {
        flujo.clear();
        LlenarReporteDesde(modelo, flujo, fuente);
        benchmark::DoNotOptimize(flujo.data());
    }
}
BENCHMARK(LlenarModeloRepEnMemoria)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// Showing the tab: the scour evaluation followed by the fill.
void MostrarPestanaReporte(benchmark::State& state) {
    EstudioPuente e;
    for (auto _ : state) {
        e.f.TabSheet5Show(Emisor::Formulario());
        benchmark::DoNotOptimize(e.f.FlujoReporte.data());
    }
}
BENCHMARK(MostrarPestanaReporte)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
