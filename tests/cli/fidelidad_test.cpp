// What sokav-calc prints must be what the window would show after the same gestures:
// a tab shown again is computed again, a design flow beyond the bed-load formula still
// gets its findings and its scour, and a field is read-only or not when it is typed in.

#include "ejecutar.h"
#include "lector_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace sokav {
namespace {

namespace fs = std::filesystem;
using prueba::Calc;
using prueba::LeerArchivo;
using prueba::LeerJson;
using Args = std::vector<std::string>;

Args Mas(Args a, const Args& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The first line where two printed snapshots differ, for a readable failure.
std::string PrimeraDiferencia(const std::string& a, const std::string& b) {
    size_t ia = 0, ib = 0;
    for (int linea = 1;; ++linea) {
        const size_t fa = a.find('\n', ia), fb = b.find('\n', ib);
        const std::string la = a.substr(ia, fa - ia), lb = b.substr(ib, fb - ib);
        if (la != lb || fa == std::string::npos || fb == std::string::npos)
            return "line " + std::to_string(linea) + ": '" + la + "' vs '" + lb + "'";
        ia = fa + 1;
        ib = fb + 1;
    }
}

std::string Temporal(const std::string& nombre) {
    return (fs::temp_directory_path() /
            ("sokav_fidelidad_" + std::to_string(::getpid()) + "_" + nombre))
        .string();
}

// The Geometría inputs have no change handler, so only showing a tab brings them in:
// showing the tab that is already active must compute it again.
TEST(TabShownAgain, RunsItsShowHandlerAsIfTheTabHadJustBeenOpened) {
    struct Caso {
        const char* pestana;
        Args gestos;
    };
    const Caso casos[] = {
        {"Disipacion", {"-a", "escribir=euBm:500"}},
        {"Forzante", {"-a", "escribir=euBm:500", "-a", "escribir=eunm:0.03"}},
        {"Erosion", {"-a", "escribir=euBm:500"}},
        {"TabSheet3", {"-a", "marcar=cContrae", "-a", "escribir=euI0:5"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.pestana);
        const Args final = {"--pestana", c.pestana, "--json"};
        const auto antes =
            Calc(Mas(Mas({"-a", std::string("mostrar=") + c.pestana}, c.gestos), final));
        const auto directo = Calc(Mas(c.gestos, final));
        ASSERT_EQ(antes.estado, 0) << antes.err;
        ASSERT_EQ(directo.estado, 0) << directo.err;
        EXPECT_TRUE(antes.out == directo.out) << PrimeraDiferencia(antes.out, directo.out);
    }
}

TEST(TabShownAgain, TheIssuesExampleGetsTheNarrowChannelsScour) {
    const auto r = Calc(
        {"-a", "mostrar=Erosion", "-a", "escribir=euBm:500", "--pestana", "Erosion", "--json"});
    ASSERT_EQ(r.estado, 0) << r.err;
    const auto m = LeerJson(r.out)["motor"];
    EXPECT_EQ(m["Bm"].Num(), 500);
    EXPECT_NEAR(m["Ym"].Num(), 19.627, 0.0005);
    EXPECT_EQ(m["DHM_g_L"].Num(), 0);
}

TEST(TabShownAgain, AShowActionRunsTheHandlerOfTheActiveTab) {
    const auto r = Calc({"-a", "mostrar=Disipacion", "-a", "escribir=euBm:500", "-a",
                         "mostrar=Disipacion", "--pestana", "Geometria", "--json"});
    ASSERT_EQ(r.estado, 0) << r.err;
    const auto j = LeerJson(r.out);
    EXPECT_EQ(j["motor"]["Bm"].Num(), 500);
    // the field shows three digits of the full-bank discharge of the narrow channel
    EXPECT_NEAR(j["controles"]["euQll"]["valor"].Num(), j["motor"]["QCurva"][25].Num(), 10);
    EXPECT_LT(j["motor"]["QCurva"][25].Num(), 10000);
}

TEST(TabShownAgain, TheReportIsFilledAgainForTheFinalTab) {
    const std::string antes = Temporal("antes.rtf"), directo = Temporal("directo.rtf");
    const Args gestos = {"-a", "escribir=euBm:500", "-a", "escribir=euQd:30000"};
    auto r = Calc(Mas(Mas({"-a", "mostrar=TabSheet5"}, gestos), {"--reporte", antes}));
    ASSERT_EQ(r.estado, 0) << r.err;
    r = Calc(Mas(gestos, {"--reporte", directo}));
    ASSERT_EQ(r.estado, 0) << r.err;
    const std::string rtf = LeerArchivo(antes);
    EXPECT_NE(rtf.find("30000"), std::string::npos);
    EXPECT_TRUE(rtf == LeerArchivo(directo));
    fs::remove(antes);
    fs::remove(directo);
}

// A steep gravel-bed stream with a very rough channel: at the design flow the gravel
// rolls, but the roughness height that Manning's 0.106 stands for, (26 nm)^6 = 438 m,
// is above twelve depths, so the ripple factor of the bed-load formula is not positive.
const Args Torrente = {"-a", "escribir=euBm:34",     "-a", "escribir=euBp:0.154",
                       "-a", "escribir=eudz0:1.82",  "-a", "escribir=euI0:44.6",
                       "-a", "escribir=eud50m:13.7", "-a", "escribir=eud90m:27.4",
                       "-a", "escribir=eunm:0.106",  "-a", "escribir=euQd:530"};

TEST(DesignFlowBeyondBedLoadFormula, FindingsGoOnAndTheTransportFieldIsEmpty) {
    // The start-up study shows a design-flow transport first: it must not stay shown.
    const auto r =
        Calc(Mas(Mas({"-a", "mostrar=Forzante"}, Torrente), {"--pestana", "Forzante", "--json"}));
    ASSERT_EQ(r.estado, 0) << r.err;
    const auto j = LeerJson(r.out);
    EXPECT_EQ(j["panel"]["texto"].Txt(), "OK");
    EXPECT_FALSE(j["panel"]["rojo"].Log());
    const auto& m = j["motor"];
    EXPECT_FALSE(m["FalloCalculo"].Log());
    EXPECT_TRUE(m["LechoVivoM"].Log());
    EXPECT_FALSE(m["MPMOk"].Log()) << "the formula does not apply to this flow";

    std::vector<std::string> lineas;
    for (const auto& l : j["controles"]["MsgsF"]["lineas"].Lis())
        lineas.push_back(l.Txt());
    EXPECT_EQ(lineas, (std::vector<std::string>{
                          "- Lecho vivo en cauce", "- Sólo transporte de fondo en el cauce",
                          "- Hay probabilidad de acorazamiento en el cauce",
                          "- No hay erosión de la planicie por acción de la corriente "}));

    const auto& q = j["controles"]["euForzResultado6"];
    EXPECT_TRUE(q["visible"].Log());
    EXPECT_EQ(q["titulo"].Txt(), "Transporte sólido total \n\ren el cauce");
    EXPECT_EQ(q["texto"].Txt(), "") << "not 0, not the start-up study's 2118.40";
    for (int i : {1, 2, 3, 4, 5, 10})
        EXPECT_TRUE(j["controles"]["euForzResultado" + std::to_string(i)]["visible"].Log()) << i;
}

TEST(DesignFlowBeyondBedLoadFormula, TheSummarySaysTheTransportHasNoValue) {
    const auto r = Calc(Mas(Torrente, {"--pestana", "Forzante"}));
    ASSERT_EQ(r.estado, 0) << r.err;
    EXPECT_NE(r.out.find("\n  Transporte sólido total en el cauce: sin valor\n"), std::string::npos)
        << r.out;
}

TEST(DesignFlowBeyondBedLoadFormula, TheScourIsEvaluated) {
    const auto r = Calc(Mas(Torrente, {"--pestana", "Erosion", "--json"}));
    ASSERT_EQ(r.estado, 0) << r.err;
    const auto j = LeerJson(r.out);
    EXPECT_EQ(j["panel"]["texto"].Txt(), "OK");
    const auto& m = j["motor"];
    EXPECT_FALSE(m["FalloCalculo"].Log());
    // Worked by hand: Lacey 0.47 (q B / fL)^0.33333 = 1.1364 m, below the 5.3306 m design
    // depth, so no scour; the moving grain 23.6 mm is finer than d90 27.4 mm, so the
    // Lischtvan & Lebediev field holds the armour-limited scour Da (1 / ((1 - n) Pc) - 1)
    // with Da = 17 h S / Δ = 24.41 mm and n = 0.3259.
    EXPECT_NEAR(m["Ym"].Num(), 5.3306, 0.0001);
    EXPECT_NEAR(m["Ys_g_L"].Num(), 1.1364, 0.0001);
    EXPECT_EQ(m["DHM_g_L"].Num(), 0);
    EXPECT_NEAR(m["DHM_g_Cm"].Num(), 0.4929, 0.0001);
    EXPECT_EQ(j["controles"]["MsgsEG"]["lineas"][0].Txt(), "Hay acorazamiento en el cauce");
    EXPECT_EQ(j["controles"]["lbValorGraficoG"]["entradas"].Lis().size(), 3u);
}

// Whether a field can be typed in is decided when the gesture is made: ticking
// "Editar" first, or loading a study that ticks it, opens density and viscosity.
TEST(ReadOnlyAtTheGesture, DensityAndViscosityCanBeTypedOnceEditable) {
    const std::string estudio = Temporal("editable.skv");
    auto r = Calc({"-a", "marcar=cEditRhoNu", "-a", "grabar=" + estudio, "--pestana", "Geometria"});
    ASSERT_EQ(r.estado, 0) << r.err;

    const Args teclear = {"-a",        "escribir=euRho:1020", "-a",    "escribir=euNu:1.2e-6",
                          "--pestana", "Sedimento",           "--json"};
    for (const Args& inicio : {Args{"-a", "marcar=cEditRhoNu"}, Args{estudio}}) {
        SCOPED_TRACE(inicio.back());
        r = Calc(Mas(inicio, teclear));
        ASSERT_EQ(r.estado, 0) << r.err;
        const auto m = LeerJson(r.out)["motor"];
        EXPECT_EQ(m["Rho"].Num(), 1020);
        EXPECT_EQ(m["Nu"].Num(), 1.2e-6);
    }
    fs::remove(estudio);

    // Typed before the tick, the field is still read-only: a usage error, nothing printed.
    r = Calc({"-a", "escribir=euRho:1020", "-a", "marcar=cEditRhoNu"});
    EXPECT_EQ(r.estado, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("solo lectura"), std::string::npos) << r.err;
}

} // namespace
} // namespace sokav
