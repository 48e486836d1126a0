#include "app/main_form.h"

namespace sokav {

void TMainForm::Cambios(Emisor) {
    Modificado = true;
}

// euRc and the pair lblRg/cbRg share one place in the "Curvatura" group; at most one of
// them is shown.
void TMainForm::MostrarCurvatura(bool radio, bool area, bool grado) {
    Modificado = true;
    Cantidad("euRc").SetVisible(radio);
    Cantidad("euAd").SetVisible(area);
    Etiqueta("lblRg").SetVisible(grado);
    Lista("cbRg").SetVisible(grado);
}

void TMainForm::rbSinClick(Emisor) {
    MostrarCurvatura(false, false, false);
}

void TMainForm::rbRadioClick(Emisor) {
    MostrarCurvatura(true, true, false);
}

void TMainForm::rbGradoClick(Emisor) {
    MostrarCurvatura(false, true, true);
}

void TMainForm::cConfluenciaClick(Emisor) {
    Modificado = true;
    Cantidad("euThetar").SetVisible(Casilla("cConfluencia").Checked());
}

void TMainForm::GeometriaShow(Emisor) {
    if (Grafico.Visible())
        Grafico.Ocultar();
}

} // namespace sokav
