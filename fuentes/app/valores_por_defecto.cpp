#include "app/main_form.h"

namespace sokav {

namespace {
// The start-up angles as the radians of whole degrees.
constexpr long double Angulo70 = 1.2217304763960306L;
constexpr long double Angulo30 = 0.5235987755982989L;
} // namespace

// Each write goes through the control, so every change event runs its handler and
// several tabs are computed along the way.
void TMainForm::ValoresPorDefecto() {
    Cantidad("euBm").SetBaseValue(2000);
    Cantidad("euBp").SetBaseValue(10000);
    Cantidad("eudz0").SetBaseValue(10);
    Cantidad("euI0").SetBaseValue(0.00003L);
    Opcion("rbSin").SetChecked(true);
    Opcion("rbRadio").SetChecked(false);
    Opcion("rbGrado").SetChecked(false);
    Lista("cbRg").SetItemIndex(0);
    Cantidad("euRc").SetBaseValue(5000);
    Cantidad("euAd").SetBaseValue(1000000);
    Casilla("cConfluencia").SetChecked(false);
    Cantidad("euThetar").SetBaseValue(30);
    Cantidad("euAng").SetBaseValue(Angulo70);
    Cantidad("eunp").SetBaseValue(0.06L);
    Cantidad("euTa").SetBaseValue(20);
    Casilla("cEditRhoNu").SetChecked(false);
    Cantidad("euRhoSm").SetBaseValue(2650);
    Casilla("cBSm").SetChecked(false);
    Cantidad("eud50m").SetBaseValue(0.00025L);
    Lista("cbCm").SetItemIndex(1);
    Cantidad("eud90m").SetBaseValue(0.002L);
    Cantidad("euRhoSp").SetBaseValue(2650);
    Casilla("cBSp").SetChecked(true);
    Cantidad("eud50p").SetBaseValue(0.00025L);
    Lista("cbCp").SetItemIndex(1);
    Cantidad("euGama").SetBaseValue(18);
    Cantidad("eud90p").SetBaseValue(0.002L);
    Cantidad("euCe").SetBaseValue(18); // kPa
    Cantidad("euPhi").SetBaseValue(Angulo30);
    Casilla("cContrae").SetChecked(false);
    Cantidad("euBe").SetBaseValue(1000);
    Cantidad("euBs").SetBaseValue(10);
    Casilla("cPilas").SetChecked(false);
    Cantidad("euBi").SetBaseValue(3);
    Cantidad("euPcm").SetBaseValue(0.07L);
    Cantidad("euPcp").SetBaseValue(0.07L);

    // Display units. The angles were written while shown in radians with three
    // decimals, so their fields hold 1.222 and 0.524; written again once shown in
    // degrees they show, and give the engine, exactly 70° and 30°.
    Cantidad("euI0").SetDefaultUnit(1);     // cm/km
    Cantidad("euBp").SetDefaultUnit(1);     // km
    Cantidad("euThetar").SetDefaultUnit(0); // °
    Cantidad("euAng").SetDefaultUnit(1);    // °
    Cantidad("eud50m").SetDefaultUnit(2);   // mm
    Cantidad("eud90m").SetDefaultUnit(2);
    Cantidad("eud50p").SetDefaultUnit(2);
    Cantidad("eud90p").SetDefaultUnit(2);
    Cantidad("euCe").SetDefaultUnit(0);  // kPa
    Cantidad("euPhi").SetDefaultUnit(1); // °
    Cantidad("euAng").SetBaseValue(Angulo70);
    Cantidad("euPhi").SetBaseValue(Angulo30);

    Cantidad("euQd").SetBaseValue(55000);
    Cantidad("eunm").SetBaseValue(0.025L);
}

} // namespace sokav
