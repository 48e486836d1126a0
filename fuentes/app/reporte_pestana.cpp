#include "app/reporte_pestana.h"

#include "report/llenar_reporte.h"
#include "units/unidades.h"

namespace sokav {

std::string FuenteReporteFormulario::TextoConUnidad(std::string_view control) const {
    return sokav::TextoConUnidad(f_.Cantidad(control));
}

bool FuenteReporteFormulario::Marcado(std::string_view control) const {
    if (control.substr(0, 2) == "rb")
        return f_.Opcion(control).Checked();
    return f_.Casilla(control).Checked();
}

int FuenteReporteFormulario::Seleccionado(std::string_view control) const {
    return f_.Lista(control).ItemIndex();
}

// The report always follows a fresh evaluation. A failed evaluation leaves the view as
// it was; a failure while filling reaches the person's error box through the caller and
// leaves the view empty and writable until a later showing succeeds. The view is
// emptied only then: a report filled in full replaces what it showed in one step, so a
// view can keep its document while the report stays the same.
void TMainForm::TabSheet5Show(Emisor) {
    ErosionShow(Emisor::Formulario());
    if (Motor.FalloCalculo)
        return;
    Reporte.SetSoloLectura(false);
    FlujoReporte.clear();
    try {
        LlenarReporte(RutaModelo, FlujoReporte, FuenteReporteFormulario(*this));
    } catch (...) {
        Reporte.Limpiar();
        throw;
    }
    const std::string aviso = Reporte.CargarRtf(FlujoReporte);
    Reporte.SetSoloLectura(true);
    if (!aviso.empty())
        Dialogos.Mensaje(aviso);
}

void TMainForm::Button8Click(Emisor) {
    Reporte.Imprimir("Impresion de Sokav");
}

} // namespace sokav
