#include "app/main_form.h"

namespace sokav {

void TMainForm::Cambios(Emisor) {
    Modificado = true;
}

// euRc and the pair lblRg/cbRg share one place in the "Curvatura" group; at most one of
// them is shown.
void TMainForm::rbSinClick(Emisor) {
    Modificado = true;
    Cantidad("euRc").SetVisible(false);
    Cantidad("euAd").SetVisible(false);
    Etiqueta("lblRg").SetVisible(false);
    Lista("cbRg").SetVisible(false);
}

void TMainForm::rbRadioClick(Emisor) {
    Modificado = true;
    Cantidad("euRc").SetVisible(true);
    Cantidad("euAd").SetVisible(true);
    Etiqueta("lblRg").SetVisible(false);
    Lista("cbRg").SetVisible(false);
}

void TMainForm::rbGradoClick(Emisor) {
    Modificado = true;
    Cantidad("euRc").SetVisible(false);
    Cantidad("euAd").SetVisible(true);
    Etiqueta("lblRg").SetVisible(true);
    Lista("cbRg").SetVisible(true);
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
