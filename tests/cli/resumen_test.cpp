// The readable summary: which study, its main inputs, then tab by tab what the window
// shows; or one tab only when one is asked for.

#include "ejecutar.h"
#include "lector_json.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>

#include <string>
#include <vector>

namespace sokav {
namespace {

using prueba::Calc;
using prueba::Ejemplo;

TEST(Resumen, StartsWithTheStudyAndItsMainInputs) {
    struct Caso {
        std::vector<std::string> args;
        std::string estudio;
        std::vector<std::string> datos; // lines of "Datos principales", in order
    };
    const std::string puente = Ejemplo("puente.skv"), cohesivo = Ejemplo("cauce_cohesivo.skv");
    const Caso casos[] = {
        {{},
         "valores de arranque (sin archivo)",
         {"  Ancho del cauce: 2000 m", "  Ancho de la planicie: 10 km",
          "  Desnivel entre cauce y planicie: 10 m", "  Pendiente del fondo: 3 cm/km",
          "  Manning del cauce: 0.025 m^(-1/3) . s", "  Manning de la planicie: 0.06 m^-1/3 . s",
          "  Lecho del cauce: d50 0.25 mm, d90 2 mm",
          "  Lecho de la planicie: cohesivo, compactación Firme", "  Caudal de diseño: 55000 m³/s",
          "  Estructuras: ninguna"}},
        {{puente},
         puente,
         {"  Ancho del cauce: 300 m", "  Ancho de la planicie: 2 km",
          "  Desnivel entre cauce y planicie: 4 m", "  Pendiente del fondo: 30 cm/km",
          "  Manning del cauce: 0.03 m^(-1/3) . s", "  Manning de la planicie: 0.05 m^-1/3 . s",
          "  Lecho del cauce: d50 0.5 mm, d90 3 mm",
          "  Lecho de la planicie: cohesivo, compactación Firme", "  Caudal de diseño: 4000 m³/s",
          "  Estructuras: contracción (apertura 250 m, estribo o espigón 20 m); pilas de 2 m"}},
        // A study loaded by an action is the one named; a typed value is shown as typed.
        {{puente, "-a", "cargar=" + cohesivo, "-a", "escribir=euQd:650", "-a", "elegir=cbCm:2"},
         cohesivo,
         {"  Ancho del cauce: 80 m", "  Ancho de la planicie: 0.6 km",
          "  Desnivel entre cauce y planicie: 2.5 m", "  Pendiente del fondo: 50 cm/km",
          "  Manning del cauce: 0.028 m^(-1/3) . s", "  Manning de la planicie: 0.045 m^-1/3 . s",
          "  Lecho del cauce: cohesivo, compactación Dura",
          "  Lecho de la planicie: cohesivo, compactación Firme", "  Caudal de diseño: 650 m³/s",
          "  Estructuras: ninguna"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.estudio);
        const auto r = Calc(c.args);
        ASSERT_EQ(r.estado, 0) << r.err;
        std::string esperado = "Estudio: " + c.estudio + "\nDatos principales\n";
        for (const auto& l : c.datos)
            esperado += l + "\n";
        esperado += "\nPestaña activa: Reporte\n";
        EXPECT_EQ(r.out.substr(0, esperado.size()), esperado) << r.out;
    }
}

TEST(Resumen, ThenTheFindingsTabByTabInWindowOrder) {
    const auto r = Calc({Ejemplo("puente.skv")});
    ASSERT_EQ(r.estado, 0) << r.err;
    size_t anterior = 0;
    for (const char* titulo :
         {"\nDisipación\n", "\nSedimento\n", "\nForzante\n", "\nCondicionante\n",
          "\nSokav. Generalizada\n", "\nSokav. Local\n"}) {
        const size_t i = r.out.find(titulo);
        ASSERT_NE(i, std::string::npos) << titulo;
        EXPECT_GT(i, anterior) << titulo;
        anterior = i;
    }
    EXPECT_NE(r.out.find("\n  - Lecho vivo en cauce\n"), std::string::npos);
    EXPECT_EQ(r.out.find("  Ancho superficial del cauce principal"), std::string::npos)
        << "inputs appear once, in the main inputs";
}

// A saved study is named by the file it was saved to; a save that failed names nothing.
TEST(Resumen, TheStudySavedIsTheStudyNamed) {
    const std::string ruta = "/tmp/sokav_resumen_" + std::to_string(::getpid());
    auto r = Calc({"-a", "escribir=euQd:600", "-a", "grabar=" + ruta, "--pestana", "Forzante"});
    ASSERT_EQ(r.estado, 0) << r.err;
    EXPECT_EQ(r.out.rfind("Estudio: " + ruta + ".skv\n", 0), 0u) << r.out;
    std::remove((ruta + ".skv").c_str());

    r = Calc({Ejemplo("puente.skv"), "-a", "grabar=/proc/sokav.skv", "--pestana", "Forzante"});
    EXPECT_EQ(r.out.rfind("Estudio: " + Ejemplo("puente.skv") + "\n", 0), 0u) << r.out;
}

// One tab asked for: that tab alone, with what it shows, inputs included. The report
// tab gathers them all, and --json is always the whole snapshot.
TEST(Resumen, AChosenTabIsTheOnlyOnePrinted) {
    const auto r = Calc({Ejemplo("puente.skv"), "--pestana", "Forzante"});
    ASSERT_EQ(r.estado, 0) << r.err;
    const std::string esperadoInicio = "Estudio: " + Ejemplo("puente.skv") +
                                       "\nPestaña activa: Forzante\nEstado: OK\n"
                                       "Cambios sin guardar: no\n\nForzante\n"
                                       "  Caudal de diseño: 4000 m³/s\n";
    EXPECT_EQ(r.out.substr(0, esperadoInicio.size()), esperadoInicio) << r.out;
    EXPECT_NE(r.out.find("  Tirante en el cauce: "), std::string::npos);
    EXPECT_NE(r.out.find("  - Lecho vivo en cauce\n"), std::string::npos);
    for (const char* otra :
         {"Datos principales", "\nDisipación\n", "\nSedimento\n", "\nCondicionante\n", "\nSokav. "})
        EXPECT_EQ(r.out.find(otra), std::string::npos) << otra;

    const auto reporte = Calc({Ejemplo("puente.skv"), "--pestana", "TabSheet5"});
    EXPECT_EQ(reporte.out, Calc({Ejemplo("puente.skv")}).out);

    const auto json = Calc({Ejemplo("puente.skv"), "--pestana", "Forzante", "--json"});
    ASSERT_EQ(json.estado, 0) << json.err;
    const auto j = prueba::LeerJson(json.out);
    for (const char* control : {"euBm", "euQll", "MsgsS", "euDHM_g_L", "lbValorGraficoLoc"})
        EXPECT_NO_THROW(j["controles"][control]["tipo"].Txt()) << control;
}

} // namespace
} // namespace sokav
