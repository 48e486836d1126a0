#pragma once
// Number texts of the whole program. Every function here writes and reads "." as the
// decimal separator and "," as the thousands separator, whatever the process locale is:
// the program fixes those separators for itself, and project files must read back on any
// machine.

#include <optional>
#include <string>
#include <string_view>

namespace sokav {

// Fixed format: the number rounded to `decimales` decimals, "-" for negative numbers,
// at least one digit before the point, exactly `decimales` digits after it (no point
// when `decimales` is 0), no thousands separators. Halves go away from zero, the half
// decided on the number's decimal expansion to 18 significant digits (so the double
// nearest 2.675 gives 2.67 with 2 decimals). Infinity and NaN give an empty text.
std::string FormatoFijo(long double x, int decimales);

// Scientific format: one digit, ".", `decimales` digits, "E", the sign of the exponent
// (always written) and the exponent without leading zeros: 55000 with 3 decimals is
// 5.500E+4, 0.00003 is 3.000E-5, 0 is 0.000E+0. Rounded like FormatoFijo to
// `decimales` + 1 significant digits. Infinity and NaN give an empty text.
std::string FormatoCientifico(long double x, int decimales);

// Drops trailing "0" decimals and then a trailing "." from the mantissa; an exponent
// part ("E..." ) is kept as it is: 0.250 -> 0.25, 2000.000 -> 2000, 5.500E+4 -> 5.5E+4.
std::string QuitarCerosFinales(const std::string& texto);

// General format: at most 15 significant digits, no trailing zero decimals, no
// thousands separator; scientific notation (1.5E-5, 2E20, -3E-7: no "+", no leading
// zeros in the exponent) when the decimal exponent is below -4 or the number has more
// than 15 integer digits. Infinity and NaN give "INF", "-INF" and "NAN".
std::string FormatoGeneral(long double x);

// The "#,##0.00" format: thousands grouped with ",", exactly two decimals, rounded like
// FormatoFijo: 1234.5 -> 1,234.50, -0.5 -> -0.50.
std::string FormatoMiles(long double x);

// The number rounded to `cifras` significant digits (1 to 18), halves away from zero as
// in FormatoFijo. Infinity and NaN come back unchanged.
long double RedondearCifras(long double x, int cifras);

// Whether the whole text is a decimal number: optional sign, digits with an optional "."
// (at least one digit), optional exponent "E"/"e" with optional sign and at least one
// digit. No blanks.
bool EsNumeroDecimal(std::string_view s);

// Reads a whole text as a decimal number: optional blanks, optional sign, digits with an
// optional "." (at least one digit), optional exponent "E"/"e" with optional sign and at
// least one digit, optional blanks. Returns nothing when the text is not such a number
// or its magnitude is too large for a long double; too small magnitudes read as 0.
std::optional<long double> LeerDecimal(std::string_view texto);

// LeerDecimal, with `defecto` when the text does not read.
long double LeerDecimal(std::string_view texto, long double defecto);

} // namespace sokav
