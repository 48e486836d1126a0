// Showing the Reporte tab of the desktop window for the bridge example: a fresh
// evaluation, the template filled and the report shown and painted. A person comes
// back to this tab after every change of input, so it has to feel immediate.

#include "app/qt/ventana_principal.h"
#include "project/archivo_proyecto.h"

#include <QApplication>
#include <QTabWidget>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

using namespace sokav;

int Indice(VentanaPrincipal& v, std::string_view nombre) {
    const auto& ps = v.Formulario().Pestanas();
    for (int i = 0; i < static_cast<int>(ps.size()); ++i)
        if (ps[i]->Nombre() == nombre)
            return i;
    return -1;
}

struct Ventana {
    PersonaGuionada persona;
    VentanaGraficoMemoria grafico;
    VentanaPrincipal v{&persona, &grafico};

    Ventana() {
        v.Formulario().CarpetaPrograma = SOKAV_DIR_FUENTE "/recursos/";
        v.Arrancar();
        v.show();
        persona.Archivos.push_back(std::string(SOKAV_DIR_FUENTE "/ejemplos/puente.skv"));
        v.Gesto([this] { CargarArchivoExecute(v.Formulario()); });
        QApplication::processEvents();
    }
};

// Each showing follows a visit to another tab, as when a person changed an input.
void MostrarReporte(benchmark::State& estado) {
    Ventana w;
    const int reporte = Indice(w.v, "TabSheet5");
    const int otra = Indice(w.v, "Erosion");
    QWidget* vista = w.v.Control("JvxRichEdit1");
    for (auto _ : estado) {
        estado.PauseTiming();
        w.v.Pestanas()->setCurrentIndex(otra);
        QApplication::processEvents();
        estado.ResumeTiming();
        w.v.Pestanas()->setCurrentIndex(reporte);
        vista->repaint();
        QApplication::processEvents();
    }
    if (w.v.Formulario().Panel1().Caption() != "OK" || !w.persona.Mensajes.empty())
        estado.SkipWithError("the bridge example did not give a report");
}
BENCHMARK(MostrarReporte)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The same after an input changed, so that the report differs from the one shown and
// its document is built afresh.
void MostrarReporteTrasCambio(benchmark::State& estado) {
    Ventana w;
    const int reporte = Indice(w.v, "TabSheet5");
    const int otra = Indice(w.v, "Geometria");
    QWidget* vista = w.v.Control("JvxRichEdit1");
    const char* const anchos[] = {"300", "301"};
    int i = 0;
    for (auto _ : estado) {
        estado.PauseTiming();
        w.v.Pestanas()->setCurrentIndex(otra);
        w.v.Gesto([&] { w.v.Formulario().Escribir("euBm", anchos[i]); });
        i = 1 - i;
        QApplication::processEvents();
        estado.ResumeTiming();
        w.v.Pestanas()->setCurrentIndex(reporte);
        vista->repaint();
        QApplication::processEvents();
    }
    if (w.v.Formulario().Panel1().Caption() != "OK" || !w.persona.Mensajes.empty())
        estado.SkipWithError("the bridge example did not give a report");
}
BENCHMARK(MostrarReporteTrasCambio)->Unit(benchmark::kMillisecond)->Repetitions(5);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
