#pragma once
// sokav-calc as a function: start-up, load, actions, show a tab, print. The program's
// main only passes its arguments and streams.

#include <iosfwd>
#include <string>
#include <vector>

namespace sokav {

// argumentos: the command line without the program name. carpetaPrograma: the folder
// of the executable, ending with a separator (the report template is looked for
// there). Returns the exit status: 0 the run completed, 2 a usage error, 1 anything
// else that stopped the run. erroresEsTerminal: the error stream is a terminal, where
// a long sweep may draw its progress bar.
int EjecutarCalc(const std::vector<std::string>& argumentos, const std::string& carpetaPrograma,
                 std::ostream& salida, std::ostream& errores, bool erroresEsTerminal = false);

} // namespace sokav
