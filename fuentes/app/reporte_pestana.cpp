#include "app/reporte_pestana.h"

#include "report/llenar_reporte.h"
#include "units/unidades.h"

namespace sokav {

std::string FuenteReporteFormulario::TextoConUnidad(std::string_view control) const {
    const TUnidades& eu = f_.Cantidad(control);
    // An empty field holds no result of the last recalculation.
    if (eu.Null())
        return " N/A";
    return sokav::TextoConUnidad(eu);
}

std::string FuenteReporteFormulario::Parada() const {
    return f_.ParrafoParada();
}

bool FuenteReporteFormulario::Marcado(std::string_view control) const {
    if (control.substr(0, 2) == "rb")
        return f_.Opcion(control).Checked();
    return f_.Casilla(control).Checked();
}

int FuenteReporteFormulario::Seleccionado(std::string_view control) const {
    return f_.Lista(control).ItemIndex();
}

// The report always follows a fresh evaluation. When that evaluation stopped, the
// report still shows what the window shows: it opens by saying where and why, and
// every result left empty reads N/A, so no earlier figure passes for a result. A failure
// while filling reaches the person's error box through the caller and leaves the view
// empty and writable until a later showing succeeds. The view is emptied only then: a
// report filled in full replaces what it showed in one step, so a view can keep its
// document while the report stays the same.
void TMainForm::TabSheet5Show(Emisor) {
    ErosionShow(Emisor::Formulario());
    Reporte.SetSoloLectura(false);
    FlujoReporte.clear();
    FlujoReporteCompleto = false;
    try {
        LlenarReporte(RutaModelo, FlujoReporte, FuenteReporteFormulario(*this));
    } catch (...) {
        Reporte.Limpiar();
        throw;
    }
    FlujoReporteCompleto = true;
    const std::string aviso = Reporte.CargarRtf(FlujoReporte);
    Reporte.SetSoloLectura(true);
    if (!aviso.empty())
        Dialogos.Mensaje(aviso);
}

void TMainForm::Button8Click(Emisor) {
    Reporte.Imprimir("Impresion de Sokav");
}

} // namespace sokav
