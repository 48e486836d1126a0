#pragma once
// Windows-1252 is the byte encoding of project files, report templates and reports;
// inside the program text is UTF-8. These conversions sit at that boundary.

#include <cstddef>
#include <string>
#include <string_view>

namespace sokav {

// Every byte maps to one character; the five bytes that Windows-1252 leaves undefined
// map to the C1 control characters of the same number, as Windows itself does, so a
// text read and written back keeps every byte.
std::string Cp1252AUtf8(std::string_view bytes);

// Characters outside Windows-1252 and malformed UTF-8 sequences become "?".
std::string Utf8ACp1252(std::string_view texto);

// The same conversion, appended to `destino`.
void AgregarCp1252(std::string& destino, std::string_view texto);

// Appends the code point `cp` (at most U+10FFFF) to `destino` in UTF-8.
void AgregarUtf8(std::string& destino, char32_t cp);

// Length (1 to 4) of the well-formed UTF-8 sequence that starts at texto[i], its code
// point in `cp`; 0 when the bytes there are not one: a cut, overlong or surrogate
// sequence, or a byte that cannot start a sequence.
int SecuenciaUtf8(std::string_view texto, std::size_t i, char32_t& cp);

// Lower case of one Windows-1252 byte: ASCII letters, the accented Latin-1 letters and
// the four pairs Š/š, Œ/œ, Ž/ž, Ÿ/ÿ of the 0x80 to 0x9F block.
unsigned char MinusculaCp1252(unsigned char c);

} // namespace sokav
