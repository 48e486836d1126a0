// The validity notes of the four example studies, as a person sees them after showing a
// scour tab, and the report section that lists them.

#include "app/advertencias.h"
#include "app/main_form.h"
#include "project/archivo_proyecto.h"
#include "project/perfil.h"
#include "report/advertencias_reporte.h"
#include "units/cp1252.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sokav {
namespace {

struct Esperada {
    const char* control;
    const char* metodo;
    const char* extracto;
};

struct Ejemplo {
    const char* archivo;
    std::vector<Esperada> notas; // in the order the evaluation finds them
};

class AdvertenciasDeEjemplos : public ::testing::TestWithParam<Ejemplo> {
  protected:
    PersonaGuionada persona;
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria vista;
    TMainForm f{persona, grafico, vista, std::string(SOKAV_DIR_BINARIOS) + "/"};

    void Abrir(const char* archivo) {
        f.FormCreate();
        CargarProyecto(f, AbrirPerfil(std::string(SOKAV_DIR_FUENTE) + "/ejemplos/" + archivo));
        f.MostrarPestana("Erosion3");
        ASSERT_FALSE(f.Motor.FalloCalculo);
    }
};

TEST_P(AdvertenciasDeEjemplos, LasQueCorresponden) {
    const Ejemplo& ej = GetParam();
    Abrir(ej.archivo);
    ASSERT_EQ(f.Advertencias.size(), ej.notas.size());
    for (std::size_t i = 0; i < ej.notas.size(); ++i) {
        const NotaValidez& n = f.Advertencias[i];
        EXPECT_EQ(n.control, ej.notas[i].control);
        EXPECT_EQ(n.metodo, ej.notas[i].metodo);
        EXPECT_NE(n.texto.find(ej.notas[i].extracto), std::string::npos) << n.texto;
        EXPECT_TRUE(f.Cantidad(n.control).Visible()) << n.control;
    }

    // The report lists the same notes, or says there are none.
    f.MostrarPestana("TabSheet5");
    ASSERT_EQ(f.Advertencias.size(), ej.notas.size());
    EXPECT_NE(f.FlujoReporte.find("Advertencias de validez"), std::string::npos);
    EXPECT_EQ(f.FlujoReporte.find("[$118]"), std::string::npos);
    const std::string sinNotas = Utf8ACp1252(kSinAdvertencias);
    if (ej.notas.empty()) {
        EXPECT_NE(f.FlujoReporte.find(sinNotas), std::string::npos);
    } else {
        EXPECT_EQ(f.FlujoReporte.find(sinNotas), std::string::npos);
        for (const NotaValidez& n : f.Advertencias)
            EXPECT_NE(f.FlujoReporte.find(Utf8ACp1252("- " + n.metodo + ": " + n.texto)),
                      std::string::npos)
                << n.texto;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ejemplos, AdvertenciasDeEjemplos,
    ::testing::Values(
        Ejemplo{"puente.skv",
                {{"euDHM_g_L", "Lacey", "tirante del cauce) del estudio = 25.69 %"},
                 {"euDHM_g_B", "Blench", "tirante del cauce) del estudio = 25.69 %"},
                 {"euDHM_t_L", "Lacey (talweg o curvatura)",
                  "tirante del cauce) del estudio = 25.69 %"},
                 {"euDB_S", "Estabilidad", "\"Hay erosión lateral en cauce recto\""},
                 {"euDHM_c_D", "Dietz", "ys/Y del estudio = 23.039"},
                 {"euDHM_c_C", "CSU", "da ys = 3.37 m para esta pila"}}},
        Ejemplo{"curva_confluencia.skv",
                {{"euDHM_g_L", "Lacey", "tirante del cauce) del estudio = 25.69 %"},
                 {"euDHM_g_B", "Blench", "tirante del cauce) del estudio = 25.69 %"},
                 {"euDHM_f_A", "Ashmore y Parker", "d50 del estudio = 0.5 mm"},
                 {"euDHM_t_M", "Maynord", "tirante del cauce) del estudio = 25.69 %"},
                 {"euDHM_t_R_T", "Thorne", "tirante del cauce) del estudio = 25.69 %"}}},
        Ejemplo{"inicio.skv",
                {{"euDHM_g_L", "Lacey", "tirante del cauce) del estudio = 34.272 %"},
                 {"euDHM_g_B", "Blench", "tirante del cauce) del estudio = 34.272 %"},
                 {"euDHM_t_L", "Lacey (talweg o curvatura)",
                  "tirante del cauce) del estudio = 34.272 %"}}},
        Ejemplo{"cauce_cohesivo.skv",
                {{"euDHM_t_L", "Lacey (talweg o curvatura)",
                  "tirante del cauce) del estudio = 22.257 %"},
                 {"euDB_S", "Estabilidad", "\"Hay erosión lateral en cauce recto\""}}}),
    [](const auto& info) {
        std::string n = info.param.archivo;
        return n.substr(0, n.find('.'));
    });

// Notes come and go with each evaluation: the pier comparison leaves with the piers,
// the Dietz note with the contraction, whose fields the evaluation then hides.
TEST(AdvertenciasDelFormulario, CambianConCadaEvaluacion) {
    PersonaGuionada persona;
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria vista;
    TMainForm f(persona, grafico, vista, std::string(SOKAV_DIR_BINARIOS) + "/");
    f.FormCreate();
    CargarProyecto(f, AbrirPerfil(std::string(SOKAV_DIR_FUENTE) + "/ejemplos/puente.skv"));
    f.MostrarPestana("Erosion3");
    EXPECT_EQ(AdvertenciasDeCampo(f, "euDHM_c_D").size(), 1u);
    EXPECT_EQ(AdvertenciasDePestana(f, "Erosion3").size(), 2u);
    EXPECT_EQ(AdvertenciasDePestana(f, "TabSheet4").size(), 1u);
    EXPECT_EQ(PestanaDeControl("euDHM_c_D"), "Erosion3");

    f.Pulsar("cPilas");
    f.MostrarPestana("Geometria");
    f.MostrarPestana("Erosion3");
    EXPECT_TRUE(AdvertenciasDeCampo(f, "euDHM_c_C").empty());
    EXPECT_EQ(AdvertenciasDeCampo(f, "euDHM_c_D").size(), 1u);

    f.Pulsar("cContrae");
    f.MostrarPestana("Geometria");
    f.MostrarPestana("Erosion3");
    EXPECT_FALSE(f.Cantidad("euDHM_c_D").Visible());
    EXPECT_TRUE(AdvertenciasDePestana(f, "Erosion3").empty());
}

// With accumulation each method is judged on the channel it saw: the generalized
// methods on the undisturbed depth, the talweg after the generalized scour deepened it.
TEST(AdvertenciasDelFormulario, ConAcumulacionCadaMetodoConSuCauce) {
    PersonaGuionada persona;
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria vista;
    TMainForm f(persona, grafico, vista, std::string(SOKAV_DIR_BINARIOS) + "/");
    f.FormCreate();
    CargarProyecto(f, AbrirPerfil(std::string(SOKAV_DIR_FUENTE) + "/ejemplos/puente.skv"));
    f.MostrarPestana("Erosion");
    f.Pulsar("cbAcumular");
    ASSERT_TRUE(f.Motor.Acumular);
    ASSERT_GT(f.Motor.DHM_g_L, 0); // the increment the list picks first
    const auto generalizada = AdvertenciasDeCampo(f, "euDHM_g_L");
    const auto talweg = AdvertenciasDeCampo(f, "euDHM_t_L");
    ASSERT_EQ(generalizada.size(), 1u);
    ASSERT_EQ(talweg.size(), 1u);
    EXPECT_NE(generalizada[0].texto.find("= 25.69 %"), std::string::npos);
    // The talweg saw Ym + DHAcum: (5.38 + 0.56 - 4) / (5.38 + 0.56), about 33 %.
    EXPECT_EQ(talweg[0].texto.find("= 25.69 %"), std::string::npos) << talweg[0].texto;
    EXPECT_NE(talweg[0].texto.find("= 3"), std::string::npos) << talweg[0].texto;
}

} // namespace
} // namespace sokav
