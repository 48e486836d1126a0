#include "fuente_falsa.h"

#include "report/error_reporte.h"
#include "report/llenar_reporte.h"
#include "report/reemplazos.h"
#include "units/cp1252.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace sokav {
namespace {

namespace fs = std::filesystem;
using prueba::FuenteFalsa;

FuenteFalsa Nombres() {
    FuenteFalsa f;
    f.NombrarFaltantes = true;
    return f;
}

std::string Llenar(std::string_view modelo, const FuenteReporte& f) {
    std::string salida;
    LlenarReporteDesde(modelo, salida, f);
    return salida;
}

// Fills and expects a failure with `mensaje`; returns what was written before it.
std::string LlenarConError(std::string_view modelo, const std::string& mensaje) {
    std::string salida;
    try {
        LlenarReporteDesde(modelo, salida, Nombres());
        ADD_FAILURE() << "sin error";
    } catch (const ErrorReporte& e) {
        EXPECT_EQ(e.what(), mensaje);
    }
    return salida;
}

class Carpeta : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ =
            fs::temp_directory_path() /
            ("sokav_reporte_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Escribir(const std::string& nombre, const std::string& bytes) {
        const fs::path p = dir_ / nombre;
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
    fs::path dir_;
};

const std::string kAserto = "Identificador de reporte [$--] no válido (fuentes\\Main, line 1900)";

TEST(LlenarReporte, SinIdentificadoresCopiaByteAByte) {
    std::string modelo;
    for (int b = 0; b < 256; ++b)
        if (b != '[' && b != ']')
            modelo += static_cast<char>(b);
    // Brackets that open no identifier stay, also at the very end of the template.
    modelo += "[x [[ [ $1 [1 [\\b [\0 {\\rtf1 \\'e1} [";
    modelo += std::string(3, '\0');
    modelo += "[";
    EXPECT_EQ(Llenar(modelo, Nombres()), modelo);
    EXPECT_EQ(Llenar("", Nombres()), "");
}

TEST(LlenarReporte, IdentificadoresEnSuContexto) {
    const FuenteFalsa f = Nombres();
    EXPECT_EQ(Llenar("a[$1]b[$001]c[$ 7]d[$80]e[$0]f[$-3]g", f),
              "a<euBm>b<euBm>c<euThetar>d e f g");
    EXPECT_EQ(Llenar("{\\cell [$1]\\cell}", f), "{\\cell <euBm>\\cell}");
    // Adjacent identifiers and doubled openers: the inner "[" followed by "$" is dropped.
    EXPECT_EQ(Llenar("[$1][$2]", f), "<euBm><euBp>");
    EXPECT_EQ(Llenar("[[$1]", f), "[<euBm>");
    // A "[" met inside an identifier that opens nothing is written out, the rest of
    // the identifier goes on collecting.
    EXPECT_EQ(Llenar("[$1[2]", f), "[<euVll>");
    // Never closed: the identifier is dropped with no failure.
    EXPECT_EQ(Llenar("fin [$1", f), "fin ");
}

TEST(LlenarReporte, ValoresYHallazgosEnWindows1252) {
    FuenteFalsa f;
    f.Textos["euQll"] = "1287.45 m³/s";
    f.Textos["euTa"] = "68 °F";
    f.Textos["euDB_B"] = "3.1 m/año";
    f.Textos["euBm"] = "12.5 m";
    f.Textos["euBp"] = "€ Ω"; // a character the code page lacks becomes "?"
    f.Estado.TransporteLlMostrado = f.Estado.SoloFondoLl = true;
    EXPECT_EQ(Llenar("[$11]|[$13]|[$65]|[$1]|[$2]", f), "1287.45 m\xB3/s|68 \xB0"
                                                        "F| N/A|12.5 m|\x80 ?");
    EXPECT_EQ(Llenar("\\pard [$101]x", f),
              "\\pard - S\xF3lo transporte de fondo a cauce lleno\\parx");
    // Finding 114 without bars vanishes, and its paragraph with it.
    EXPECT_EQ(Llenar("a[$114]b", f), "ab");
}

TEST(LlenarReporte, FallosConservanLoEscritoAntes) {
    EXPECT_EQ(LlenarConError("antes [x] despues", kAserto), "antes [x");
    EXPECT_EQ(LlenarConError("a ] b", kAserto), "a ");
    EXPECT_EQ(LlenarConError("[$1] [#1]", kAserto), "<euBm> ");
    EXPECT_EQ(LlenarConError("[$1] [&2]", kAserto), "<euBm> ");
    EXPECT_EQ(LlenarConError("ok [$1] [$1a] [$2]", "'1a' is not a valid integer value"),
              "ok <euBm> ");
    EXPECT_EQ(LlenarConError("[$]", "'' is not a valid integer value"), "");
    EXPECT_EQ(LlenarConError("[$1[$2]", "'1$2' is not a valid integer value"), "");
    EXPECT_EQ(LlenarConError("[$1\r\n]", "'1\r\n' is not a valid integer value"), "");
    // Only ten characters of a long identifier reach the message.
    EXPECT_EQ(LlenarConError("[$" + std::string(100000, 'z') + "]",
                             "'zzzzzzzzzz' is not a valid integer value"),
              "");
}

TEST_F(Carpeta, LeeLaPlantillaEnteraSinImportarSuTamano) {
    std::string cuerpo;
    while (cuerpo.size() < 250000)
        cuerpo += "\\par Texto de relleno con acentos: \\'e1\\'e9\\'ed\\'f3\\'fa.\r\n";
    const std::string nulo(1, '\0');
    const std::string ruta =
        Escribir("grande.rtf", "{\\rtf1 [$1]" + cuerpo + "[$2]" + nulo + "[$116]}");
    std::string salida = "restos";
    LlenarReporte(ruta, salida, Nombres());
    // The report goes after what the stream held; emptying it is the caller's job.
    EXPECT_EQ(salida, "restos{\\rtf1 <euBm>" + cuerpo + "<euBp>" + nulo +
                          "- Hay erosi\xF3n lateral en cauce recto\\par}");
}

TEST_F(Carpeta, PlantillaQueNoSeAbre) {
    for (const std::string& ruta : {(dir_ / "no_existe.rtf").string(), dir_.string(),
                                    std::string("/dev/zero"), std::string()}) {
        std::string salida;
        try {
            LlenarReporte(ruta, salida, Nombres());
            ADD_FAILURE() << ruta;
        } catch (const ErrorReporte& e) {
            EXPECT_EQ(e.what(), "Cannot open file " + ruta);
        }
        EXPECT_EQ(salida, "");
    }
}

// The scanning rules written as plainly as possible, keeping the whole identifier:
// the filler must agree with it on every template, error or not.
std::string Referencia(std::string_view modelo, const FuenteReporte& f, std::string& error) {
    std::string salida, id;
    bool recogiendo = false;
    try {
        for (std::size_t i = 0; i < modelo.size(); ++i) {
            const char c = modelo[i];
            if (c == '[') {
                const bool abre =
                    i + 1 < modelo.size() &&
                    (modelo[i + 1] == '#' || modelo[i + 1] == '$' || modelo[i + 1] == '&');
                if (abre)
                    recogiendo = true;
                else
                    salida += c;
            } else if (c == ']') {
                recogiendo = false;
                salida += Utf8ACp1252(ReemplazarIdentificador(id, f));
                id.clear();
            } else if (recogiendo) {
                id += c;
            } else {
                salida += c;
            }
        }
    } catch (const ErrorReporte& e) {
        error = e.what();
    }
    return salida;
}

TEST(LlenarReporte, PlantillasAlAzarSiguenLasReglas) {
    const FuenteFalsa f = FuenteFalsa::Estudio();
    std::mt19937 azar(20261212);
    // Mostly the characters that matter to the scanner, with some arbitrary bytes.
    const std::string alfabeto = "[[[]]]$$$$#&0001123456789 -+ax\\\r\n\xF3";
    std::uniform_int_distribution<int> largo(0, 60), byte(0, 255), letra(0, alfabeto.size() - 1),
        moneda(0, 9);
    int completos = 0;
    for (int vuelta = 0; vuelta < 20000; ++vuelta) {
        std::string modelo;
        const int n = largo(azar);
        for (int k = 0; k < n; ++k)
            modelo += moneda(azar) == 0 ? static_cast<char>(byte(azar)) : alfabeto[letra(azar)];
        std::string errorEsperado, error;
        const std::string esperado = Referencia(modelo, f, errorEsperado);
        std::string salida;
        try {
            LlenarReporteDesde(modelo, salida, f);
        } catch (const ErrorReporte& e) {
            error = e.what();
        }
        ASSERT_EQ(salida, esperado) << modelo;
        ASSERT_EQ(error, errorEsperado) << modelo;
        completos += error.empty();
    }
    // Both outcomes must have been exercised for the comparison to mean something.
    EXPECT_GT(completos, 1000);
    EXPECT_LT(completos, 19000);
}

TEST(LlenarReporte, PlantillasGrandesDeBytesCualesquiera) {
    const FuenteFalsa f = FuenteFalsa::Estudio();
    std::mt19937 azar(7);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int vuelta = 0; vuelta < 5; ++vuelta) {
        std::string modelo(300000, '\0');
        for (char& c : modelo)
            c = static_cast<char>(byte(azar));
        // Fewer closing brackets in later rounds, so that some fills get far or finish.
        for (char& c : modelo)
            if (c == ']' && byte(azar) < 64 * vuelta)
                c = 'x';
        std::string errorEsperado, error;
        const std::string esperado = Referencia(modelo, f, errorEsperado);
        std::string salida;
        try {
            LlenarReporteDesde(modelo, salida, f);
        } catch (const ErrorReporte& e) {
            error = e.what();
        }
        EXPECT_EQ(salida, esperado);
        EXPECT_EQ(error, errorEsperado);
    }
}

} // namespace
} // namespace sokav
