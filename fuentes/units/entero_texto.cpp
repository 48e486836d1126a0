#include "units/entero_texto.h"

#include <cstdint>

namespace sokav {

namespace {

int ValorHex(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<int> EnteroDeTexto(std::string_view texto, bool con0x) {
    std::size_t i = 0;
    const std::size_t n = texto.size();
    while (i < n && texto[i] == ' ')
        ++i;
    bool negativo = false;
    if (i < n && (texto[i] == '+' || texto[i] == '-')) {
        negativo = texto[i] == '-';
        ++i;
    }
    const bool dolar = i < n && texto[i] == '$';
    const bool ceroX = con0x && i + 1 < n && texto[i] == '0' && (texto[i + 1] | 0x20) == 'x';
    const bool hex = dolar || ceroX;
    i += dolar ? 1 : ceroX ? 2 : 0;
    if (i == n)
        return std::nullopt;

    // Magnitudes beyond the limit are rejected as they appear, so no digit string,
    // however long, can overflow the accumulator.
    const std::uint64_t limite = hex ? 0xFFFFFFFFull : (negativo ? 0x80000000ull : 0x7FFFFFFFull);
    const int base = hex ? 16 : 10;
    std::uint64_t valor = 0;
    for (; i < n; ++i) {
        const int d =
            hex ? ValorHex(texto[i]) : (texto[i] >= '0' && texto[i] <= '9' ? texto[i] - '0' : -1);
        if (d < 0)
            return std::nullopt;
        valor = valor * base + static_cast<std::uint64_t>(d);
        if (valor > limite)
            return std::nullopt;
    }
    // Hexadecimal text gives the 32-bit pattern, so $FFFFFFFF is -1.
    auto resultado = static_cast<std::int64_t>(hex ? static_cast<std::int32_t>(valor) : valor);
    if (negativo)
        resultado = -resultado;
    return static_cast<int>(static_cast<std::int32_t>(resultado));
}

} // namespace sokav
