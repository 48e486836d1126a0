#include "motor_comun.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace sokav;
using namespace sokav::prueba;
using Lineas = std::vector<std::string>;

namespace {

struct Cadena {
    EstadoMotor e = EntradasArranque();
    NotificadorGrabado n;
    VistaGrabada v;
    Cadena() { v.motor = &e; }

    void Sedimento() {
        IniciarRecalculo(e);
        CurvaDeDescarga(e);
        PropiedadesAgua(e);
        PasosSedimento(e, n, v);
    }
    void Forzante() {
        Sedimento();
        ASSERT_FALSE(e.FalloCalculo);
        v = VistaGrabada();
        v.motor = &e;
        PasosForzante(e, n, v);
    }
    std::vector<int> Visibles() const {
        std::vector<int> r;
        for (const auto& [numero, _] : v.resultados)
            r.push_back(numero);
        return r;
    }
};

} // namespace

TEST(PasosSedimento, StartUpStudy) {
    Cadena c;
    c.Sedimento();
    EXPECT_FALSE(c.e.FalloCalculo);
    EXPECT_EQ(c.v.hallazgos,
              (Lineas{"- Lecho vivo a cauce lleno", "- Sólo transporte de fondo a cauce lleno",
                      "- No hay probabilidad de acorazamiento a cauce lleno"}));
    EXPECT_EQ(c.Visibles(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(c.v.resultados[1].first,
              "Velocidad de corte crítica de \n\riniciación del movimiento en el cauce");
    EXPECT_NEAR(c.v.resultados[1].second, 0.013224, 0.0000005);
    EXPECT_EQ(c.v.resultados[2].first, "Velocidad crítica \n\rde arrastre a cauce lleno");
    EXPECT_NEAR(c.v.resultados[2].second, 0.24801, 0.000005);
    EXPECT_EQ(c.v.resultados[3].first, "Transporte sólido total \n\ra cauce lleno");
    EXPECT_NEAR(c.v.resultados[3].second, 139.31, 0.005);
    EXPECT_EQ(c.e.PasadasAcoraza, 7);
    EXPECT_NEAR(c.e.Ws, 0.034076, 0.0000005);
    EXPECT_EQ(c.v.estados, (Lineas{"OK", "OK", "OK"}));
    EXPECT_TRUE(c.n.mensajes.empty());
}

TEST(PasosSedimento, ClearWaterShowsTwoResultsAndOneLine) {
    Cadena c;
    c.e.d50m = 0.02; // gravel: does not move at full bank
    c.e.d90m = 0.04;
    c.Sedimento();
    EXPECT_EQ(c.v.hallazgos, (Lineas{"- Aguas claras a cauce lleno"}));
    EXPECT_EQ(c.Visibles(), (std::vector<int>{1, 2}));
}

TEST(PasosSedimento, CohesiveChannelShowsTheCompetentVelocityOnly) {
    // the study starts with a sandy channel, as a new one does, then turns cohesive
    Cadena c;
    c.Sedimento();
    c.e.CohesivoM = true;
    c.v = VistaGrabada();
    c.Sedimento();
    EXPECT_EQ(c.v.hallazgos, (Lineas{"- No hay erosión del cauce por acción de la corriente "}));
    EXPECT_EQ(c.Visibles(), (std::vector<int>{4}));
    EXPECT_EQ(c.v.resultados[4].first, "Velocidad competente a cauce lleno");
    EXPECT_EQ(c.v.resultados[4].second, 1.5); // Firme, 10 m
    EXPECT_EQ(c.e.CompactSel, 1);
    EXPECT_FALSE(c.e.ErosionaM);
}

TEST(PasosSedimento, NonCohesiveFloodPlainGetsItsThreshold) {
    Cadena c;
    c.e.CohesivoP = false;
    c.Sedimento();
    EXPECT_EQ(c.Visibles(), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_EQ(c.v.resultados[5].first,
              "Velocidad de corte crítica de \n\riniciación del movimiento en la planicie");
    EXPECT_NEAR(c.v.resultados[5].second, 0.013224, 0.0000005);
}

TEST(PasosSedimento, ChannelDiameterAtTheBoundStopsWithTheDiameterMessage) {
    Cadena c;
    c.e.d50m = 0.00006;
    c.e.Ws = 9;
    c.Sedimento();
    EXPECT_TRUE(c.e.FalloCalculo);
    EXPECT_EQ(c.v.estados, (Lineas{"Diametro fuera de rango"}));
    EXPECT_TRUE(c.v.hallazgos.empty());
    EXPECT_TRUE(c.v.resultados.empty());
    EXPECT_EQ(c.e.Ws, 9); // stopped before the settling velocity
}

TEST(PasosSedimento, FloodPlainDiameterFailsButTheSettlingVelocityStillRuns) {
    Cadena c;
    c.e.CohesivoP = false;
    c.e.d50p = 0.00006;
    c.Sedimento();
    EXPECT_TRUE(c.e.FalloCalculo);
    EXPECT_EQ(c.v.estados.back(), "Diametro fuera de rango");
    EXPECT_EQ(c.v.resultados.count(5), 0u);
    EXPECT_NEAR(c.e.Ws, 0.034076, 0.0000005);
}

TEST(PasosSedimento, ShieldsBelowRangeWarnsTwiceWithANonCohesiveFloodPlain) {
    Cadena c;
    c.e.CohesivoP = false;
    c.e.d50m = 0.00007; // D* about 1.76; with a thicker fluid below 1
    c.e.d50p = 0.00007;
    IniciarRecalculo(c.e);
    CurvaDeDescarga(c.e);
    PropiedadesAgua(c.e);
    c.e.Nu = 3e-6;
    PasosSedimento(c.e, c.n, c.v);
    EXPECT_EQ(c.n.mensajes,
              (Lineas{" Argumento de curva de Shields es menor que 1", "Error en Shields",
                      " Argumento de curva de Shields es menor que 1", "Error en Shields",
                      " Argumento de curva de Shields es menor que 1"}));
}

TEST(PasosForzante, StartUpStudy) {
    Cadena c;
    c.Forzante();
    EXPECT_FALSE(c.e.FalloCalculo);
    EXPECT_EQ(c.v.hallazgos,
              (Lineas{"- Lecho vivo en cauce", "- Hay transporte en suspensión en el cauce",
                      "- No hay probabilidad de acorazamiento en el cauce",
                      "- No hay erosión de la planicie por acción de la corriente "}));
    EXPECT_EQ(c.Visibles(), (std::vector<int>{1, 2, 3, 4, 5, 6, 10}));
    EXPECT_NEAR(c.v.resultados[1].second, 15.2141, 0.00005);
    EXPECT_NEAR(c.v.resultados[2].second, 5.2141, 0.00005);
    EXPECT_NEAR(c.v.resultados[3].second, 1.33622, 0.000005);
    EXPECT_NEAR(c.v.resultados[4].second, 0.27425, 0.000005);
    EXPECT_EQ(c.v.resultados[5].first, "Velocidad crítica de \n\rarastre en el cauce");
    EXPECT_NEAR(c.v.resultados[5].second, 0.26553, 0.000005);
    EXPECT_NEAR(static_cast<double>(c.e.Qsm), 0.79940, 0.000005);
    EXPECT_EQ(c.v.resultados[6].first, "Transporte sólido total \n\ren el cauce");
    EXPECT_NEAR(c.v.resultados[6].second, 2118.40, 0.005);
    EXPECT_FALSE(c.e.SoloFondo);
    EXPECT_EQ(c.e.PasadasAcoraza, 6);
    EXPECT_EQ(c.v.resultados[10].first, "Velocidad competente en la planicie");
    EXPECT_EQ(c.v.resultados[10].second, 1.3);
    EXPECT_EQ(c.e.CompactSel, 1);
    EXPECT_EQ(c.v.estados, (Lineas{"OK", "OK"}));
}

TEST(PasosForzante, DesignArmourDiameterIs5127Microns) {
    Cadena c;
    c.Forzante();
    for (double d90 : {0.0051265, 0.0051275}) {
        c.e.d90m = d90;
        Acorazamiento(c.e, c.n, c.e.Vm, c.e.UsUm);
        EXPECT_EQ(c.e.PasadasAcoraza, 6);
        EXPECT_EQ(c.e.AcorazaM, d90 > 0.005127) << d90;
    }
}

TEST(PasosForzante, InBankFlowWithANonCohesiveFloodPlainShowsZeroCriticalVelocity) {
    Cadena c;
    c.e.CohesivoP = false;
    c.e.Qd = 10000;
    c.e.Vcp = 3;
    c.Forzante();
    EXPECT_EQ(c.v.resultados[8].first, "Velocidad crítica de \n\rarrastre en la planicie");
    EXPECT_EQ(c.v.resultados[8].second, 0);
    EXPECT_EQ(c.v.resultados.count(9), 0u);
    for (const std::string& l : c.v.hallazgos)
        EXPECT_EQ(l.find("planicie"), std::string::npos) << l;
}

TEST(PasosForzante, DepthIterationFailureStopsBeforeAnyResult) {
    Cadena c;
    c.e.Qd = 0;
    c.Forzante();
    EXPECT_TRUE(c.e.FalloCalculo);
    EXPECT_EQ(c.v.estados,
              (Lineas{"Error: Supero cantidad de iteraciones al calcular el tirante"}));
    EXPECT_TRUE(c.v.resultados.empty());
    EXPECT_TRUE(c.v.hallazgos.empty());
}

TEST(PasosForzante, ArithmeticFaultKeepsWhatWasShown) {
    Cadena c;
    c.e.Qd = -55000;
    EXPECT_THROW(c.Forzante(), FalloAritmetico);
    EXPECT_TRUE(c.v.resultados.empty());
    EXPECT_EQ(c.e.PasadasTirante, 25);
}

namespace {

// Design flow in the channel with a rough bed and coarse sand: bed load, but the
// roughness height (26 nm)^6 lies above 12 Ym, so the bed-load formula cannot be used.
void FuerteRugosidad(Cadena& c) {
    c.Sedimento();
    ASSERT_FALSE(c.e.FalloCalculo);
    c.e.nm = 0.1;
    c.e.d50m = 0.003;
    c.e.Qsm = 0.25L;
    c.v = VistaGrabada();
    c.v.motor = &c.e;
}

} // namespace

TEST(PasosForzante, BedLoadFormulaOutOfReachLeavesTheTransportEmptyAndGoesOn) {
    Cadena c;
    FuerteRugosidad(c);
    PasosForzante(c.e, c.n, c.v);
    ASSERT_TRUE(c.e.LechoVivoM);
    EXPECT_TRUE(c.e.SoloFondo);
    EXPECT_FALSE(c.e.MPMOk);
    EXPECT_FALSE(c.e.FalloCalculo);
    EXPECT_EQ(c.v.estados, (Lineas{"OK", "OK"})) << "the depths, then the armouring";
    EXPECT_EQ(c.v.resultados.count(6), 0u) << "no figure of another flow";
    EXPECT_EQ(c.v.sinValor,
              (std::map<int, std::string>{{6, "Transporte sólido total \n\ren el cauce"}}));
    EXPECT_EQ(c.e.Qsm, 0.25L) << "the transport is not written";
    ASSERT_EQ(c.v.hallazgos.size(), 4u);
    EXPECT_EQ(c.v.hallazgos[0], "- Lecho vivo en cauce");
    EXPECT_EQ(c.v.hallazgos[1], "- Sólo transporte de fondo en el cauce");
    EXPECT_TRUE(c.e.TransporteCauceMostrado && c.e.SoloFondoCauce && c.e.AcorazaCauceMostrado);
    EXPECT_EQ(c.Visibles(), (std::vector<int>{1, 2, 3, 4, 5, 10}));
}

TEST(CalculosDeBaseMotor, RepeatsTheDesignRegimeForTheCurrentDepths) {
    Cadena c;
    c.Forzante();
    c.e.ConContraccion = true;
    c.e.Be = 1000;
    const double Vm = c.e.Vm;
    const long double Qsm = c.e.Qsm;
    c.e.Vm = 0.1; // slower than critical now: clear water, transport untouched
    c.e.Qsm = 0.5L;
    c.e.rm = 0;
    CalculosDeBaseMotor(c.e, c.n);
    EXPECT_TRUE(c.e.AguasClarasM);
    EXPECT_EQ(c.e.Qsm, 0.5L);
    EXPECT_EQ(c.e.rm, 0.5);

    c.e.Vm = Vm;
    c.e.Bm = 2400; // widened channel: wider transport, new ratio
    CalculosDeBaseMotor(c.e, c.n);
    EXPECT_TRUE(c.e.LechoVivoM);
    EXPECT_NEAR(static_cast<double>(c.e.Qsm / Qsm), 1.2, 1e-12);
    EXPECT_NEAR(c.e.rm, 1000.0 / 2400, 1e-15);
    EXPECT_FALSE(c.e.FalloCalculo);
}

TEST(CalculosDeBaseMotor, FailureLeftByTheCallerSkipsTheFloodPlainButNotTheRatio) {
    Cadena c;
    c.Forzante();
    c.e.CohesivoM = true;
    c.e.ConContraccion = true;
    c.e.Be = 500;
    c.e.FalloCalculo = true;
    c.e.Vcompp = 9;
    CalculosDeBaseMotor(c.e, c.n);
    EXPECT_EQ(c.e.Vcompp, 9);
    EXPECT_EQ(c.e.Vcompm, 1.5); // Firme, 15.2 m
    EXPECT_EQ(c.e.rm, 0.25);
}

TEST(CalculosDeBaseMotor, InBankFlowRaisedAboveTheBankNeverUsesAMissingShearRatio) {
    // a new study, in-bank design flow, then scour added to the depth
    Cadena c;
    c.e.CohesivoP = false;
    c.e.Qd = 10000;
    c.Forzante();
    ASSERT_FALSE(c.e.FalloCalculo);
    ASSERT_EQ(c.e.UsUp, 0);
    c.e.Ym = c.e.dz0 + 2;
    EXPECT_NO_THROW(CalculosDeBaseMotor(c.e, c.n));
    EXPECT_EQ(c.e.Vcp, 0);
    EXPECT_FALSE(c.e.LechoVivoP);
}

TEST(CalculosDeBaseMotor, BedLoadFormulaOutOfReachStillChecksArmouringAndTheFloodPlain) {
    Cadena c;
    FuerteRugosidad(c);
    TirantesDiseno(c.e);
    ASSERT_FALSE(c.e.ErrTirante);
    c.e.ConContraccion = true;
    c.e.Be = 1000;
    c.e.Vcompp = 9;
    c.e.PasadasAcoraza = 0;
    CalculosDeBaseMotor(c.e, c.n, c.v);
    EXPECT_FALSE(c.e.FalloCalculo);
    EXPECT_FALSE(c.e.MPMOk);
    EXPECT_EQ(c.e.Qsm, 0.25L);
    EXPECT_GT(c.e.PasadasAcoraza, 0);
    EXPECT_GT(c.e.Yp, 6);
    EXPECT_EQ(c.e.Vcompp, 1.5) << "cohesive flood plain, Firme, deeper than 6 m";
    EXPECT_EQ(c.e.rm, 0.5);
    EXPECT_EQ(c.v.estados, (Lineas{"OK"}));
}

namespace {

// The findings each tab showed, as kept for the report.
struct Mostrados {
    bool transporte, soloFondo, acorazamiento, acoraza;
    bool operator==(const Mostrados&) const = default;
};

Mostrados Lleno(const EstadoMotor& e) {
    return {e.TransporteLlMostrado, e.SoloFondoLl, e.AcorazaLlMostrado, e.AcorazaLl};
}
Mostrados Cauce(const EstadoMotor& e) {
    return {e.TransporteCauceMostrado, e.SoloFondoCauce, e.AcorazaCauceMostrado, e.AcorazaCauce};
}
Mostrados Planicie(const EstadoMotor& e) {
    return {e.TransportePlanicieMostrado, e.SoloFondoPlanicie, e.AcorazaPlanicieMostrado,
            e.AcorazaPlanicie};
}

void MarcarTodo(EstadoMotor& e) {
    e.TransporteLlMostrado = e.SoloFondoLl = e.AcorazaLlMostrado = e.AcorazaLl = true;
    e.TransporteCauceMostrado = e.SoloFondoCauce = e.AcorazaCauceMostrado = e.AcorazaCauce = true;
    e.TransportePlanicieMostrado = e.SoloFondoPlanicie = true;
    e.AcorazaPlanicieMostrado = e.AcorazaPlanicie = true;
    e.ErosionaLl = e.ErosionaCauce = true;
}

} // namespace

// At start-up full bank only rolls the sand and the design flow suspends it: the
// working flag ends with the design flow's answer, the kept findings keep each tab's.
TEST(HallazgosMostrados, EachTabKeepsItsOwnFindings) {
    Cadena c;
    c.e.CohesivoP = false;
    c.e.d50p = 0.00025;
    c.e.d90p = 0.002;
    c.Forzante();
    ASSERT_FALSE(c.e.FalloCalculo);
    EXPECT_EQ(Lleno(c.e), (Mostrados{true, true, true, false}));
    EXPECT_EQ(Cauce(c.e), (Mostrados{true, false, true, false}));
    EXPECT_EQ(Planicie(c.e), (Mostrados{true, true, true, false}));
    EXPECT_EQ(c.v.hallazgos[3], "- Sólo transporte de fondo en la planicie");
    EXPECT_EQ(c.v.hallazgos[4], "- No hay probabilidad de acorazamiento en la planicie");
    // the flood plain's check came last
    EXPECT_TRUE(c.e.SoloFondo);

    // The scour driver's repetition for a deeper bed leaves them alone.
    const EstadoMotor antes = c.e;
    c.e.Ym += 3;
    CalculosDeBaseMotor(c.e, c.n);
    EXPECT_EQ(Lleno(c.e), Lleno(antes));
    EXPECT_EQ(Cauce(c.e), Cauce(antes));
    EXPECT_EQ(Planicie(c.e), Planicie(antes));
}

// A run that shows fewer lines, or stops before them, leaves no line of an earlier run.
TEST(HallazgosMostrados, EachRunStartsFromNothingShown) {
    const Mostrados nada{false, false, false, false};
    {
        SCOPED_TRACE("aguas claras");
        Cadena c;
        MarcarTodo(c.e);
        c.e.d50m = 0.02;
        c.e.d90m = 0.05;
        c.Forzante();
        ASSERT_FALSE(c.e.FalloCalculo);
        EXPECT_EQ(Lleno(c.e), nada);
        EXPECT_EQ(Cauce(c.e), nada);
        EXPECT_EQ(Planicie(c.e), nada); // a cohesive flood plain
        EXPECT_FALSE(c.e.ErosionaLl || c.e.ErosionaCauce);
    }
    {
        SCOPED_TRACE("fórmula de fondo fuera de alcance a cauce lleno");
        Cadena c;
        MarcarTodo(c.e);
        c.e.nm = 0.1;
        c.Sedimento();
        ASSERT_TRUE(c.e.FalloCalculo);
        ASSERT_FALSE(c.e.MPMOk);
        EXPECT_EQ(Lleno(c.e), nada);
    }
    {
        SCOPED_TRACE("tirante de diseño sin converger");
        Cadena c;
        MarcarTodo(c.e);
        c.e.Qd = 0;
        c.Forzante();
        ASSERT_TRUE(c.e.ErrTirante);
        EXPECT_EQ(Cauce(c.e), nada);
        EXPECT_EQ(Planicie(c.e), nada);
    }
    {
        SCOPED_TRACE("cauce cohesivo");
        Cadena c;
        c.Sedimento(); // a new study starts sandy, as at start-up
        MarcarTodo(c.e);
        c.e.CohesivoM = true;
        c.e.CompactM = 0; // Blanda: eroded at full bank (0.8 m/s at 10 m)
        c.e.Qd = 10000;   // 6.55 m at 0.76 m/s within the banks: not eroded
        c.Forzante();
        ASSERT_FALSE(c.e.FalloCalculo);
        EXPECT_EQ(Lleno(c.e), nada);
        EXPECT_EQ(Cauce(c.e), nada);
        EXPECT_TRUE(c.e.ErosionaLl);
        EXPECT_FALSE(c.e.ErosionaCauce);
        EXPECT_EQ(c.v.hallazgos[0], "- No hay erosión del cauce por acción de la corriente ");
    }
}
