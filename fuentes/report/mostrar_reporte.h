#pragma once
// Regenerating the report after the scour evaluation has run: the step that the report
// tab takes each time it is shown.

#include "report/fuente_reporte.h"
#include "report/vista_reporte.h"

#include <string>

namespace sokav {

// When the evaluation failed (FalloCalculo), does nothing and returns false: the view
// keeps the report it had. Otherwise empties the view and `flujo`, fills the template at
// `rutaModelo` into `flujo` and loads it into the view. A failure while filling
// (ErrorReporte) propagates; the view then stays empty and `flujo` holds the report up
// to the failure.
bool RegenerarReporte(const std::string& rutaModelo, std::string& flujo,
                      const FuenteReporte& fuente, VistaReporte& vista);

} // namespace sokav
