#pragma once
// The cases of a run: which input fields each case types into, in which order, and
// the text it types. A grid of sweeps and a case table (CSV) both become a plan.

#include "barrido/eje_barrido.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sokav {

struct Caso {
    std::string nombre; // the table's `caso` column; empty otherwise
    int linea = 0;      // line of the table (1 is the header); 0 for a sweep
    // One text per input of the plan; none leaves the field as the study has it.
    std::vector<std::optional<std::string>> textos;
};

struct PlanCasos {
    std::vector<std::string> entradas; // the input fields, in typing order
    bool conNombre = false;            // the table had a `caso` column
    std::vector<Caso> casos;
};

// Every combination of the values of the axes, the first axis varying slowest (the
// order of the rows when sorted by the columns from left to right). Throws
// ErrorBarrido when the grid would exceed MaximoCasos or names a field twice.
PlanCasos PlanDeBarrido(const std::vector<EjeBarrido>& ejes);

// A case table: a header of control names (and, anywhere, an optional `caso` column),
// then one case per line. Cells are separated by "," or, when the header has a ";" and
// no ",", by ";"; a cell may be quoted as in CSV ("1,000.5"). Empty lines are skipped;
// an empty cell leaves the field as the study has it. A value must read as a number
// the way the field reads a typed text; a comma must separate thousands ("1,5" is
// refused, it is not the decimal separator). Throws ErrorBarrido naming the file, the
// line and the column. `archivo` is only used in messages.
PlanCasos LeerTablaCasos(std::string_view contenido, const std::string& archivo);

} // namespace sokav
