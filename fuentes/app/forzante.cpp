#include "app/main_form.h"
#include "app/vista_pestana.h"

#include "engine/pasos.h"

namespace sokav {

void TMainForm::ForzanteShow(Emisor sender) {
    Recalculo r(*this, "Forzante");
    EstadoMotor& e = Motor;
    e.Qd = static_cast<double>(Cantidad("euQd").BaseValue());
    TMemo& msgs = Memo("MsgsF");
    msgs.Clear();
    if (sender.EsCantidad())
        Modificado = true;

    r.Proteger([&] {
        SedimentoShow(Emisor::Formulario());
        if (e.FalloCalculo)
            return;
        VistaPestana vista(*this, "euForzResultado", 10, &msgs);
        PasosForzante(e, *this, vista);
    });
}

// Only the status line is shown: the scour driver calls this after changing the depth
// or the width of the channel.
void TMainForm::CalculosDeBase() {
    VistaPestana vista(*this, "", 0, nullptr);
    CalculosDeBaseMotor(Motor, *this, vista);
}

} // namespace sokav
