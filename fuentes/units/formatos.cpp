#include "units/formatos.h"

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>

namespace sokav {

namespace {

// A finite number as decimal digits: value = 0.d1 d2 d3 ... × 10^(exponente + 1), i.e.
// the first digit stands for 10^exponente. No digits means zero.
struct Decimal {
    bool negativo = false;
    std::string digitos;
    int exponente = 0;
};

// The 18 significant digits that the program's formats round from: a long double holds
// 64 bits of mantissa, and 18 digits are what it reliably carries.
Decimal Expandir(long double x) {
    Decimal d;
    d.negativo = std::signbit(x);
    if (x == 0)
        return d;
    char buf[64];
    // Most numbers the program shows were computed as doubles. The digits of a number
    // depend only on its value, and the double conversion is many times faster than the
    // long double one, which goes through the C library's printf.
    const long double a = std::fabs(x);
    const double comoDouble = static_cast<double>(a);
    auto r =
        static_cast<long double>(comoDouble) == a
            ? std::to_chars(buf, buf + sizeof buf, comoDouble, std::chars_format::scientific, 17)
            : std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 17);
    std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));
    auto e = s.find('e');
    for (char c : s.substr(0, e))
        if (c >= '0' && c <= '9')
            d.digitos.push_back(c);
    int exp = 0;
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+'), s.data() + s.size(), exp);
    d.exponente = exp;
    return d;
}

