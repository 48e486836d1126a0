// Loading a study applies every row of its file, whatever the recalculations that the
// rows start meet, so a study is never left half loaded with keys of the previous one.

#include "app/main_form.h"
#include "project/archivo_proyecto.h"
#include "project/perfil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

namespace sokav {
namespace {

std::string LeerEjemplo(const std::string& nombre) {
    std::ifstream f(std::string(SOKAV_DIR_FUENTE) + "/ejemplos/" + nombre, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

class CargaCompleta : public ::testing::Test {
  protected:
    void SetUp() override { form.FormCreate(); }

    // What the form holds for one key, in the file's terms.
    double Valor(const ClaveProyecto& k) {
        switch (k.tipo) {
        case TipoClave::Real:
            return static_cast<double>(form.Cantidad(k.clave).BaseValue());
        case TipoClave::Opcion:
            return form.Opcion(k.clave).Checked();
        case TipoClave::Casilla:
            return form.Casilla(k.clave).Checked();
        case TipoClave::Indice:
            return form.Lista(k.clave).ItemIndex();
        }
        return NAN;
    }
    static double EnArchivo(const Perfil& p, const ClaveProyecto& k) {
        return k.tipo == TipoClave::Real     ? p.LeerReal(k.seccion, k.clave, 0)
               : k.tipo == TipoClave::Indice ? p.LeerEntero(k.seccion, k.clave, 0)
                                             : p.LeerBool(k.seccion, k.clave, false);
    }

    PersonaGuionada persona;
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria reporte;
    TMainForm form{persona, grafico, reporte, "/opt/sokav/"};
};

// The bridge study with a channel of no width: its rating curve divides by zero on the
// first recalculation, and every later row must still land.
TEST_F(CargaCompleta, CadaFilaSeAplicaAunqueElCalculoFalle) {
    std::string bytes = LeerEjemplo("puente.skv");
    const auto p = bytes.find("euBm=300");
    ASSERT_NE(p, std::string::npos);
    bytes.replace(p, 8, "euBm=0");
    const Perfil archivo(bytes);

    form.Escribir("euPcm", "0.7");
    form.Modificado = true;
    CargarProyecto(form, archivo);

    // The density and viscosity are the program's own results here (cEditRhoNu=0): the
    // stopped recalculation leaves them empty rather than showing those of another study.
    ASSERT_FALSE(form.Casilla("cEditRhoNu").Checked());
    const auto calculado = [](const ClaveProyecto& k) {
        return k.clave == "euRho" || k.clave == "euNu";
    };
    for (const ClaveProyecto& k : ClavesProyecto())
        if (!calculado(k)) {
            EXPECT_DOUBLE_EQ(Valor(k), EnArchivo(archivo, k)) << k.clave;
        }
    EXPECT_TRUE(form.Cantidad("euRho").Null());
    EXPECT_FALSE(form.Modificado);
    EXPECT_TRUE(persona.Mensajes.empty());
    EXPECT_TRUE(form.Panel1().Rojo());
    EXPECT_EQ(form.Panel1().Caption().rfind("Error de cálculo en ", 0), 0u)
        << form.Panel1().Caption();

    // What a save writes is the file that was loaded, not a mixture with the start-up study.
    Perfil grabado;
    GrabarProyecto(form, grabado);
    for (const ClaveProyecto& k : ClavesProyecto())
        if (!calculado(k)) {
            EXPECT_DOUBLE_EQ(EnArchivo(grabado, k), EnArchivo(archivo, k)) << k.clave;
        }
}

// A number beyond the double range in the file is refused with the conversion error
// (it was written back as INF and read again as 0); the other rows are applied.
TEST_F(CargaCompleta, UnNumeroFueraDeRangoSeRechazaYElRestoSeCarga) {
    const Perfil archivo("[Geometr\xED"
                         "a]\r\neuBm=1e400\r\neuBp=500\r\n[Forzante]\r\neuQd=-4E999\r\n"
                         "[Condicionante]\r\neuBe=800\r\n");
    CargarProyecto(form, archivo);
    EXPECT_EQ(persona.Mensajes,
              (std::vector<std::string>{"'1e400' is not a valid floating point value",
                                        "'-4E999' is not a valid floating point value"}));
    EXPECT_EQ(static_cast<double>(form.Cantidad("euBm").BaseValue()), 2000.0);
    EXPECT_EQ(static_cast<double>(form.Cantidad("euQd").BaseValue()), 55000.0);
    EXPECT_EQ(static_cast<double>(form.Cantidad("euBp").BaseValue()), 500.0);
    EXPECT_EQ(static_cast<double>(form.Cantidad("euBe").BaseValue()), 800.0);

    Perfil grabado;
    GrabarProyecto(form, grabado);
    EXPECT_EQ(grabado.LeerTexto("Geometría", "euBm"), "2000");
}

// Typed, the same number is refused the same way and never reaches the file.
TEST_F(CargaCompleta, UnNumeroEscritoFueraDeRangoNoLlegaAlArchivo) {
    form.Escribir("euBm", std::string(400, '9'));
    ASSERT_FALSE(persona.Mensajes.empty());
    EXPECT_EQ(persona.Mensajes[0],
              "'" + std::string(400, '9') + "' is not a valid floating point value");
    form.Escribir("euBm", "2500");
    form.ElegirUnidad("euBm", "km");
    persona.Mensajes.clear();
    form.Escribir("euBm", "1e308");
    EXPECT_FALSE(persona.Mensajes.empty());
    form.Escribir("euBm", "2.5");
    Perfil grabado;
    GrabarProyecto(form, grabado);
    EXPECT_EQ(grabado.LeerTexto("Geometría", "euBm"), "2500");
}

} // namespace
} // namespace sokav
