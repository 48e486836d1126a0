#include "report/texto_1252.h"

#include <array>
#include <cstdint>

namespace sokav {

namespace {

// Code points of bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr std::array<char32_t, 32> kZona80 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char ByteDe(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < kZona80.size(); ++i)
        if (kZona80[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

void AgregarUtf8(std::string& destino, char32_t c) {
    if (c < 0x80) {
        destino += static_cast<char>(c);
    } else if (c < 0x800) {
        destino += static_cast<char>(0xC0 | (c >> 6));
        destino += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        destino += static_cast<char>(0xE0 | (c >> 12));
        destino += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        destino += static_cast<char>(0x80 | (c & 0x3F));
    }
}

} // namespace

void AgregarEn1252(std::string& destino, std::string_view utf8) {
    const std::size_t n = utf8.size();
    std::size_t i = 0;
    while (i < n) {
        const auto b = static_cast<std::uint8_t>(utf8[i]);
        if (b < 0x80) {
            // Runs of plain ASCII, most of every text, go across in one piece.
            std::size_t fin = i + 1;
            while (fin < n && static_cast<std::uint8_t>(utf8[fin]) < 0x80)
                ++fin;
            destino.append(utf8.substr(i, fin - i));
            i = fin;
            continue;
        }
        std::size_t largo = 0;
        char32_t c = 0;
        char32_t minimo = 0;
        if ((b & 0xE0) == 0xC0) {
            largo = 2, c = b & 0x1F, minimo = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            largo = 3, c = b & 0x0F, minimo = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            largo = 4, c = b & 0x07, minimo = 0x10000;
        }
        bool valido = largo != 0 && i + largo <= n;
        for (std::size_t k = 1; valido && k < largo; ++k) {
            const auto s = static_cast<std::uint8_t>(utf8[i + k]);
            valido = (s & 0xC0) == 0x80;
            c = (c << 6) | (s & 0x3F);
        }
        if (!valido || c < minimo || c > 0x10FFFF) {
            destino += '?';
            ++i;
            continue;
        }
        destino += ByteDe(c);
        i += largo;
    }
}

std::string A1252(std::string_view utf8) {
    std::string r;
    r.reserve(utf8.size());
    AgregarEn1252(r, utf8);
    return r;
}

std::string DesdeCp1252(std::string_view bytes) {
    std::string r;
    r.reserve(bytes.size());
    for (char ch : bytes) {
        const auto b = static_cast<std::uint8_t>(ch);
        if (b < 0x80)
            r += ch;
        else if (b < 0xA0)
            AgregarUtf8(r, kZona80[b - 0x80]);
        else
            AgregarUtf8(r, b);
    }
    return r;
}

} // namespace sokav
