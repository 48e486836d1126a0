#pragma once
// The controls that sokav-calc reports, tab by tab in window order, with the kind that
// decides the fields of each in the snapshot. Buttons, charts and the report view show
// no state of their own and are left out.

#include <string_view>
#include <vector>

namespace sokav {

enum class ClaseCalc { Cantidad, Casilla, Opcion, Lista, Etiqueta, Memo, Grafico };

struct ControlCalc {
    std::string_view nombre;
    ClaseCalc clase;
    std::string_view pestana;
};

const std::vector<ControlCalc>& ControlesCalc();

} // namespace sokav
