#include "barrido/texto_campo.h"

#include "units/unidades.h"

#include <charconv>
#include <cmath>
#include <exception>

namespace sokav {

double ValorBaseCampo(TUnidades& eu) {
    try {
        return static_cast<double>(eu.BaseValue());
    } catch (const std::exception&) {
        const int c = eu.CurrentUnit();
        const int b = eu.BaseUnit();
        const auto& f = eu.Factors();
        const auto& o = eu.Offsets();
        long double v = eu.Numero();
        const int n = static_cast<int>(f.size());
        if (c == b || c < 0 || c >= n || b < 0 || b >= n || f[c] == 0)
            return static_cast<double>(v);
        return static_cast<double>((v - o[c]) / f[c] * f[b] + o[b]);
    }
}

std::string TextoNumero(double x) {
    if (std::isnan(x))
        return "NaN";
    if (std::isinf(x))
        return x > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    auto [fin, ec] = std::to_chars(buf, buf + sizeof buf, x);
    if (ec != std::errc())
        return "0";
    return std::string(buf, fin);
}

std::string UnidadBase(const TUnidades& campo) {
    const auto& nombres = campo.Nombres();
    const int b = campo.BaseUnit();
    return b >= 0 && b < static_cast<int>(nombres.size()) ? nombres[b] : std::string();
}

std::string EnUnaLinea(const std::string& s) {
    std::string r;
    for (char c : s) {
        if (c == '\r' || c == '\n') {
            if (!r.empty() && r.back() != ' ')
                r += ' ';
        } else {
            r += c;
        }
    }
    return r;
}

} // namespace sokav
