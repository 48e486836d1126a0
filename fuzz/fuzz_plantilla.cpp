// Report templates: any bytes fill without a crash; a template that cannot be filled
// fails with the report's own error.

#include "app/main_form.h"
#include "app/reporte_pestana.h"
#include "report/error_reporte.h"
#include "report/llenar_reporte.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

struct Ventana {
    sokav::PersonaGuionada persona;
    sokav::VentanaGraficoMemoria grafico;
    sokav::VistaReporteMemoria reporte;
    sokav::TMainForm form{persona, grafico, reporte, "/nonexistent/"};
    Ventana() {
        form.FormCreate();
        form.Pulsar("cContrae");
        form.Pulsar("cPilas");
        form.MostrarPestana("Erosion");
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    static Ventana v;
    static const sokav::FuenteReporteFormulario fuente(v.form);
    const std::string_view modelo(reinterpret_cast<const char*>(datos), largo);
    std::string salida;
    try {
        sokav::LlenarReporteDesde(modelo, salida, fuente);
    } catch (const sokav::ErrorReporte&) {
    }
    return 0;
}
