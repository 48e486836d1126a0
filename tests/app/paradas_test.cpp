// A recalculation that stops, on a failed check or on an arithmetic fault, leaves no
// figure of earlier inputs standing as a result, and one that shows "OK" shows only
// figures computed from its inputs.

#include "persona_formulario.h"

#include "app/catalogo.h"

#include <cmath>
#include <memory>

namespace sokav::prueba {
namespace {

// A figure no study gives: put into every result field before a run, it marks whatever
// the run did not write.
constexpr long double kMarca = -424242;

bool EsMarca(TUnidades& eu) {
    return !eu.Null() && std::fabs(eu.NumeroLeido() - kMarca) < 1;
}

struct Caso {
    const char* campo;
    const char* texto;
};

// Widths, slopes, roughness, densities and discharge: zero, negative and far too large.
const Caso kCasos[] = {
    {"euBm", "0"},        {"euBm", "-1"},       {"euBm", "1e300"},  {"euBp", "0"},
    {"euBp", "-1"},       {"euBp", "1e300"},    {"euI0", "0"},      {"euI0", "-3"},
    {"euI0", "1e300"},    {"eunm", "0"},        {"eunm", "-0.025"}, {"eunm", "1e300"},
    {"eunp", "0"},        {"eunp", "-0.06"},    {"eunp", "1e300"},  {"euRhoSm", "0"},
    {"euRhoSm", "-2650"}, {"euRhoSm", "1e300"}, {"euRhoSp", "0"},   {"euRhoSp", "-2650"},
    {"euRhoSp", "1e300"}, {"euQd", "0"},        {"euQd", "-5"},     {"euQd", "1e300"},
    {"eudz0", "0"},       {"eudz0", "-10"},     {"euGama", "0"},    {"euBe", "0"},
};

TEST(ParadasEnTabla, NingunaCorridaMuestraUnaCifraQueNoSalioDeSusEntradas) {
    for (const Caso& c : kCasos) {
        SCOPED_TRACE(std::string(c.campo) + "=" + c.texto);
        PersonaGuionada persona;
        VentanaGraficoMemoria grafico;
        VistaReporteMemoria reporte;
        auto f = std::make_unique<TMainForm>(persona, grafico, reporte, "/opt/sokav/");
        f->FormCreate();
        f->Pulsar("cContrae");
        f->Pulsar("cPilas");
        f->MostrarPestana("Erosion");
        ASSERT_EQ(f->Panel1().Caption(), "OK");

        f->MostrarPestana("Geometria");
        std::vector<TUnidades*> resultados;
        for (const DefCantidad& d : CatalogoCantidades())
            if (d.opciones & SoloLectura) {
                resultados.push_back(&f->Cantidad(d.nombre));
                resultados.back()->SetBaseValue(kMarca);
            }
        f->Escribir(c.campo, c.texto);
        for (const char* p : {"Disipacion", "Forzante", "Condicionante", "Erosion3"})
            f->MostrarPestana(p);

        const bool ok = f->Panel1().Caption() == "OK";
        EXPECT_EQ(ok, !f->Panel1().Rojo());
        EXPECT_EQ(ok, !f->Motor.FalloCalculo);
        for (TUnidades* eu : resultados) {
            if (!eu->Visible())
                continue;
            EXPECT_FALSE(EsMarca(*eu)) << eu->Name() << " shows a figure this run did not compute";
            if (ok) {
                EXPECT_FALSE(eu->Null()) << eu->Name();
                EXPECT_TRUE(std::isfinite(static_cast<double>(eu->NumeroLeido()))) << eu->Name();
            }
        }
        // Whatever stopped the run is named: a failed check or "Error de cálculo en".
        if (!ok) {
            EXPECT_FALSE(f->Panel1().Caption().empty());
        }
        EXPECT_TRUE(persona.Mensajes.empty());
    }
}

using Paradas = PersonaFormulario;

// The fault's message stays through every later tab that cannot recompute, and goes
// only when a recalculation completes.
TEST_F(Paradas, ElErrorDeCalculoQuedaHastaQueUnRecalculoTermina) {
    f.Escribir("euBm", "-1");
    Ver("Forzante");
    const std::string error =
        "Error de cálculo en Disipación: potencia fraccionaria de un número negativo";
    EXPECT_EQ(Estado(), error);
    EXPECT_TRUE(EstadoRojo());
    EXPECT_EQ(Texto("euQll"), "") << "not the discharge of a 2000 m channel";
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(f.Cantidad("euForzResultado" + std::to_string(i)).Null()) << i;
    for (const char* p : {"Erosion", "TabSheet4", "Geometria", "TabSheet5"}) {
        Ver(p);
        EXPECT_EQ(Estado(), error) << p;
    }
    // A failed check later replaces it with its own message.
    f.Escribir("euBm", "2000");
    f.Escribir("eunm", "0");
    EXPECT_EQ(Estado(), "El coeficiente de Manning está fuera de rango");
    f.Escribir("eunm", "0.025");
    EXPECT_EQ(Estado(), "OK");
    EXPECT_FALSE(EstadoRojo());
    Ver("Forzante");
    EXPECT_EQ(Texto("euQll"), "2.02E+4");
    EXPECT_FALSE(f.Cantidad("euForzResultado1").Null());
}

// A fault in a later tab ends the tabs around it too: the design flow is not computed
// from the full-bank results of a sediment tab that failed.
TEST_F(Paradas, UnFalloEnSedimentoDetieneForzanteYCondicionante) {
    Ver("Condicionante");
    const double ym = f.Motor.Ym;
    f.Escribir("euRhoSm", "0"); // a sediment lighter than water
    Ver("Condicionante");
    EXPECT_TRUE(EstadoRojo());
    EXPECT_EQ(Estado().rfind("Error de cálculo en Sedimento: ", 0), 0u) << Estado();
    EXPECT_EQ(f.Motor.Ym, ym) << "the design depth was not recomputed";
    EXPECT_EQ(Texto("euForzResultado1"), "");
    EXPECT_EQ(Texto("eurm"), "");
    EXPECT_NE(Texto("euQll"), "") << "what was computed before the fault stays";
}

} // namespace
} // namespace sokav::prueba
