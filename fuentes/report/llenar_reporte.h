#pragma once
// Filling the report template: the template's bytes are copied to the report and each
// report identifier ("[" then "$" and a number, up to the next "]") is replaced by its
// text from the main window.

#include "report/fuente_reporte.h"

#include <string>
#include <string_view>

namespace sokav {

// Reads the whole template file at `rutaModelo` and appends the filled report to
// `salida` (Windows-1252 bytes). Throws ErrorReporte when the template cannot be read
// or an identifier is not valid; `salida` then keeps what was written before.
void LlenarReporte(const std::string& rutaModelo, std::string& salida, const FuenteReporte& fuente);

// The same from template bytes already in memory.
void LlenarReporteDesde(std::string_view modelo, std::string& salida, const FuenteReporte& fuente);

} // namespace sokav
