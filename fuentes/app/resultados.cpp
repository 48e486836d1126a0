#include "app/resultados.h"

#include "app/catalogo.h"
#include "app/main_form.h"

namespace sokav {

void ResultadosPantalla::Reunir(TMainForm& f) {
    campos_.clear();
    for (const DefCantidad& d : CatalogoCantidades())
        if (d.opciones & SoloLectura)
            campos_.push_back({&f.Cantidad(d.nombre), 0});
}

void ResultadosPantalla::Marcar(TMainForm& f) {
    for (auto& [campo, escrituras] : campos_)
        escrituras = campo->Escrituras();
    grafica_ = f.Chart1().Escrituras();
}

void ResultadosPantalla::VaciarNoEscritos(TMainForm& f) const {
    for (const auto& [campo, escrituras] : campos_)
        // The density and viscosity typed over the computed ones are inputs.
        if (campo->Escrituras() == escrituras && campo->ReadOnly())
            campo->SetNull(true);
    if (f.Chart1().Escrituras() == grafica_) {
        f.Chart1().Limpiar();
        f.Chart1().Listo();
    }
}

} // namespace sokav
