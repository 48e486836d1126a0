#include "app/main_form.h"
#include "app/vista_pestana.h"

#include "engine/pasos.h"

namespace sokav {

namespace {
// A selection is stored as its item index; with nothing selected the stored value stays.
void LeerIndice(const TLista& lista, int& destino) {
    if (lista.ItemIndex() >= 0)
        destino = lista.ItemIndex();
}
} // namespace

void TMainForm::SedimentoShow(Emisor sender) {
    Recalculo r(*this, "Sedimento");
    EstadoMotor& e = Motor;
    e.RhoSm = static_cast<double>(Cantidad("euRhoSm").BaseValue());
    e.RhoSp = static_cast<double>(Cantidad("euRhoSp").BaseValue());
    e.CohesivoM = Casilla("cBSm").Checked();
    e.CohesivoP = Casilla("cBSp").Checked();
    e.d50m = static_cast<double>(Cantidad("eud50m").BaseValue());
    e.d50p = static_cast<double>(Cantidad("eud50p").BaseValue());
    e.d90m = static_cast<double>(Cantidad("eud90m").BaseValue());
    e.d90p = static_cast<double>(Cantidad("eud90p").BaseValue());
    LeerIndice(Lista("cbCm"), e.CompactM);
    LeerIndice(Lista("cbCp"), e.CompactP);
    e.Gama = static_cast<double>(Cantidad("euGama").BaseValue());
    e.Ce = static_cast<double>(Cantidad("euCe").BaseValue());
    e.Phi = static_cast<double>(Cantidad("euPhi").BaseValue());

    TMemo& msgs = Memo("MsgsS");
    msgs.Clear();
    if (sender.EsCantidad())
        Modificado = true;

    r.Proteger([&] {
        tFluidoShow(Emisor::Formulario());
        if (e.FalloCalculo)
            return;
        VistaPestana vista(*this, "euSedResultado", 5, &msgs);
        PasosSedimento(e, *this, vista);
    });
}

// A bed is described by its diameters or, when cohesive, by its compaction; the side is
// the suffix of its controls' names ("m" channel, "p" flood plain).
void TMainForm::MostrarLechoCohesivo(const std::string& lado) {
    const bool cohesivo = Casilla("cBS" + lado).Checked();
    Cantidad("eud50" + lado).SetVisible(!cohesivo);
    Cantidad("eud90" + lado).SetVisible(!cohesivo);
    Lista("cbC" + lado).SetVisible(cohesivo);
    Etiqueta("lblC" + lado).SetVisible(cohesivo);
    SedimentoShow(Emisor::Formulario());
}

void TMainForm::CohesivoCauce() {
    MostrarLechoCohesivo("m");
}

void TMainForm::CohesivoPlanicie() {
    MostrarLechoCohesivo("p");
}

void TMainForm::cBSmClick(Emisor) {
    Modificado = true;
    CohesivoCauce();
}

void TMainForm::cBSpClick(Emisor) {
    Modificado = true;
    CohesivoPlanicie();
}

void TMainForm::eud50mBoundsError(Emisor, const std::string&, int) {
    Dialogos.Mensaje("El valor ingresado se encuentra fuera del rango permitido");
}

} // namespace sokav
