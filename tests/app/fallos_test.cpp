// Failures a person can provoke: the status line names the first failing check in red,
// the cascade stops there, and arithmetic faults end a handler without a word.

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
    EXPECT_EQ(Texto("euQll"), "2.02E+4") << "the full-bank results stay as they were";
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
    EXPECT_EQ(Texto("euDHM_g_L"), gL);
    EXPECT_EQ(f.ListaValores("lbValorGraficoG").Count(), entradas);
    EXPECT_EQ(f.Motor.Ym, ym);

    f.MostrarPestana("Forzante");
    f.Escribir("euQd", "55000");
    EXPECT_EQ(Estado(), "OK");
    Ver("Erosion");
    EXPECT_EQ(Estado(), "OK");
    EXPECT_NEAR(f.Motor.Ym, 15.2141, 0.0001);
}

TEST_F(Fallos, CauceDeAnchoNuloTerminaEnSilencio) {
    Ver("Disipacion");
    const double vll = f.Motor.Vll;
    f.Escribir("euBm", "0");
    Ver("Disipacion");
    EXPECT_EQ(Estado(), "OK");
    EXPECT_FALSE(EstadoRojo());
    EXPECT_EQ(Texto("euQll"), "2.02E+4");
    EXPECT_EQ(f.Motor.Vll, vll);
    EXPECT_TRUE(persona.Mensajes.empty());
    for (const char* p : {"Forzante", "Condicionante", "Erosion", "TabSheet4"}) {
        Ver(p);
        EXPECT_TRUE(persona.Mensajes.empty()) << p;
    }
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

TEST_F(Fallos, AnchoDeCauceNuloAlPulsarContraeVaALaVentanaDeError) {
    f.Escribir("euBm", "0");
    Ver("Condicionante");
    persona.Mensajes.clear();
    f.Pulsar("cContrae");
    EXPECT_EQ(persona.Mensajes.size(), 1u);
    EXPECT_TRUE(f.Casilla("cContrae").Checked());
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
