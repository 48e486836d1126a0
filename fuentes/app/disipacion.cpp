#include "app/main_form.h"

#include "engine/curva_descarga.h"
#include "units/formatos.h"

namespace sokav {

void TMainForm::DisipacionShow(Emisor sender) {
    Recalculo r(*this, "Disipacion");
    if (Grafico.Visible())
        Grafico.Ocultar();
    IniciarCascada();
    MostrarEstado();
    if (sender.EsCantidad())
        Modificado = true;

    EstadoMotor& e = Motor;
    e.Bm = static_cast<double>(Cantidad("euBm").BaseValue());
    e.Bp = static_cast<double>(Cantidad("euBp").BaseValue());
    e.dz0 = static_cast<double>(Cantidad("eudz0").BaseValue());
    e.I0 = static_cast<double>(Cantidad("euI0").BaseValue());
    if (Opcion("rbSin").Checked()) {
        e.Curvo = false;
    } else if (Opcion("rbRadio").Checked()) {
        e.Curvo = true;
        e.Rc = static_cast<double>(Cantidad("euRc").BaseValue());
        e.Ad = static_cast<double>(Cantidad("euAd").BaseValue());
    } else {
        e.Curvo = true;
        e.Rc = 0;
        if (Lista("cbRg").ItemIndex() >= 0)
            e.GradoCurva = Lista("cbRg").ItemIndex();
        e.Ad = static_cast<double>(Cantidad("euAd").BaseValue());
    }
    e.ConConfluencia = Casilla("cConfluencia").Checked();
    e.Thetar = static_cast<double>(Cantidad("euThetar").BaseValue());
    e.Ang = static_cast<double>(Cantidad("euAng").BaseValue());
    e.nm = static_cast<double>(Cantidad("eunm").BaseValue());
    e.np = static_cast<double>(Cantidad("eunp").BaseValue());

    r.Proteger([&] {
        CurvaDeDescarga(e);
        e.FalloCalculo = !e.ManningOk;
        MostrarEstado();
        if (e.FalloCalculo)
            return;
        Cantidad("euQll").SetBaseValue(e.QCurva[e.Nll]);
        Cantidad("euVll").SetBaseValue(e.Vll);
        MostrarCurvaDeDescarga();
    });
}

void TMainForm::MostrarCurvaDeDescarga() {
    const EstadoMotor& e = Motor;
    chart1_.Limpiar();
    for (int i = 0; i < PuntosCurva; ++i) {
        chart1_.AgregarSerie1({e.QCurva[i], e.YCurva[i], std::to_string(i)});
        if (i == e.Nll)
            chart1_.AgregarSerie2(
                {e.QCurva[i], e.YCurva[i],
                 "Caudal lleno\r" + FormatoMiles(e.QCurva[i]) + " @ " + FormatoMiles(e.YCurva[i])});
    }
    chart1_.Listo();
}

} // namespace sokav
