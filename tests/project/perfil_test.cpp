#include "project/perfil.h"
#include "units/cp1252.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace sokav {
namespace {

// Section names as the file holds them, in Windows-1252.
const std::string kGeometriaCp = "Geometr\xED"
                                 "a";
const std::string kErosionCp = "Erosi\xF3n";

TEST(Cp1252, EveryByteSurvivesTheTripThroughUtf8) {
    std::string todos;
    for (int b = 0; b < 256; ++b)
        todos += static_cast<char>(b);
    const std::string utf8 = Cp1252AUtf8(todos);
    EXPECT_EQ(Utf8ACp1252(utf8), todos);
    EXPECT_EQ(Cp1252AUtf8("\x80\xED\xF3\x9F"), "€íóŸ");
}

TEST(Cp1252, CharactersOutsideTheCodePageAndBrokenUtf8BecomeQuestionMarks) {
    EXPECT_EQ(Utf8ACp1252("a→b"), "a?b");
    EXPECT_EQ(Utf8ACp1252("x\xC3"), "x?");         // cut sequence
    EXPECT_EQ(Utf8ACp1252("\xC0\xAF"), "?");       // overlong form of "/"
    EXPECT_EQ(Utf8ACp1252("\xED\xA0\x80z"), "?z"); // a surrogate
    EXPECT_EQ(Utf8ACp1252("😀"), "?");
}

TEST(Perfil, SectionsAndKeysAreFoundWithoutRegardToCaseAccentedLettersIncluded) {
    // Upper-case Í is 0xCD, Ó is 0xD3.
    Perfil p("[GEOMETR\xCD"
             "A]\r\nEUBM=2000\r\n[erosi\xD3n]\r\neuPcm=0.07\r\n");
    EXPECT_EQ(p.LeerReal("Geometría", "euBm", -1), 2000);
    EXPECT_EQ(p.LeerReal("Erosión", "EUPCM", -1), 0.07);
    EXPECT_EQ(p.LeerReal("Geometria", "euBm", -1), -1) << "í is not i";
}

TEST(Perfil, ValuesLoseSurroundingBlanksAndOnePairOfQuotes) {
    Perfil p("[S]\n  a =  12.5  \n b=\"7\"\nc='x'\nd=\"y'\ne=\n");
    EXPECT_EQ(p.LeerTexto("S", "a"), "12.5");
    EXPECT_EQ(p.LeerTexto("S", "b"), "7");
    EXPECT_EQ(p.LeerTexto("S", "c"), "x");
    EXPECT_EQ(p.LeerTexto("S", "d"), "\"y'");
    EXPECT_EQ(p.LeerTexto("S", "e"), "");
    EXPECT_FALSE(p.LeerTexto("S", "f").has_value());
    EXPECT_FALSE(p.LeerTexto("T", "a").has_value());
}

TEST(Perfil, TheFirstSectionAndTheFirstKeyOfANameCount) {
    Perfil p("[S]\nk=1\nk=2\n[s]\nk=3\nj=4\n");
    EXPECT_EQ(p.LeerEntero("S", "k", -1), 1);
    EXPECT_EQ(p.LeerEntero("S", "j", -1), -1);
    p.EscribirEntero("S", "k", 9);
    EXPECT_EQ(p.Bytes(), "[S]\nk=9\nk=2\n[s]\nk=3\nj=4\n");
}

struct CasoReal {
    const char* texto;
    double esperado;
};

TEST(Perfil, RealsReadOnlyWhenTheWholeValueIsADecimalNumber) {
    const CasoReal casos[] = {
        {"2000", 2000},
        {"3E-5", 3e-5},
        {"1.5E-20", 1.5e-20},
        {"2E20", 2e20},
        {"-2.", -2},
        {".5", 0.5},
        {"+3", 3},
        {"1.22173047639603", 1.22173047639603},
        {"2000,5", -1},
        {"1,000", -1},
        {"", -1},
        {"abc", -1},
        {"1e", -1},
        {"e5", -1},
        {".", -1},
        {"-", -1},
        {"inf", -1},
        {"NaN", -1},
        {"0x10", -1},
        {"1e999", -1},
        {"1e-999", -1},
        {"12 34", -1},
        {"1.2.3", -1},
        {"5%", -1},
    };
    for (const auto& c : casos) {
        Perfil p(std::string("[S]\nk=") + c.texto + "\n");
        EXPECT_EQ(p.LeerReal("S", "k", -1), c.esperado) << c.texto;
    }
}

struct CasoEntero {
    const char* texto;
    int esperado;
};

TEST(Perfil, IntegersReadInDecimalOrHexadecimalWithin32Bits) {
    const CasoEntero casos[] = {
        {"12", 12},
        {"-1", -1},
        {"+7", 7},
        {"0x1F", 31},
        {"0X1f", 31},
        {"$1F", 31},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", -99},
        {"$100000000", -99},
        {"1.5", -99},
        {"", -99},
        {"0x", -99},
        {"$", -99},
        {"12a", -99},
        {"1 2", -99},
        {"99999999999999999999999", -99},
    };
    for (const auto& c : casos) {
        Perfil p(std::string("[S]\nk=") + c.texto + "\n");
        EXPECT_EQ(p.LeerEntero("S", "k", -99), c.esperado) << c.texto;
    }
}

TEST(Perfil, BooleansAreIntegersNonZeroMeaningChecked) {
    Perfil p("[S]\na=1\nb=0\nc=2\nd=$0\ne=si\n");
    EXPECT_TRUE(p.LeerBool("S", "a", false));
    EXPECT_FALSE(p.LeerBool("S", "b", true));
    EXPECT_TRUE(p.LeerBool("S", "c", false));
    EXPECT_FALSE(p.LeerBool("S", "d", true));
    EXPECT_FALSE(p.LeerBool("S", "e", false));
    EXPECT_FALSE(p.LeerBool("S", "ausente", false));
}

TEST(Perfil, AWriteReplacesOnlyTheValueWhereTheKeyStands) {
    const std::string antes = "; notas\r\n[Otra]\r\nx = 1\r\n[" + kGeometriaCp +
                              "]\r\nEUBM = 5 ; viejo\r\nrbSin=1\r\n\r\n[Fin]\r\nz=\"q\"\r\n";
    Perfil p(antes);
    p.EscribirReal("Geometría", "euBm", 2000);
    EXPECT_EQ(p.Bytes(), "; notas\r\n[Otra]\r\nx = 1\r\n[" + kGeometriaCp +
                             "]\r\nEUBM = 2000\r\nrbSin=1\r\n\r\n[Fin]\r\nz=\"q\"\r\n");
}

TEST(Perfil, AMissingKeyGoesAfterTheLastLineOfItsSectionAndAMissingSectionAtTheEnd) {
    Perfil p("[A]\nx=1\n\n[B]\ny=2");
    p.EscribirTexto("A", "nueva", "v");
    p.EscribirTexto("B", "otra", "w");
    p.EscribirTexto("Erosión", "euPcm", "0.07");
    EXPECT_EQ(p.Bytes(),
              "[A]\nx=1\nnueva=v\n\n[B]\ny=2\notra=w\n[" + kErosionCp + "]\neuPcm=0.07\n");
}

TEST(Perfil, ANewFileGetsWindowsLineBreaks) {
    Perfil p;
    p.EscribirBool("Geometría", "rbSin", true);
    p.EscribirEntero("Geometría", "cbRg", 0);
    p.EscribirReal("Geometría", "euI0", 0.00003);
    EXPECT_EQ(p.Bytes(), "[" + kGeometriaCp + "]\r\nrbSin=1\r\ncbRg=0\r\neuI0=3E-5\r\n");
    EXPECT_EQ(p.LeerReal("Geometría", "euI0", 0), 0.00003);
}

TEST(Perfil, RealsAreWrittenInTheGeneralFormat) {
    Perfil p;
    const double valores[] = {2000, 10000, 1000000, 1.2217304763960306, 0.025, 1.5e-20,
                              2e20, -0.5,  0};
    const char* textos[] = {"2000", "10000", "1000000", "1.22173047639603", "0.025", "1.5E-20",
                            "2E20", "-0.5",  "0"};
    for (size_t i = 0; i < std::size(valores); ++i) {
        p.EscribirReal("S", "k", valores[i]);
        EXPECT_EQ(p.LeerTexto("S", "k"), textos[i]);
    }
}

TEST(Perfil, ValuesCannotBreakTheLineTheyLiveOn) {
    Perfil p("[S]\nk=1\n");
    p.EscribirTexto("S", "k", "a\r\n[T]\nb=2");
    EXPECT_EQ(p.LeerTexto("S", "k"), "a  [T] b=2");
    EXPECT_FALSE(p.LeerTexto("T", "b").has_value());
}

// Whatever the bytes, reading never fails and a written value reads back.
TEST(Perfil, AnyContentReadsAndAcceptsWrites) {
    std::mt19937 azar(12345);
    const std::string piezas[] = {"[",    "]",    "=",  "\r", "\n",   "\r\n",
                                  " ",    "\"",   "k",  "S",  "euBm", std::string(1, '\0'),
                                  "\xED", "\xFF", "0x", "$",  "1e"};
    for (int ronda = 0; ronda < 300; ++ronda) {
        std::string bytes;
        const int n = static_cast<int>(azar() % 200);
        for (int i = 0; i < n; ++i) {
            if (azar() % 3 == 0)
                bytes += static_cast<char>(azar() % 256);
            else
                bytes += piezas[azar() % std::size(piezas)];
        }
        Perfil p(bytes);
        (void)p.LeerReal("S", "k", 0);
        (void)p.LeerEntero("Geometría", "euBm", 0);
        p.EscribirTexto("S", "k", "uno");
        p.EscribirTexto("Geometría", "euBm", "dos");
        EXPECT_EQ(p.LeerTexto("S", "k"), "uno") << ronda;
        EXPECT_EQ(p.LeerTexto("Geometría", "euBm"), "dos") << ronda;
    }
}

TEST(Perfil, AHugeFileWithOneEndlessLineOrManySectionsIsRead) {
    std::string linea(20'000'000, 'x');
    Perfil a("[S]\nk=" + linea);
    EXPECT_EQ(a.LeerReal("S", "k", -1), -1);
    std::string muchas;
    for (int i = 0; i < 200'000; ++i)
        muchas += "[s" + std::to_string(i) + "]\nk=" + std::to_string(i) + "\n";
    Perfil b(muchas);
    EXPECT_EQ(b.LeerEntero("s199999", "k", -1), 199999);
    b.EscribirEntero("s5", "k", -5);
    EXPECT_EQ(b.LeerEntero("s5", "k", 0), -5);
    std::string digitos(1'000'000, '7');
    Perfil c("[S]\nk=" + digitos + "\n");
    EXPECT_EQ(c.LeerReal("S", "k", -1), -1) << "too large for a double";
}

} // namespace
} // namespace sokav
