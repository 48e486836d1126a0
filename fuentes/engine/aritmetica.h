#pragma once
// Checked arithmetic. A division by zero, an invalid operation (root, logarithm or
// fractional power of a negative number, logarithm of zero) or an overflow ends the
// running computation through FalloAritmetico; the handler's guard catches it and
// keeps whatever was stored before. Underflow and rounding are not faults.

#include <cmath>
#include <stdexcept>

namespace sokav {

struct FalloAritmetico : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] inline void Fallo(const char* que) { throw FalloAritmetico(que); }

// Every value that leaves a formula passes here: infinity means overflow, NaN an
// invalid operation that slipped through.
template <typename T> inline T Comprobado(T v) {
    if (std::isnan(v))
        Fallo("operación no válida");
    if (std::isinf(v))
        Fallo("desbordamiento");
    return v;
}

template <typename T> inline T Div(T a, T b) {
    if (b == 0)
        Fallo("división por cero");
    return Comprobado(a / b);
}
inline double Div(double a, int b) { return Div(a, static_cast<double>(b)); }

template <typename T> inline T Raiz(T x) {
    if (x < 0 || std::isnan(x))
        Fallo("raíz de un número negativo");
    return Comprobado(std::sqrt(x));
}

template <typename T> inline T Ln(T x) {
    if (!(x > 0))
        Fallo("logaritmo de un número no positivo");
    return Comprobado(std::log(x));
}

template <typename T> inline T Log10(T x) {
    if (!(x > 0))
        Fallo("logaritmo de un número no positivo");
    return Comprobado(std::log10(x));
}

template <typename T> inline T Exp(T x) { return Comprobado(std::exp(Comprobado(x))); }

// Real power as the engine uses it: x^0 = 1, 0^y = 0 for y > 0, integer exponents
// allowed on negative bases, fractional ones not.
template <typename T> inline T Pot(T base, T exponente) {
    Comprobado(base);
    Comprobado(exponente);
    if (exponente == 0)
        return 1;
    if (base == 0) {
        if (exponente > 0)
            return 0;
        Fallo("división por cero");
    }
    if (base < 0 && std::trunc(exponente) != exponente)
        Fallo("potencia fraccionaria de un número negativo");
    return Comprobado(std::pow(base, exponente));
}
inline double Pot(double base, int exponente) {
    return Pot(base, static_cast<double>(exponente));
}

} // namespace sokav
