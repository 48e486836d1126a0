#include "app/main_form.h"

#include "engine/contraccion.h"

namespace sokav {

void TMainForm::CondicionanteShow(Emisor sender) {
    Recalculo r(*this, "Condicionante");
    EstadoMotor& e = Motor;
    if (sender.EsCantidad())
        Modificado = true;
    r.Proteger([&] {
        ForzanteShow(Emisor::Formulario());
        const bool contrae = Casilla("cContrae").Checked();
        const bool pilas = Casilla("cPilas").Checked();
        Cantidad("euBi").SetVisible(pilas);
        Cantidad("euBe").SetVisible(contrae);
        Cantidad("eurm").SetVisible(contrae);
        if (e.FalloCalculo)
            return;
        e.ConContraccion = contrae;
        e.Be = static_cast<double>(Cantidad("euBe").BaseValue());
        e.ConPilas = pilas;
        e.Bi = static_cast<double>(Cantidad("euBi").BaseValue());
        cContraeClick(Emisor::Formulario());
    });
}

// Run by a click and at the end of every recalculation that reaches the Condicionante
// tab; only the click is a change of the study.
void TMainForm::cContraeClick(Emisor sender) {
    Recalculo r(*this, "Condicionante");
    if (sender.EsCasilla())
        Modificado = true;
    const bool contrae = Casilla("cContrae").Checked();
    Cantidad("euBe").SetVisible(contrae);
    // While an earlier stop stands, the engine holds nothing to measure the structure
    // against: the ratio waits, empty, for the next recalculation.
    if (!Motor.FalloCalculo)
        r.Proteger([&] {
            RelacionContraccion(Motor);
            Cantidad("eurm").SetBaseValue(Motor.rm);
        });
    Cantidad("eurm").SetVisible(contrae);
    Cantidad("euBs").SetVisible(false);
}

void TMainForm::cPilasClick(Emisor) {
    Modificado = true;
    Cantidad("euBi").SetVisible(Casilla("cPilas").Checked());
}

} // namespace sokav
