#include "app/main_form.h"

namespace sokav {

void TMainForm::pcTabsChanging() {
    pestanas_[activa_]->SetResaltada(false);
}

void TMainForm::pcTabsChange() {
    pestanas_[activa_]->SetResaltada(true);
}

bool TMainForm::FormCloseQuery() {
    if (!Modificado)
        return true;
    return Dialogos.PreguntaSiNo("Hay cambios sin guardar.  Seguro que desea salir?");
}

void TMainForm::FormClose() {
    FlujoReporte.clear();
    FlujoReporte.shrink_to_fit();
    FlujoReporteCreado = false;
    for (const char* lista :
         {"lbValorGraficoG", "lbValorGraficoC", "lbValorGraficoT", "lbValorGraficoConf",
          "lbValorGraficoSed", "lbValorGraficoLat", "lbValorGraficoLoc"})
        ListaValores(lista).Vaciar();
}

void TMainForm::SalirExecute() {
    PedirCierre();
}

void TMainForm::Ayuda2Click() {
    Dialogos.AbrirDocumento(CarpetaPrograma + "REPORTE SOKAV.PDF");
}

// The menu entry prints what the Reporte tab would show: the report is generated
// afresh, and nothing is printed when the evaluation fails.
void TMainForm::ImprimirReporteClick() {
    TabSheet5Show(Emisor::Formulario());
    if (Motor.FalloCalculo)
        return;
    Button8Click(Emisor::Formulario());
}

} // namespace sokav
