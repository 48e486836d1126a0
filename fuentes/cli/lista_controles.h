#pragma once
// The controls of the form for scripts (--controles): name, tab, kind, caption, units and
// whether a person can set it, as the form stands after the run.

#include <string>

namespace sokav {

class TMainForm;

// One line per control, fields separated by tabs, after a header line:
// nombre, pestana, titulo_pestana, clase, titulo, unidades (comma-separated, the base unit first),
// entrada (si/no). With json, an array of objects with the same fields.
std::string ListaControles(TMainForm& form, bool json);

} // namespace sokav
