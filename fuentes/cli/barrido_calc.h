#pragma once
// sokav-calc's sweeps and case tables: the cases of --barrido or --casos run on the
// loaded study, written as CSV and, on request, plotted as SVG.

#include <iosfwd>

namespace sokav {

class TMainForm;
class PersonaCasos;
struct OpcionesCalc;

// form: started, the study loaded and the actions applied; its person is `persona`.
// Returns the exit status. Throws ErrorUso for a sweep or table that cannot be used.
int EjecutarBarrido(const OpcionesCalc& opciones, TMainForm& form, PersonaCasos& persona,
                    std::ostream& salida, std::ostream& errores, bool erroresEsTerminal);

} // namespace sokav
