#include "app/main_form.h"

#include <exception>
#include <stdexcept>

namespace sokav {

// An error that escapes the handlers goes to the standard error box; the form goes on.
template <typename F> void TMainForm::ComoPersona(F&& f) {
    try {
        f();
    } catch (const std::exception& ex) {
        Dialogos.Mensaje(ex.what());
    }
}

void TMainForm::MostrarPestana(std::string_view nombre) {
    TPestana& p = Pestana(nombre);
    int i = 0;
    while (pestanas_[i] != &p)
        ++i;
    if (i == activa_)
        return;
    ComoPersona([&] {
        pcTabsChanging();
        activa_ = i;
        pcTabsChange();
        if (p.OnShow)
            p.OnShow();
    });
}

void TMainForm::MostrarPestanaDeNuevo(std::string_view nombre) {
    TPestana& p = Pestana(nombre);
    if (pestanas_[activa_] != &p) {
        MostrarPestana(nombre);
        return;
    }
    ComoPersona([&] {
        if (p.OnShow)
            p.OnShow();
    });
}

void TMainForm::Teclear(std::string_view edit, const std::string& texto) {
    TUnidades& eu = Cantidad(edit);
    if (eu.ReadOnly())
        return;
    ComoPersona([&] { eu.UsuarioCambiaTexto(texto); });
}

void TMainForm::Salir(std::string_view edit) {
    TUnidades& eu = Cantidad(edit);
    ComoPersona([&] { eu.Salir(); });
}

void TMainForm::Escribir(std::string_view edit, const std::string& texto) {
    Teclear(edit, texto);
    Salir(edit);
}

void TMainForm::ElegirUnidad(std::string_view edit, int indice) {
    TUnidades& eu = Cantidad(edit);
    ComoPersona([&] { eu.ElegirUnidad(indice); });
}

void TMainForm::ElegirUnidad(std::string_view edit, const std::string& unidad) {
    TUnidades& eu = Cantidad(edit);
    const auto& nombres = eu.Nombres();
    for (int i = 0; i < static_cast<int>(nombres.size()); ++i)
        if (nombres[i] == unidad) {
            ElegirUnidad(edit, i);
            return;
        }
    throw std::out_of_range("el campo " + std::string(edit) + " no tiene la unidad " + unidad);
}

void TMainForm::Pulsar(std::string_view nombre) {
    auto it = controles_.find(nombre);
    TControl* c = it == controles_.end() ? nullptr : it->second.get();
    if (auto* casilla = dynamic_cast<TCasilla*>(c))
        ComoPersona([&] { casilla->Pulsar(); });
    else if (auto* opcion = dynamic_cast<TOpcion*>(c))
        ComoPersona([&] { opcion->Pulsar(); });
    else
        throw std::out_of_range("no hay casilla ni opción llamada " + std::string(nombre));
}

void TMainForm::ElegirItem(std::string_view lista, int indice) {
    TLista& l = Lista(lista);
    ComoPersona([&] { l.Elegir(indice); });
}

void TMainForm::PulsarListaGrafico(std::string_view lista, int indice) {
    TListaGrafico& l = ListaValores(lista);
    ComoPersona([&] { l.Pulsar(indice); });
}

void TMainForm::PulsarBoton(std::string_view boton) {
    TBoton& b = Boton(boton);
    ComoPersona([&] { b.Pulsar(); });
}

void TMainForm::Gesto(const std::function<void()>& accion) {
    ComoPersona(accion);
}

bool TMainForm::PedirCierre() {
    if (cerrada_)
        return true;
    bool puede = false;
    ComoPersona([&] { puede = FormCloseQuery(); });
    if (!puede)
        return false;
    FormClose();
    cerrada_ = true;
    return true;
}

} // namespace sokav
