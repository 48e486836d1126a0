// The program fixes "." as its decimal separator: a person whose regional settings use
// a decimal comma sees and types the same numbers.

#include "persona_formulario.h"

#include <clocale>
#include <locale>
#include <string>

namespace sokav::prueba {
namespace {

class ComaDecimal : public PersonaFormulario {
  protected:
    std::string anterior = std::setlocale(LC_ALL, nullptr);
    std::locale anteriorCpp;

    void SetUp() override {
        if (!std::setlocale(LC_ALL, "es_ES.utf8"))
            GTEST_SKIP() << "no Spanish locale on this machine";
        anteriorCpp = std::locale::global(std::locale("es_ES.utf8"));
        PersonaFormulario::SetUp();
    }
    void TearDown() override {
        std::setlocale(LC_ALL, anterior.c_str());
        std::locale::global(anteriorCpp);
    }
};

TEST_F(ComaDecimal, LosCamposMuestranYLeenPunto) {
    EXPECT_EQ(Texto("eunm"), "0.025");
    EXPECT_EQ(Texto("eud50m"), "0.25");
    Ver("Disipacion");
    EXPECT_EQ(Texto("euVll"), "1.01");
    EXPECT_EQ(f.Chart1().Series2()[0].Etiqueta, "Caudal lleno\r20,203.95 @ 10.00");
    f.Escribir("eunm", "0.03");
    EXPECT_EQ(f.Motor.nm, 0.03);
    f.Escribir("euBm", "1,500.5");
    EXPECT_EQ(f.Cantidad("euBm").BaseValue(), 1500.5L);
}

} // namespace
} // namespace sokav::prueba
