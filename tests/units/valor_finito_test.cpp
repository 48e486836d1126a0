// A number whose base value a 64-bit double cannot hold is refused as unreadable text
// is: the conversion error, and the edit keeps its number.

#include "units/unidades.h"

#include <gtest/gtest.h>

#include <string>

namespace sokav {
namespace {

TEST(ValorFinito, UnNumeroFueraDelRangoDeUnDoubleSeRechaza) {
    struct Caso {
        std::string texto, citado;
        int unidad;
    };
    const Caso casos[] = {
        {"1e400", "1e400", 0},    {std::string(400, '9'), std::string(400, '9'), 0},
        {"1e308", "1e308", 1}, // 1E311 m
        {"-2e308,", "-2e308", 0}, {"1.8e308%", "1.8e308", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto.substr(0, 20));
        TUnidades eu("euBm");
        eu.SetUnits({"m|1|0", "km|0.001|0"});
        eu.ElegirUnidad(c.unidad);
        eu.SetBaseValue(2000);
        int cambios = 0;
        eu.OnChange = [&](TESBSciFloatEdit&) { ++cambios; };
        try {
            eu.UsuarioCambiaTexto(c.texto);
            ADD_FAILURE() << "accepted";
        } catch (const ErrorConversion& e) {
            EXPECT_EQ(std::string(e.what()),
                      "'" + c.citado + "' is not a valid floating point value");
        }
        EXPECT_EQ(cambios, 0);
        EXPECT_EQ(eu.Numero(), c.unidad == 0 ? 2000.0L : 2.0L);
        EXPECT_THROW(eu.Salir(), ErrorConversion) << "again on leaving, until corrected";
        EXPECT_THROW(eu.BaseValue(), ErrorConversion);
        eu.UsuarioCambiaTexto("3");
        EXPECT_EQ(cambios, 1);
        EXPECT_DOUBLE_EQ(static_cast<double>(eu.BaseValue()), c.unidad == 0 ? 3.0 : 3000.0);
    }
}

TEST(ValorFinito, LoQueCabeEnUnDoubleSeAcepta) {
    TUnidades eu("euBm");
    eu.SetUnits({"m|1|0", "km|0.001|0"});
    eu.UsuarioCambiaTexto("1.7e308");
    EXPECT_EQ(static_cast<double>(eu.BaseValue()), 1.7e308);
    eu.ElegirUnidad(1);
    eu.UsuarioCambiaTexto("1e305");
    EXPECT_EQ(static_cast<double>(eu.BaseValue()), 1e308);
    eu.UsuarioCambiaTexto("-1e-400"); // underflow is no fault: it reads as 0
    EXPECT_EQ(static_cast<double>(eu.BaseValue()), 0.0);
}

} // namespace
} // namespace sokav
