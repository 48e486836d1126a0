#include "graphs/lista_valores.h"

namespace sokav {

void ListaValoresGrafico::Vaciar() {
    if (entradas_.empty() && seleccion_ == -1)
        return;
    // First entry first, each value destroyed before its entry goes.
    while (!entradas_.empty()) {
        entradas_.front().valor.reset();
        entradas_.erase(entradas_.begin());
    }
    seleccion_ = -1;
    Avisar();
}

void ListaValoresGrafico::Agregar(std::string texto, long double valor) {
    entradas_.push_back({std::move(texto), std::make_unique<TValor>(valor)});
    Avisar();
}

std::vector<std::string> ListaValoresGrafico::Textos() const {
    std::vector<std::string> textos;
    textos.reserve(entradas_.size());
    for (const auto& e : entradas_)
        textos.push_back(e.texto);
    return textos;
}

void ListaValoresGrafico::Seleccionar(int indice) {
    if (indice < 0 || static_cast<std::size_t>(indice) >= entradas_.size())
        indice = -1;
    if (indice == seleccion_)
        return;
    seleccion_ = indice;
    Avisar();
}

void ListaValoresGrafico::Avisar() {
    if (AlCambiar)
        AlCambiar();
}

} // namespace sokav
