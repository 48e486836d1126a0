#pragma once
// The text-to-integer rule of report identifiers and of project-file values: blanks
// before, an optional sign, then decimal digits or "$" and hexadecimal digits, and
// nothing after. The value is a 32-bit integer; hexadecimal numbers may use all 32 bits
// and then read as negative.

#include <optional>
#include <string_view>

namespace sokav {

// `con0x`: "0x" or "0X" also introduces hexadecimal digits, as in project files.
std::optional<int> EnteroDeTexto(std::string_view texto, bool con0x = false);

} // namespace sokav
