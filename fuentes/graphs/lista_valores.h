#pragma once
// A graph value list (lbValorGrafico...): the methods whose result can be drawn, each
// entry a display text and the value it owns. The selection is an item index, -1 when
// nothing is selected, as a list box has it.

#include "graphs/valor.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sokav {

class ListaValoresGrafico {
  public:
    // Removes every entry and destroys the value it owned; the selection goes with them.
    void Vaciar();
    void Agregar(std::string texto, long double valor);

    std::size_t Cantidad() const { return entradas_.size(); }
    bool Vacia() const { return entradas_.empty(); }
    const std::string& Texto(std::size_t i) const { return entradas_.at(i).texto; }
    const TValor& Valor(std::size_t i) const { return *entradas_.at(i).valor; }
    std::vector<std::string> Textos() const;

    int ItemIndex() const { return seleccion_; }
    // An index outside the list clears the selection, as a list box does.
    void Seleccionar(int indice);

    // Told whenever the entries or the selection change, so that a view can follow.
    std::function<void()> AlCambiar;

  private:
    struct Entrada {
        std::string texto;
        std::unique_ptr<TValor> valor;
    };
    void Avisar();

    std::vector<Entrada> entradas_;
    int seleccion_ = -1;
};

} // namespace sokav
