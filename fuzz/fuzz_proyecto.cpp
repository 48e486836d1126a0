// Project files: any bytes load into the start-up window without a crash, every value
// that lands in a field is a finite number, and what a save writes loads back to the
// same save.

#include "app/main_form.h"
#include "project/archivo_proyecto.h"
#include "project/perfil.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

struct Ventana {
    sokav::PersonaGuionada persona;
    sokav::VentanaGraficoMemoria grafico;
    sokav::VistaReporteMemoria reporte;
    sokav::TMainForm form{persona, grafico, reporte, "/nonexistent/"};
    Ventana() { form.FormCreate(); }
};

std::string Grabar(sokav::TMainForm& form) {
    sokav::Perfil perfil;
    sokav::GrabarProyecto(form, perfil);
    return perfil.Bytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    const std::string bytes(reinterpret_cast<const char*>(datos), largo);
    Ventana a;
    sokav::CargarProyecto(a.form, sokav::Perfil(bytes));
    for (const std::string& campo : a.form.NombresCantidades())
        if (!std::isfinite(static_cast<double>(a.form.Cantidad(campo).NumeroLeido())))
            std::abort();
    std::string grabado;
    try {
        grabado = Grabar(a.form);
    } catch (const std::exception&) {
        return 0; // a text that does not read as a number is refused, as on screen
    }
    // A study saved and loaded again saves the same values, up to the digits its fields
    // show; the density and viscosity the program computes are results, not inputs.
    Ventana b;
    const sokav::Perfil primero(grabado);
    sokav::CargarProyecto(b.form, primero);
    const sokav::Perfil segundo(Grabar(b.form));
    for (const sokav::ClaveProyecto& k : sokav::ClavesProyecto()) {
        if (k.clave == "euRho" || k.clave == "euNu")
            continue;
        const double x = primero.LeerReal(k.seccion, k.clave, 0);
        const double y = segundo.LeerReal(k.seccion, k.clave, 0);
        if (std::fabs(x - y) > 1e-9 * std::max(1.0, std::fabs(x)))
            std::abort();
    }
    return 0;
}
