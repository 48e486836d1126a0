#include "conversion_rtf.h"
#include "fuente_falsa.h"

#include "report/error_reporte.h"
#include "report/llenar_reporte.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include <unistd.h>

namespace sokav {
namespace {

namespace fs = std::filesystem;
using prueba::FuenteFalsa;

const fs::path kModelo = fs::path(SOKAV_DIR_FUENTE) / "recursos" / "ModeloRep.rtf";
const fs::path kModeloJuntoAlPrograma = fs::path(SOKAV_DIR_BINARIOS) / "ModeloRep.rtf";

std::string Leer(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

TEST(ModeloRep, UsaCadaIdentificadorUnaVezYSoloComoIdentificador) {
    const std::string modelo = Leer(kModelo);
    ASSERT_FALSE(modelo.empty());
    EXPECT_EQ(modelo.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);

    std::map<int, int> usos;
    const std::regex identificador(R"(\[\$(\d+)\])");
    for (auto it = std::sregex_iterator(modelo.begin(), modelo.end(), identificador);
         it != std::sregex_iterator(); ++it)
        ++usos[std::stoi((*it)[1])];
    for (int n = 1; n <= 75; ++n)
        EXPECT_EQ(usos[n], 1) << "identificador " << n;
    for (int n = 100; n <= 117; ++n)
        EXPECT_EQ(usos[n], 1) << "hallazgo " << n;
    EXPECT_EQ(usos[118], 1) << "advertencias de validez";
    EXPECT_EQ(usos.size(), 94u);

    // Any other bracket would be read as an identifier; accents go as RTF escapes.
    std::size_t corchetes = 0, profundidad = 0, minimo = 1;
    for (std::size_t i = 0; i < modelo.size(); ++i) {
        const char c = modelo[i];
        EXPECT_LT(static_cast<unsigned char>(c), 0x80) << "byte " << i;
        corchetes += c == ']';
        if (c == '\\') {
            ++i; // an escaped brace is text
        } else if (c == '{') {
            ++profundidad;
        } else if (c == '}') {
            --profundidad;
            if (i + 1 < modelo.size() &&
                modelo.find_first_not_of("\r\n", i + 1) != std::string::npos)
                minimo = std::min(minimo, profundidad);
        }
    }
    EXPECT_EQ(corchetes, 94u);
    EXPECT_EQ(profundidad, 0u);
    EXPECT_EQ(minimo, 1u) << "the document group closes before its end";
}

TEST(ModeloRep, LaCopiaJuntoALosProgramasEsLaDelProyecto) {
    EXPECT_EQ(Leer(kModeloJuntoAlPrograma), Leer(kModelo));
}

TEST(ModeloRep, SeLlenaSinErroresNiIdentificadoresSobrantes) {
    const FuenteFalsa f = FuenteFalsa::Estudio();
    std::string salida;
    LlenarReporte(kModeloJuntoAlPrograma.string(), salida, f);
    EXPECT_EQ(salida.find("[$"), std::string::npos);
    EXPECT_EQ(salida.find(']'), std::string::npos);
    EXPECT_NE(salida.find("Radio de Curvatura 850 m"), std::string::npos);
    EXPECT_NE(salida.find("1287.45 m\xB3/s"), std::string::npos);
}

// The values and findings of the study, as a person reads them in a word processor.
TEST(ModeloRep, AbreEnUnProcesadorDeTextos) {
    if (!prueba::HayLibreOffice())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    FuenteFalsa f = FuenteFalsa::Estudio();
    std::string rtf;
    LlenarReporte(kModeloJuntoAlPrograma.string(), rtf, f);

    const fs::path carpeta =
        fs::temp_directory_path() / ("sokav_modelo_" + std::to_string(::getpid()));
    fs::remove_all(carpeta);
    const auto texto = prueba::TextoConLibreOffice(rtf, carpeta, "reporte");
    fs::remove_all(carpeta);
    ASSERT_TRUE(texto.has_value()) << "LibreOffice did not convert the report";

    for (const char* esperado : {
             "Reporte de erosión del lecho",
             "Descripción del estudio",
             "Ancho superficial del cauce principal",
             "120 m",
             "35 cm/km",
             "Radio de Curvatura 850 m",
             "2340 km²",
             "0.032 m^(-1/3) . s",
             "1287.45 m³/s",
             "18 °C",
             "998.595 kg/m³",
             "1.0562E-6 m²/s",
             "Diametro medio 0.8 mm",
             "Diametro 90% 6.5 mm",
             "Compactación Firme",
             "18.5 kN/m³",
             "- Lecho vivo a cauce lleno",
             "- Sólo transporte de fondo a cauce lleno",
             "- Hay probabilidad de acorazamiento a cauce lleno",
             "- Lecho vivo en cauce",
             "- Sólo transporte de fondo en el cauce",
             "- Hay erosión de la planicie por acción de la corriente",
             "Pilas de Puente",
             "0.791 -",
             "- Hay acorazamiento en el cauce",
             "Lischtvan y Lebediev",
             "- Hay dunas en el cauce",
             "3.1 m/año",
             "- Hay erosión lateral por avance de meandro",
             "2.31 m",
         })
        EXPECT_NE(texto->find(esperado), std::string::npos) << esperado;
    // Findings that do not hold leave no trace, and no identifier survives.
    for (const char* ausente : {"- Hay barras en el cauce", "- Aguas claras", "[$", "\\par"})
        EXPECT_EQ(texto->find(ausente), std::string::npos) << ausente;
}

} // namespace
} // namespace sokav
