#include "app/acumulacion.h"

#include "app/main_form.h"

#include <initializer_list>

namespace sokav {

namespace {

// Replaces the items unless the count already matches, so a person's pick survives
// re-evaluations of the same kind of channel.
void Ofrecer(TLista& lista, std::initializer_list<const char*> items) {
    if (lista.Count() == static_cast<int>(items.size()))
        return;
    lista.Clear();
    for (const char* item : items)
        lista.Add(item);
    lista.SetItemIndex(0);
}

} // namespace

void RefrescarCombosAcumulacion(TMainForm& f) {
    const EstadoMotor& e = f.Motor;
    TLista& cbGen = f.Lista("cbGen");
    TEtiqueta& lblGen = f.Etiqueta("lblGen");

    bool generalizadaVisible = false;
    if (e.CohesivoM) {
        if (e.Vm > e.Vcompm) {
            generalizadaVisible = true;
            Ofrecer(cbGen, {"Competente"});
        }
    } else if (e.LechoVivoM) {
        generalizadaVisible = true;
        Ofrecer(cbGen, {"Lacey", "Blench", "Lischtvan-Lebediev"});
    }
    lblGen.SetVisible(generalizadaVisible);
    cbGen.SetVisible(generalizadaVisible);

    TLista& cbLat = f.Lista("cbLat");
    if (e.Curvo)
        Ofrecer(cbLat, {"Brice", "Hooke", "Hickin I", "Hickin II", "Richardson"});
    else
        Ofrecer(cbLat, {"Estabilidad"});
}

// Both selectors share this handler: a new choice matters only while the effects are
// being accumulated.
void TMainForm::cbGenChange(Emisor /*sender*/) {
    if (Casilla("cbAcumular").Checked())
        ErosionShow(Emisor::Formulario());
}

} // namespace sokav
