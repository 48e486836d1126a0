#include "cli/json.h"
#include "lector_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

namespace sokav {
namespace {

TEST(Json, NumbersReadBackToTheSameDouble) {
    std::mt19937_64 azar(7);
    for (int i = 0; i < 20000; ++i) {
        uint64_t bits = azar();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        if (!std::isfinite(x))
            continue;
        const std::string t = NumeroJson(x);
        const double y = prueba::LeerJson(t).Num();
        EXPECT_EQ(std::memcmp(&x, &y, sizeof x), 0) << t;
    }
    EXPECT_EQ(NumeroJson(2000), "2000");
    EXPECT_EQ(NumeroJson(0.1), "0.1");
    EXPECT_EQ(NumeroJson(static_cast<double>(1.2217304763960306L)), "1.2217304763960306");
}

TEST(Json, NonFiniteNumbersAreStrings) {
    EXPECT_EQ(NumeroJson(std::numeric_limits<double>::quiet_NaN()), "\"NaN\"");
    EXPECT_EQ(NumeroJson(std::numeric_limits<double>::infinity()), "\"Infinity\"");
    EXPECT_EQ(NumeroJson(-std::numeric_limits<double>::infinity()), "\"-Infinity\"");
}

TEST(Json, StringsAreEscapedAndAlwaysValidUtf8) {
    EXPECT_EQ(TextoJson("a\"b\\c"), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(TextoJson("x\n\ry"), "\"x\\n\\ry\"");
    EXPECT_EQ(TextoJson(std::string("\x01\t\x7f", 3)), "\"\\u0001\\t\\u007f\"");
    EXPECT_EQ(TextoJson("m³/s °C"), "\"m³/s °C\"");
    EXPECT_EQ(TextoJson("\xED"
                        "a"),
              "\"\xEF\xBF\xBD"
              "a\"");
    EXPECT_EQ(TextoJson("\xE2\x82"), "\"\xEF\xBF\xBD\xEF\xBF\xBD\"");
}

TEST(Json, NestedDocumentsAreWellFormed) {
    EscritorJson j;
    j.AbrirObjeto();
    j.Clave("vacio");
    j.AbrirObjeto();
    j.CerrarObjeto();
    j.Clave("lista");
    j.AbrirLista();
    j.Numero(1);
    j.Texto("dos");
    j.Logico(true);
    j.Nulo();
    j.CerrarLista();
    j.Clave("objetos");
    j.AbrirLista();
    j.AbrirObjeto();
    j.Clave("a");
    j.Entero(-3);
    j.CerrarObjeto();
    j.AbrirObjeto();
    j.CerrarObjeto();
    j.CerrarLista();
    j.Clave("nada");
    j.AbrirLista();
    j.CerrarLista();
    j.CerrarObjeto();
    const auto v = prueba::LeerJson(j.Resultado());
    EXPECT_TRUE(v["vacio"].Obj().empty());
    EXPECT_EQ(v["lista"].Lis().size(), 4u);
    EXPECT_EQ(v["lista"][1].Txt(), "dos");
    EXPECT_EQ(v["objetos"][0]["a"].Num(), -3);
    EXPECT_TRUE(v["nada"].Lis().empty());
}

} // namespace
} // namespace sokav
