#include "units/cp1252.h"

#include <cstdint>

namespace sokav {

namespace {

// Code points of the bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr char32_t kBloque80[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int ByteDeCodigo(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kBloque80[i] == cp)
            return 0x80 + i;
    return -1;
}

} // namespace

void AgregarUtf8(std::string& salida, char32_t cp) {
    if (cp < 0x80) {
        salida += static_cast<char>(cp);
    } else if (cp < 0x800) {
        salida += static_cast<char>(0xC0 | (cp >> 6));
        salida += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        salida += static_cast<char>(0xE0 | (cp >> 12));
        salida += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        salida += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        salida += static_cast<char>(0xF0 | (cp >> 18));
        salida += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        salida += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        salida += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::string Cp1252AUtf8(std::string_view bytes) {
    std::string salida;
    salida.reserve(bytes.size() + bytes.size() / 8);
    for (char ch : bytes) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x80)
            salida += ch;
        else if (c < 0xA0)
            AgregarUtf8(salida, kBloque80[c - 0x80]);
        else
            AgregarUtf8(salida, c);
    }
    return salida;
}

void AgregarCp1252(std::string& salida, std::string_view texto) {
    size_t i = 0;
    const size_t n = texto.size();
    while (i < n) {
        auto c = static_cast<unsigned char>(texto[i]);
        if (c < 0x80) {
            // Runs of plain ASCII, most of every text, go across in one piece.
            size_t fin = i + 1;
            while (fin < n && static_cast<unsigned char>(texto[fin]) < 0x80)
                ++fin;
            salida.append(texto.substr(i, fin - i));
            i = fin;
            continue;
        }
        char32_t cp = 0;
        const int largo = SecuenciaUtf8(texto, i, cp);
        if (largo == 0) {
            salida += '?';
            ++i;
            // Skip the continuation bytes of the broken sequence.
            while (i < n && (static_cast<unsigned char>(texto[i]) & 0xC0) == 0x80)
                ++i;
            continue;
        }
        const int b = ByteDeCodigo(cp);
        salida += b < 0 ? '?' : static_cast<char>(b);
        i += largo;
    }
}

int SecuenciaUtf8(std::string_view texto, std::size_t i, char32_t& cp) {
    const size_t n = texto.size();
    if (i >= n)
        return 0;
    const auto c = static_cast<unsigned char>(texto[i]);
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    int largo = 0;
    if ((c & 0xE0) == 0xC0) {
        largo = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        largo = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        largo = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + largo > n)
        return 0;
    for (int k = 1; k < largo; ++k) {
        const auto s = static_cast<unsigned char>(texto[i + k]);
        if ((s & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (s & 0x3F);
    }
    // Overlong forms and surrogates are malformed, not characters.
    static constexpr char32_t kMinimo[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMinimo[largo] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return largo;
}

std::string Utf8ACp1252(std::string_view texto) {
    std::string salida;
    salida.reserve(texto.size());
    AgregarCp1252(salida, texto);
    return salida;
}

unsigned char MinusculaCp1252(unsigned char c) {
    if (c >= 'A' && c <= 'Z')
        return static_cast<unsigned char>(c + 32);
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return static_cast<unsigned char>(c + 32);
    switch (c) {
    case 0x8A:
    case 0x8C:
    case 0x8E:
        return static_cast<unsigned char>(c + 0x10);
    case 0x9F:
        return 0xFF;
    default:
        return c;
    }
}

} // namespace sokav
