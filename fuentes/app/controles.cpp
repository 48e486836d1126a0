#include "app/controles.h"

namespace sokav {

void TControl::SetVisible(bool v) {
    if (v == visible_)
        return;
    visible_ = v;
    Avisar();
}

void TConTitulo::SetCaption(std::string c) {
    caption_ = std::move(c);
    Avisar();
}

bool TMarcable::Marcar(bool c) {
    if (c == checked_)
        return false;
    checked_ = c;
    Avisar();
    return true;
}

void TCasilla::SetChecked(bool c) {
    if (Marcar(c))
        Click();
}

void TOpcion::SetChecked(bool c) {
    if (c == Checked())
        return;
    if (c)
        for (TOpcion* otra : Grupo)
            if (otra != this)
                otra->Marcar(false);
    Marcar(c);
    if (c)
        Click();
}

void TLista::Clear() {
    items_.clear();
    indice_ = -1;
    Avisar();
}

void TLista::Add(std::string item) {
    items_.push_back(std::move(item));
    Avisar();
}

void TLista::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    indice_ = -1;
    Avisar();
}

void TLista::SetItemIndex(int i) {
    indice_ = (i >= 0 && i < Count()) ? i : -1;
    Avisar();
}

void TLista::Elegir(int i) {
    SetItemIndex(i);
    if (OnChange)
        OnChange();
}

std::string TLista::Text() const {
    return indice_ >= 0 ? items_[indice_] : std::string();
}

void TMemo::Clear() {
    Escrito();
    if (lineas_.empty())
        return;
    lineas_.clear();
    Avisar();
}

void TMemo::Add(std::string linea) {
    Escrito();
    lineas_.push_back(std::move(linea));
    Avisar();
}

void TListaGrafico::Vaciar() {
    Escrito();
    while (!entradas_.empty()) {
        entradas_.front().Valor.reset();
        entradas_.erase(entradas_.begin());
    }
    indice_ = -1;
    Avisar();
}

void TListaGrafico::Agregar(std::string texto, long double valor) {
    Escrito();
    entradas_.push_back({std::move(texto), std::make_unique<TValor>(valor)});
    Avisar();
}

void TListaGrafico::SetItemIndex(int i) {
    indice_ = (i >= 0 && i < Count()) ? i : -1;
    Avisar();
}

void TListaGrafico::Pulsar(int i) {
    if (i >= 0)
        SetItemIndex(i);
    if (OnClick)
        OnClick();
}

void TPestana::SetResaltada(bool r) {
    if (r == resaltada_)
        return;
    resaltada_ = r;
    Avisar();
}

void TPanelEstado::Mostrar(std::string caption, bool rojo) {
    if (caption == caption_ && rojo == rojo_)
        return;
    caption_ = std::move(caption);
    rojo_ = rojo;
    Avisar();
}

void TGrafica::Limpiar() {
    Escrito();
    serie1_.clear();
    serie2_.clear();
}

} // namespace sokav
