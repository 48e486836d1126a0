// Failures a person can provoke: the status line names the first failing check, or the
// arithmetic fault and its tab, in red; the cascade stops there and no result of earlier
// inputs is left on show.

#include "persona_formulario.h"

#include <cmath>

namespace sokav::prueba {
namespace {

using Fallos = PersonaFormulario;

TEST_F(Fallos, ManningNuloDetieneTodoDesdeDisipacion) {
    Ver("Disipacion");
    f.Escribir("eunm", "0");
    EXPECT_EQ(Estado(), "El coeficiente de Manning está fuera de rango");
    EXPECT_TRUE(EstadoRojo());
    EXPECT_EQ(Texto("euQll"), "") << "no full-bank figure of the earlier roughness";
    EXPECT_TRUE(f.Chart1().Series1().empty());
    for (const char* p : {"Forzante", "Condicionante", "Erosion"}) {
        SCOPED_TRACE(p);
        Ver(p);
        EXPECT_EQ(Estado(), "El coeficiente de Manning está fuera de rango");
    }
    f.Escribir("eunm", "0.025");
    EXPECT_EQ(Estado(), "OK");
    EXPECT_FALSE(EstadoRojo());
}

TEST_F(Fallos, AguaHirviendoNoDejaPasarAlSedimento) {
    Ver("Sedimento");
    f.Escribir("euTa", "100");
    EXPECT_EQ(Estado(), "Temperatura fuera de rango");
    EXPECT_TRUE(EstadoRojo());
    const double ws = f.Motor.Ws;
    f.Escribir("eud50m", "0.5");
    EXPECT_EQ(Estado(), "Temperatura fuera de rango");
    EXPECT_EQ(f.Motor.Ws, ws);
    EXPECT_TRUE(Lineas("MsgsS").empty());
    EXPECT_TRUE(Visible("euSedResultado1")) << "the results are not touched";

    // 212 °F is the same boiling water
    f.Escribir("euTa", "20");
    f.ElegirUnidad("euTa", "°F");
    EXPECT_EQ(Texto("euTa"), "68");
    f.Escribir("euTa", "212");
    EXPECT_EQ(Estado(), "Temperatura fuera de rango");
}

TEST_F(Fallos, DiametroEnElLimiteExactoPasaElCampoPeroNoElCalculo) {
    f.Escribir("eud50m", "0.06");
    EXPECT_TRUE(persona.Mensajes.empty()) << "0.06 mm is inside the field's range";
    EXPECT_EQ(Estado(), "Diametro fuera de rango");
    EXPECT_TRUE(EstadoRojo());

    f.Escribir("eud50m", "0.05");
    EXPECT_EQ(persona.Mensajes, (std::vector<std::string>{
                                    "El valor ingresado se encuentra fuera del rango permitido"}));
    EXPECT_EQ(Texto("eud50m"), "0.05") << "the number is never clamped";
}

TEST_F(Fallos, SinConvergenciaDelTiranteLasPestanasDeErosionNoCambianNada) {
    Ver("Erosion");
    const std::string gL = Texto("euDHM_g_L");
    const auto entradas = f.ListaValores("lbValorGraficoG").Count();
    f.MostrarPestana("Forzante");
    f.Escribir("euQd", "0");
    EXPECT_EQ(Estado(), "Error: Supero cantidad de iteraciones al calcular el tirante");
    EXPECT_TRUE(Lineas("MsgsF").empty());

    const double ym = f.Motor.Ym;
    Ver("Erosion");
    EXPECT_EQ(Estado(), "Error: Supero cantidad de iteraciones al calcular el tirante");
    EXPECT_EQ(f.ListaValores("lbValorGraficoG").Count(), entradas);
    EXPECT_EQ(f.Motor.Ym, ym);
    EXPECT_FALSE(gL.empty());
    EXPECT_EQ(Texto("euDHM_g_L"), "") << "no depth of the earlier discharge";

    f.MostrarPestana("Forzante");
    f.Escribir("euQd", "55000");
    EXPECT_EQ(Estado(), "OK");
    Ver("Erosion");
    EXPECT_EQ(Estado(), "OK");
    EXPECT_NEAR(f.Motor.Ym, 15.2141, 0.0001);
}

// The first point of the rating curve divides 0 by 0: the fault ends the whole
// recalculation, and the panel says where and why until a recalculation completes.
TEST_F(Fallos, CauceDeAnchoNuloDetieneElCalculoYDiceDonde) {
    Ver("Erosion");
    const double vll = f.Motor.Vll;
    const double ym = f.Motor.Ym;
    f.Escribir("euBm", "0");
    Ver("Disipacion");
    const std::string error = "Error de cálculo en Disipación: división por cero";
    EXPECT_EQ(Estado(), error);
    EXPECT_TRUE(EstadoRojo());
    EXPECT_EQ(Texto("euQll"), "");
    EXPECT_EQ(Texto("euVll"), "");
    EXPECT_EQ(f.Motor.Vll, vll) << "the engine keeps what it held";
    EXPECT_TRUE(persona.Mensajes.empty());
    for (const char* p : {"Forzante", "Condicionante", "Erosion", "TabSheet4"}) {
        Ver(p);
        EXPECT_TRUE(persona.Mensajes.empty()) << p;
        EXPECT_EQ(Estado(), error) << p;
    }
    EXPECT_EQ(f.Motor.Ym, ym) << "the later tabs are not recomputed from stale values";
    for (const char* campo : {"euForzResultado1", "euSedResultado1", "euDHM_g_L", "euDB_S"})
        EXPECT_EQ(Texto(campo), "") << campo;

    f.Escribir("euBm", "2000");
    Ver("Erosion");
    EXPECT_EQ(Estado(), error) << "a scour tab alone does not start a recalculation";
    Ver("Disipacion");
    Ver("Erosion");
    EXPECT_EQ(Estado(), "OK");
    EXPECT_FALSE(EstadoRojo());
    EXPECT_EQ(Texto("euQll"), "2.02E+4");
    EXPECT_NE(Texto("euDHM_g_L"), "");
}

TEST_F(Fallos, UnTextoIlegibleVaALaVentanaDeErrorYElNumeroQueda) {
    f.MostrarPestana("Forzante");
    f.Escribir("euQd", "1..5");
    ASSERT_FALSE(persona.Mensajes.empty());
    for (const auto& m : persona.Mensajes)
        EXPECT_EQ(m, "'1..5' is not a valid floating point value");
    EXPECT_EQ(f.Cantidad("euQd").Numero(), 55000.0L);
    EXPECT_EQ(Estado(), "OK");
}

TEST_F(Fallos, AnchoDeCauceNuloAlPulsarContraeNoDaUnaRelacionVieja) {
    f.Escribir("euBm", "0");
    Ver("Condicionante");
    persona.Mensajes.clear();
    f.Pulsar("cContrae");
    EXPECT_TRUE(persona.Mensajes.empty());
    EXPECT_TRUE(f.Casilla("cContrae").Checked());
    EXPECT_TRUE(Visible("eurm"));
    EXPECT_EQ(Texto("eurm"), "");
    EXPECT_EQ(Estado(), "Error de cálculo en Disipación: división por cero");
}

// Any text in any field and any tab afterwards: nothing crashes and no field is left
// holding a number that is not finite.
TEST_F(Fallos, CualquierTextoDejaElFormularioEnPie) {
    const char* textos[] = {"", "-", "0", "-5", "1e30", "1e-30", "abc", "12%", "1,5", "9e4000"};
    const char* pestanas[] = {"Disipacion",    "tFluido", "Sedimento", "Forzante",
                              "Condicionante", "Erosion", "TabSheet4", "Erosion3"};
    int paso = 0;
    for (const std::string& campo : f.NombresCantidades()) {
        if (f.Cantidad(campo).ReadOnly())
            continue;
        for (const char* t : textos) {
            f.Escribir(campo, t);
            Ver(pestanas[paso++ % std::size(pestanas)]);
        }
        f.Escribir(campo, "1");
    }
    for (const std::string& campo : f.NombresCantidades())
        EXPECT_TRUE(std::isfinite(static_cast<double>(f.Cantidad(campo).Numero()))) << campo;
    EXPECT_FALSE(Estado().empty() && !EstadoRojo());
}

} // namespace
} // namespace sokav::prueba
