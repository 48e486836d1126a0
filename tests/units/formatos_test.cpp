#include "units/formatos.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <locale.h>
#include <random>
#include <string>

using namespace sokav;

namespace {

struct CasoFormato {
    long double x;
    int decimales;
    const char* esperado;
};

TEST(FormatoFijo, RedondeaMitadesLejosDeCeroSobreDieciochoCifras) {
    const CasoFormato casos[] = {
        {2.675, 2, "2.67"},  // the double lies just below 2.675
        {2.675L, 2, "2.68"}, // the extended value is 2.675 to 18 digits
        {0.25, 3, "0.250"},
        {-2.5, 3, "-2.500"},
        {0, 3, "0.000"},
        {0.5, 0, "1"},
        {2.5, 0, "3"},
        {-2.5, 0, "-3"},
        {0.0005, 3, "0.001"},
        {999.9996, 3, "1000.000"},
        {-0.0001, 3, "0.000"}, // rounds to zero: no sign left
        {0.000123, 3, "0.000"},
        {1e10, 6, "10000000000.000000"},
        {1.23456789012345678901e20L, 1, "123456789012345679000.0"},
        {0.06, 6, "0.060000"},
        {7, 0, "7"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormatoFijo(c.x, c.decimales), c.esperado)
            << static_cast<double>(c.x) << " con " << c.decimales;
}

TEST(FormatoCientifico, MantisaRedondeadaYExponenteConSigno) {
    const CasoFormato casos[] = {
        {55000, 3, "5.500E+4"},      {0.00003, 3, "3.000E-5"},    {0, 3, "0.000E+0"},
        {10000, 3, "1.000E+4"},      {9.9996, 3, "1.000E+1"},     {-1234.5, 2, "-1.23E+3"},
        {-1235, 2, "-1.24E+3"},      {1.5e4000L, 1, "1.5E+4000"}, {2.5e-300L, 0, "3E-300"},
        {123456.789, 3, "1.235E+5"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormatoCientifico(c.x, c.decimales), c.esperado)
            << static_cast<double>(c.x) << " con " << c.decimales;
}

TEST(Formatos, InfinitoYNaN) {
    const long double inf = std::numeric_limits<long double>::infinity();
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    EXPECT_EQ(FormatoFijo(inf, 2), "");
    EXPECT_EQ(FormatoCientifico(nan, 2), "");
    EXPECT_EQ(FormatoGeneral(inf), "INF");
    EXPECT_EQ(FormatoGeneral(-inf), "-INF");
    EXPECT_EQ(FormatoGeneral(nan), "NAN");
    EXPECT_EQ(FormatoMiles(nan), "");
}

TEST(QuitarCerosFinales, SoloDecimalesDeLaMantisa) {
    const std::pair<const char*, const char*> casos[] = {
        {"0.250", "0.25"},      {"2000.000", "2000"},
        {"0.000", "0"},         {"1000", "1000"},
        {"5.500E+4", "5.5E+4"}, {"3.000E-5", "3E-5"},
        {"0.000E+0", "0E+0"},   {"1.000E+10", "1E+10"},
        {"-2.500", "-2.5"},     {"", ""},
    };
    for (const auto& [entrada, esperado] : casos)
        EXPECT_EQ(QuitarCerosFinales(entrada), esperado) << entrada;
}

TEST(FormatoGeneral, QuinceCifrasYNotacionE) {
    const std::pair<long double, const char*> casos[] = {
        {12.5, "12.5"},
        {68, "68"},
        {0, "0"},
        {-2.5, "-2.5"},
        {0.00001, "1E-5"},
        {1.5e-5, "1.5E-5"},
        {-3e-7, "-3E-7"},
        {2e20, "2E20"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {1e15, "1E15"},
        {999999999999999.0, "999999999999999"},
        {0.1, "0.1"},
        {1.0 / 3.0, "0.333333333333333"},
        {2.0 / 3.0, "0.666666666666667"},
        {123456.789, "123456.789"},
        {1e300, "1E300"},
        {9.9999999999999999e-5L, "0.0001"}, // rounding moves it into the fixed range
    };
    for (const auto& [x, esperado] : casos)
        EXPECT_EQ(FormatoGeneral(x), esperado) << static_cast<double>(x);
}

TEST(FormatoMiles, SeparadorDeMilesYDosDecimales) {
    const std::pair<long double, const char*> casos[] = {
        {1234.5, "1,234.50"},
        {0, "0.00"},
        {100, "100.00"},
        {123456, "123,456.00"},
        {-1234567.891, "-1,234,567.89"},
        {999.999, "1,000.00"},
        {-0.5, "-0.50"},
    };
    for (const auto& [x, esperado] : casos)
        EXPECT_EQ(FormatoMiles(x), esperado) << static_cast<double>(x);
}

TEST(LeerDecimal, TextosValidos) {
    const std::pair<const char*, long double> casos[] = {
        {"1.5", 1.5L},
        {"  -2e3 ", -2000},
        {"+.5", 0.5L},
        {"5.", 5},
        {"1E-5", 1E-5L},
        {"0.017453292519943295769236907684886", 0.017453292519943295769236907684886L},
        {"1e-5000", 0}, // below the smallest extended number
        {"\t7\n", 7},
    };
    for (const auto& [texto, esperado] : casos) {
        auto v = LeerDecimal(texto);
        ASSERT_TRUE(v.has_value()) << texto;
        EXPECT_EQ(*v, esperado) << texto;
    }
}

TEST(LeerDecimal, TextosInvalidos) {
    for (const char* texto : {"", " ", "abc", "1..5", "1e", "e5", ".", "-", "inf", "nan", "0x10",
                              "1,5", "1 5", "1e5000", "--1", "1e+-2", "١"}) {
        EXPECT_FALSE(LeerDecimal(texto).has_value()) << texto;
        EXPECT_EQ(LeerDecimal(texto, 42), 42) << texto;
    }
}

TEST(RedondearCifras, QuitaElRuidoDeLaUltimaCifra) {
    EXPECT_EQ(RedondearCifras(6E-5L * 1000, 15), 0.06L);
    EXPECT_EQ(RedondearCifras(static_cast<long double>(6e-5), 15), 6E-5L);
    EXPECT_EQ(RedondearCifras(2.5L, 1), 3);
}

// The process locale must not leak into the program's numbers.
class FormatosConComaDecimal : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* nombre : {"es_ES.UTF-8", "es_ES.utf8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
            if (std::setlocale(LC_ALL, nombre) && std::string(localeconv()->decimal_point) == ",")
                return;
        }
        std::setlocale(LC_ALL, "C");
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(FormatosConComaDecimal, EscribenYLeenPunto) {
    EXPECT_EQ(FormatoFijo(1.5, 2), "1.50");
    EXPECT_EQ(FormatoCientifico(55000, 3), "5.500E+4");
    EXPECT_EQ(FormatoGeneral(1.5e-5), "1.5E-5");
    EXPECT_EQ(FormatoGeneral(12.25), "12.25");
    EXPECT_EQ(FormatoMiles(1234.5), "1,234.50");
    EXPECT_EQ(LeerDecimal("1.5").value_or(0), 1.5L);
    EXPECT_FALSE(LeerDecimal("1,5").has_value());
}

} // namespace

// Reading and writing take short cuts for the usual numbers; those must give exactly
// what the C library's long double conversions give, for every kind of text and value.
TEST(Formatos, AtajosDanLoMismoQueLaBibliotecaC) {
    std::mt19937_64 azar(20261212);
    locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    for (int i = 0; i < 200000; ++i) {
        std::string texto;
        if (azar() % 2)
            texto += '-';
        const int cifras = 1 + static_cast<int>(azar() % 21);
        const int punto = static_cast<int>(azar() % (cifras + 1));
        for (int k = 0; k < cifras; ++k) {
            if (k == punto && k > 0)
                texto += '.';
            texto += static_cast<char>('0' + azar() % 10);
        }
        if (azar() % 3 == 0)
            texto += "e" + std::to_string(static_cast<int>(azar() % 70) - 35);
        const long double esperado = strtold_l(texto.c_str(), nullptr, c);
        const auto leido = LeerDecimal(texto);
        ASSERT_TRUE(leido.has_value()) << texto;
        ASSERT_EQ(std::memcmp(&*leido, &esperado, 10), 0) << texto;

        // The digits a number is rounded from: for a value that a double holds, the
        // double conversion gives the same 18 digits as the long double one.
        const double d =
            std::ldexp(static_cast<double>(azar() >> 11), static_cast<int>(azar() % 400) - 200);
        char largo[64], corto[64];
        auto fl = std::to_chars(largo, largo + 64, static_cast<long double>(d),
                                std::chars_format::scientific, 17);
        auto fc = std::to_chars(corto, corto + 64, d, std::chars_format::scientific, 17);
        ASSERT_EQ(std::string(largo, fl.ptr), std::string(corto, fc.ptr)) << d;
    }
    freelocale(c);
}

// Away from a half at the cut, rounding the number's digits half away from zero is
// plain correct rounding, which printf does on the exact binary value: the two must
// agree on every double, small or large, whatever short cut the formats take. Numbers
// within a hair of a half are left to the tests above.
TEST(Formatos, FijoYCientificoRedondeanComoElValorExacto) {
    std::mt19937_64 azar(7);
    int comparados = 0;
    for (int i = 0; i < 300000; ++i) {
        const int tipo = static_cast<int>(azar() % 3);
        double x;
        if (tipo == 0) // any magnitude
            x = std::ldexp(static_cast<double>(azar() >> 11) / 9007199254740992.0,
                           static_cast<int>(azar() % 120) - 60);
        else if (tipo == 1) // figures as the engine writes them
            x = static_cast<double>(azar() % 100000000) / std::pow(10.0, azar() % 9);
        else // the results of arithmetic on such figures
            x = (static_cast<double>(azar() % 100000) / 1000.0) * 1.0000001 / 3.0;
        const int decimales = static_cast<int>(azar() % 7);
        const long double escalado = static_cast<long double>(x) * std::pow(10.0L, decimales);
        const long double fraccion = escalado - std::floor(escalado);
        if (std::fabs(fraccion - 0.5L) < 3e-15L * escalado + 1e-18L)
            continue;
        char esperado[128];
        std::snprintf(esperado, sizeof esperado, "%.*Lf", decimales, static_cast<long double>(x));
        ASSERT_EQ(FormatoFijo(x, decimales), esperado) << std::hexfloat << x << " " << decimales;

        // Scientific: the same on the significant digits (0 has no decimal exponent).
        if (x == 0)
            continue;
        const int cifras = decimales + 1;
        int exp10 = static_cast<int>(std::floor(std::log10(static_cast<long double>(x))));
        const long double m = static_cast<long double>(x) / std::pow(10.0L, exp10 - decimales);
        const long double f2 = m - std::floor(m);
        if (x == 0 || std::fabs(f2 - 0.5L) < 3e-15L * m + 1e-18L)
            continue;
        char e[128];
        std::snprintf(e, sizeof e, "%.*Le", cifras - 1, static_cast<long double>(x));
        std::string s(e);
        const size_t pe = s.find('e');
        const int exp = std::stoi(s.substr(pe + 1));
        const std::string esperadoCientifico =
            s.substr(0, pe) + "E" + (exp < 0 ? "-" : "+") + std::to_string(std::abs(exp));
        ASSERT_EQ(FormatoCientifico(x, decimales), esperadoCientifico)
            << std::hexfloat << x << " " << decimales;
        ++comparados;
    }
    EXPECT_GT(comparados, 250000);
}
