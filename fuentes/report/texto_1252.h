#pragma once
// Windows-1252 is the byte encoding of report templates and reports; inside the program
// text is UTF-8. These conversions sit at that boundary.

#include <string>
#include <string_view>

namespace sokav {

// Appends `utf8` to `destino` as Windows-1252 bytes. A character the code page lacks,
// and any byte that is not valid UTF-8, becomes "?".
void AgregarEn1252(std::string& destino, std::string_view utf8);

std::string A1252(std::string_view utf8);

// Windows-1252 bytes as UTF-8. The five bytes the code page leaves undefined keep their
// own code point, as Windows does.
std::string DesdeCp1252(std::string_view bytes);

} // namespace sokav