// Keeps `n` significant digits, the dropped part rounded half away from zero on the
// digits already there.
void Redondear(Decimal& d, int n) {
    if (n < 0)
        d.digitos.clear();
    if (d.digitos.empty() || n >= static_cast<int>(d.digitos.size())) {
        while (!d.digitos.empty() && d.digitos.back() == '0')
            d.digitos.pop_back();
        return;
    }
    bool arriba = d.digitos[static_cast<std::size_t>(n)] >= '5';
    d.digitos.resize(static_cast<std::size_t>(n));
    if (arriba) {
        int i = n - 1;
        while (i >= 0 && d.digitos[static_cast<std::size_t>(i)] == '9') {
            d.digitos[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++d.digitos[static_cast<std::size_t>(i)];
        } else {
            d.digitos.insert(d.digitos.begin(), '1');
            d.digitos.pop_back();
            ++d.exponente;
            if (d.digitos.empty()) // n == 0: the half rounded up to one unit of 10^(exp+1)
                d.digitos = "1";
        }
    }
    while (!d.digitos.empty() && d.digitos.back() == '0')
        d.digitos.pop_back();
}

// The digits of x rounded to n = cifras(exponent) significant digits, as Expandir then
// Redondear give them. For a double of ordinary size, far enough from a half at the
// cut, the shortest digits that read back to it round the same way as its 18 digits
// (they lie within half a unit in the last place of it, about 11 units of the 17th
// digit), and are many times quicker to get.
template <typename F> Decimal Redondeado(long double x, F cifras) {
    const long double a = std::fabs(x);
    const double c = static_cast<double>(a);
    if (a > 0 && static_cast<long double>(c) == a && c < 1e15) {
        char buf[40];
        auto r = std::to_chars(buf, buf + sizeof buf, c, std::chars_format::scientific);
        std::string_view t(buf, static_cast<std::size_t>(r.ptr - buf));
        const std::size_t e = t.find('e');
        Decimal d;
        d.negativo = std::signbit(x);
        for (char ch : t.substr(0, e))
            if (ch >= '0' && ch <= '9')
                d.digitos.push_back(ch);
        std::from_chars(t.data() + e + 1 + (t[e + 1] == '+'), t.data() + t.size(), d.exponente);
        const int n = cifras(d.exponente);
        // A power of ten may stand for a double just below it, a digit place lower.
        if (d.digitos != "1" && n >= 0 && n <= 16) {
            bool seguro = true;
            if (static_cast<int>(d.digitos.size()) > n) {
                unsigned long long resto = 0, mitad = 5;
                for (int i = n; i < 17; ++i)
                    resto = resto * 10 + (i < static_cast<int>(d.digitos.size())
                                              ? static_cast<unsigned>(d.digitos[i] - '0')
                                              : 0u);
                for (int i = n + 1; i < 17; ++i)
                    mitad *= 10;
                seguro = (resto > mitad ? resto - mitad : mitad - resto) > 12;
            }
            if (seguro) {
                Redondear(d, n);
                return d;
            }
        }
    }
    Decimal d = Expandir(x);
    Redondear(d, cifras(d.exponente));
    return d;
}

// The digit that stands for 10^p.
char DigitoEn(const Decimal& d, int p) {
    long i = static_cast<long>(d.exponente) - p;
    if (i < 0 || i >= static_cast<long>(d.digitos.size()))
        return '0';
    return d.digitos[static_cast<std::size_t>(i)];
}

bool EsBlanco(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

std::string_view SinBlancos(std::string_view s) {
    while (!s.empty() && EsBlanco(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && EsBlanco(s.back()))
        s.remove_suffix(1);
    return s;
}

bool EsDigito(char c) {
    return c >= '0' && c <= '9';
}

locale_t LocaleC() {
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return c;
}

} // namespace

bool EsNumeroDecimal(std::string_view s) {
    std::size_t i = 0, n = s.size();
    if (i < n && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digitos = 0;
    while (i < n && EsDigito(s[i]))
        ++i, ++digitos;
    if (i < n && s[i] == '.') {
        ++i;
        while (i < n && EsDigito(s[i]))
            ++i, ++digitos;
    }
    if (digitos == 0)
        return false;
    if (i < n && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < n && (s[i] == '+' || s[i] == '-'))
            ++i;
        std::size_t exp = 0;
        while (i < n && EsDigito(s[i]))
            ++i, ++exp;
        if (exp == 0)
            return false;
    }
    return i == n;
}

std::string FormatoFijo(long double x, int decimales) {
    if (!std::isfinite(x))
        return {};
    if (decimales < 0)
        decimales = 0;
    Decimal d = Redondeado(x, [&](int exponente) { return exponente + 1 + decimales; });
    std::string s;
    if (d.negativo && !d.digitos.empty())
        s.push_back('-');
    if (d.digitos.empty() || d.exponente < 0) {
        s.push_back('0');
    } else {
        for (int p = d.exponente; p >= 0; --p)
            s.push_back(DigitoEn(d, p));
    }
    if (decimales > 0) {
        s.push_back('.');
        for (int p = -1; p >= -decimales; --p)
            s.push_back(d.digitos.empty() ? '0' : DigitoEn(d, p));
    }
    return s;
}

std::string FormatoCientifico(long double x, int decimales) {
    if (!std::isfinite(x))
        return {};
    if (decimales < 0)
        decimales = 0;
    Decimal d = Redondeado(x, [&](int) { return decimales + 1; });
    std::string s;
    if (d.negativo && !d.digitos.empty())
        s.push_back('-');
    if (d.digitos.empty())
        d.exponente = 0;
    d.digitos.resize(static_cast<std::size_t>(decimales) + 1, '0');
    s.push_back(d.digitos[0]);
    if (decimales > 0) {
        s.push_back('.');
        s.append(d.digitos, 1);
    }
    s.push_back('E');
    s.push_back(d.exponente < 0 ? '-' : '+');
    s += std::to_string(std::abs(d.exponente));
    return s;
}

std::string QuitarCerosFinales(const std::string& texto) {
    auto e = texto.find_first_of("Ee");
    std::string mantisa = texto.substr(0, e);
    std::string resto = e == std::string::npos ? std::string() : texto.substr(e);
    if (mantisa.find('.') != std::string::npos) {
        while (!mantisa.empty() && mantisa.back() == '0')
            mantisa.pop_back();
        if (!mantisa.empty() && mantisa.back() == '.')
            mantisa.pop_back();
    }
    return mantisa + resto;
}

std::string FormatoGeneral(long double x) {
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";
    Decimal d = Expandir(x);
    Redondear(d, 15);
    if (d.digitos.empty())
        return "0";
    std::string s = d.negativo ? "-" : "";
    int e = d.exponente;
    if (e < -4 || e >= 15) {
        s.push_back(d.digitos[0]);
        if (d.digitos.size() > 1) {
            s.push_back('.');
            s.append(d.digitos, 1);
        }
        s.push_back('E');
        if (e < 0)
            s.push_back('-');
        s += std::to_string(std::abs(e));
        return s;
    }
    if (e < 0) {
        s += "0.";
        s.append(static_cast<std::size_t>(-e - 1), '0');
        s += d.digitos;
        return s;
    }
    for (int p = e; p >= 0; --p)
        s.push_back(DigitoEn(d, p));
    if (static_cast<int>(d.digitos.size()) > e + 1) {
        s.push_back('.');
        s.append(d.digitos, static_cast<std::size_t>(e) + 1);
    }
    return s;
}

std::string FormatoMiles(long double x) {
    std::string fijo = FormatoFijo(x, 2);
    if (fijo.empty())
        return fijo;
    std::size_t inicio = fijo[0] == '-' ? 1 : 0;
    std::size_t punto = fijo.find('.');
    std::string entero = fijo.substr(inicio, punto - inicio);
    std::string agrupado;
    for (std::size_t i = 0; i < entero.size(); ++i) {
        if (i > 0 && (entero.size() - i) % 3 == 0)
            agrupado.push_back(',');
        agrupado.push_back(entero[i]);
    }
    return fijo.substr(0, inicio) + agrupado + fijo.substr(punto);
}

long double RedondearCifras(long double x, int cifras) {
    if (!std::isfinite(x))
        return x;
    cifras = cifras < 1 ? 1 : cifras > 18 ? 18 : cifras;
    return LeerDecimal(FormatoCientifico(x, cifras - 1), x);
}

namespace {

// The number of a decimal text (already checked by EsNumeroDecimal) when it is at most
// 19 significant digits times a power of ten up to 10^27: the digits and the power are
// then both exact long doubles, and one multiplication or division rounds once, to the
// same number the C library gives. Nothing for any other text.
std::optional<long double> LeerDecimalRapido(std::string_view s) {
    static constexpr long double potencias[] = {1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,
                                                1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
                                                1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L,
                                                1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L};
    std::size_t i = 0;
    const bool negativo = !s.empty() && s[0] == '-';
    if (!s.empty() && (s[0] == '-' || s[0] == '+'))
        ++i;
    unsigned long long m = 0;
    int cifras = 0, exponente = 0;
    bool punto = false;
    for (; i < s.size() && s[i] != 'e' && s[i] != 'E'; ++i) {
        if (s[i] == '.') {
            punto = true;
            continue;
        }
        const int d = s[i] - '0';
        if (m == 0 && d == 0) {
            if (punto)
                --exponente;
            continue;
        }
        if (++cifras > 19)
            return std::nullopt;
        m = m * 10 + static_cast<unsigned>(d);
        if (punto)
            --exponente;
    }
    if (i < s.size()) {
        int e = 0;
        std::string_view t = s.substr(i + 1);
        if (!t.empty() && t[0] == '+')
            t.remove_prefix(1);
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), e);
        if (ec != std::errc() || p != t.data() + t.size() || e > 1000 || e < -1000)
            return std::nullopt;
        exponente += e;
    }
    if (m == 0)
        return negativo ? -0.0L : 0.0L;
    if (exponente > 27 || exponente < -27)
        return std::nullopt;
    long double v = static_cast<long double>(m);
    v = exponente >= 0 ? v * potencias[exponente] : v / potencias[-exponente];
    return negativo ? -v : v;
}

} // namespace

std::optional<long double> LeerDecimal(std::string_view texto) {
    std::string_view s = SinBlancos(texto);
    if (!EsNumeroDecimal(s))
        return std::nullopt;
    if (auto v = LeerDecimalRapido(s))
        return v;
    std::string copia(s);
    long double v = strtold_l(copia.c_str(), nullptr, LocaleC());
    if (std::isinf(v))
        return std::nullopt;
    return v;
}

long double LeerDecimal(std::string_view texto, long double defecto) {
    return LeerDecimal(texto).value_or(defecto);
}

} // namespace sokav
