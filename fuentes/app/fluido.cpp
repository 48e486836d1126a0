#include "app/main_form.h"

#include "engine/agua.h"

namespace sokav {

void TMainForm::tFluidoShow(Emisor sender) {
    Recalculo r(*this, "tFluido");
    EstadoMotor& e = Motor;
    e.Ta = static_cast<double>(Cantidad("euTa").BaseValue());
    if (sender.EsCantidad())
        Modificado = true;
    r.Proteger([&] {
        DisipacionShow(Emisor::Formulario());
        if (e.FalloCalculo)
            return;
        const bool editar = Casilla("cEditRhoNu").Checked();
        if (editar) {
            e.Rho = static_cast<double>(Cantidad("euRho").BaseValue());
            e.Nu = static_cast<double>(Cantidad("euNu").BaseValue());
        } else {
            PropiedadesAgua(e);
            e.FalloCalculo = !e.TempOk;
            MostrarEstado();
        }
        if (!e.FalloCalculo && !editar) {
            Cantidad("euRho").SetBaseValue(e.Rho);
            Cantidad("euNu").SetBaseValue(e.Nu);
        }
    });
}

void TMainForm::cEditRhoNuClick(Emisor) {
    Recalculo r(*this, "tFluido");
    Modificado = true;
    const bool editar = Casilla("cEditRhoNu").Checked();
    Cantidad("euRho").SetReadOnly(!editar);
    Cantidad("euNu").SetReadOnly(!editar);
    if (editar)
        return;
    EstadoMotor& e = Motor;
    r.Proteger([&] {
        PropiedadesAgua(e);
        e.FalloCalculo = !e.TempOk;
        MostrarEstado();
        Cantidad("euRho").SetBaseValue(e.Rho);
        Cantidad("euNu").SetBaseValue(e.Nu);
    });
}

} // namespace sokav
