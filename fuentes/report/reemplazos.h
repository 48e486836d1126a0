#pragma once
// From a report identifier to the text that takes its place in the report.

#include "report/fuente_reporte.h"

#include <string>
#include <string_view>

namespace sokav {

// Replacement (UTF-8) for the identifier text collected between "[" and "]" (it starts
// with the "$"). Throws ErrorReporte when the text does not start with "$" or its
// number part is not an integer.
std::string ReemplazarIdentificador(std::string_view identificador, const FuenteReporte& fuente);

// Replacement for identifier number `numero`; numbers without one give a single blank.
std::string TextoDeIdentificador(int numero, const FuenteReporte& fuente);

// Descriptions of the bend (Geometría tab) and of the bed materials (Sedimento tab);
// `parte` is 1 or 2.
std::string DescripcionCurva(int parte, const FuenteReporte& fuente);
std::string DescripcionMaterialCauce(int parte, const FuenteReporte& fuente);
std::string DescripcionMaterialPlanicie(int parte, const FuenteReporte& fuente);

// The message of the failure for an identifier that does not start with "$".
extern const char* const kMensajeIdentificadorNoValido;

} // namespace sokav
