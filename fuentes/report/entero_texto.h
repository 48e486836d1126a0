#pragma once
// The text-to-integer rule of report identifiers: blanks before, an optional sign, then
// decimal digits or "$" and hexadecimal digits, and nothing after. The value is a 32-bit
// integer; hexadecimal numbers may use all 32 bits and then read as negative.

#include <optional>
#include <string_view>

namespace sokav {

std::optional<int> EnteroDeTexto(std::string_view texto);

} // namespace sokav
