#pragma once
// How a field's value is written out, the same for the JSON snapshot and the sweep's
// CSV cells, so a cell is exactly the snapshot's `valor`.

#include <string>

namespace sokav {

class TUnidades;

// The quantity a field holds in its base unit. A text that does not read (typed and
// never corrected) leaves the number held, converted the same way.
double ValorBaseCampo(TUnidades& campo);

// The shortest text that reads back to the same double, "." as decimal separator; NaN
// and infinities as "NaN", "Infinity", "-Infinity".
std::string TextoNumero(double x);

// The name of a field's base unit: the unit of factor 1, first in its list.
std::string UnidadBase(const TUnidades& campo);

// The text on one line: a line break becomes a blank, except at the start or after a
// blank. Captions and messages keep their breaks; a summary, message or CSV line cannot.
std::string EnUnaLinea(const std::string& s);

} // namespace sokav
