#include "fuente_falsa.h"

#include "report/error_reporte.h"
#include "report/reemplazos.h"
#include "units/entero_texto.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sokav {
namespace {

using prueba::FuenteFalsa;

struct Caso {
    int id;
    std::string esperado;
};

void Comprobar(const FuenteFalsa& f, const std::vector<Caso>& casos) {
    for (const auto& c : casos)
        EXPECT_EQ(TextoDeIdentificador(c.id, f), c.esperado) << "identificador " << c.id;
}

// A sand channel and a sand flood plain, both in motion, on a straight reach with a
// contraction, piers, a confluence, bars and dunes: every value that can apply does.
FuenteFalsa GranularRecto() {
    FuenteFalsa f;
    f.NombrarFaltantes = true;
    f.Marcas = {{"rbRadio", true}, {"cContrae", true}, {"cPilas", true}, {"cConfluencia", true}};
    EstadoMotor& m = f.Estado;
    m.LechoVivoM = m.LechoVivoP = true;
    m.AcorazaP = true;
    m.ConContraccion = m.ConPilas = true;
    m.rm = 0.8;
    m.HayBarras = m.HayDunas = true;
    // Competent velocities exceeded: they must not matter for granular beds.
    m.Vm = 3, m.Vcompm = 1, m.Vp = 3, m.Vcompp = 1;
    return f;
}

// Cohesive channel and flood plain eroded by the current, a bend by grade, no structure.
// Stale live-bed flags from an earlier sand study must not bring granular values back.
FuenteFalsa CohesivoCurvo() {
    FuenteFalsa f;
    f.NombrarFaltantes = true;
    f.Marcas = {{"rbGrado", true}, {"cBSm", true}, {"cBSp", true}};
    f.Selecciones = {{"cbRg", 2}, {"cbCm", 2}, {"cbCp", 0}};
    EstadoMotor& m = f.Estado;
    m.CohesivoM = m.CohesivoP = true;
    m.LechoVivoM = m.LechoVivoP = true;
    m.AcorazaP = true;
    m.Curvo = true;
    m.Vm = 2, m.Vcompm = 1, m.Vp = 1, m.Vcompp = 0.5;
    m.rm = 0.5;
    return f;
}

TEST(Reemplazos, ValoresDeUnEstudioGranularRecto) {
    Comprobar(GranularRecto(), {{1, "<euBm>"},
                                {2, "<euBp>"},
                                {3, "<eudz0>"},
                                {4, "<euI0>"},
                                {5, "Radio de Curvatura <euRc>"},
                                {6, "<euAd>"},
                                {7, "<euThetar>"},
                                {8, "<euAng>"},
                                {9, "<eunm>"},
                                {10, "<eunp>"},
                                {11, "<euQll>"},
                                {12, "<euVll>"},
                                {13, "<euTa>"},
                                {14, "<euRho>"},
                                {15, "<euNu>"},
                                {16, "<euRhoSm>"},
                                {17, "Diametro medio <eud50m>"},
                                {18, "Diametro 90% <eud90m>"},
                                {19, "<euRhoSp>"},
                                {20, "Diametro medio <eud50p>"},
                                {21, "Diametro 90% <eud90p>"},
                                {22, "<euGama>"},
                                {23, "<euCe>"},
                                {24, "<euPhi>"},
                                {25, "<euSedResultado1>"},
                                {26, "<euSedResultado2>"},
                                {27, "<euSedResultado3>"},
                                {28, " N/A "},
                                {29, "<euSedResultado5>"},
                                {30, "<euQd>"},
                                {31, "<euForzResultado1>"},
                                {32, "<euForzResultado2>"},
                                {33, "<euForzResultado3>"},
                                {34, "<euForzResultado4>"},
                                {35, "<euForzResultado5>"},
                                {36, "<euForzResultado6>"},
                                {37, " N/A "},
                                {38, "<euForzResultado8>"},
                                {39, "<euForzResultado9>"},
                                {40, " N/A "},
                                {41, "Contrae"},
                                {42, "<euBe>"},
                                {43, "<euBs>"},
                                {44, "Pilas de Puente"},
                                {45, "<euBi>"},
                                {46, "<eurm>"},
                                {47, "<euPcm>"},
                                {48, "<euPcp>"},
                                {49, "<euDHM_g_L>"},
                                {50, "<euDHM_g_B>"},
                                {51, "<euDHM_g_Cm>"},
                                {52, "<euDHM_g_Cp>"},
                                {53, " N/A"},
                                {54, " N/A"},
                                {55, "<euDHM_c_H>"},
                                {56, " N/A"},
                                {57, "<euDHM_t_L>"},
                                {58, "<euDHM_t_R_T>"},
                                {59, "<euDHM_t_M>"},
                                {60, "<euDHM_f_A>"},
                                {61, "<euDHM_s_Y>"},
                                {62, "<euDHM_s_I>"},
                                {63, "<euDHM_s_V>"},
                                {64, "<euDHM_s_J>"},
                                {65, " N/A"},
                                {66, " N/A"},
                                {67, " N/A"},
                                {68, " N/A"},
                                {69, " N/A"},
                                {70, "<euDHM_c_A>"},
                                {71, "<euDHM_c_L>"},
                                {72, "<euDHM_c_D>"},
                                {73, "<euDHM_c_B>"},
                                {74, "<euDHM_c_C>"},
                                {75, "<euDB_S>"}});
}

TEST(Reemplazos, ValoresDeUnEstudioCohesivoCurvo) {
    Comprobar(CohesivoCurvo(), {{5, "Grado de Curvatura Codo"},
                                {6, "<euAd>"},
                                {17, "Compactación Dura"},
                                {18, " "},
                                {20, "Compactación Blanda"},
                                {21, " "},
                                {25, " N/A "},
                                {26, " N/A "},
                                {27, " N/A "},
                                {28, "<euSedResultado4>"},
                                {29, " N/A "},
                                {35, " N/A "},
                                {36, " N/A "},
                                {37, "<euForzResultado7>"},
                                {38, " N/A "},
                                {39, " N/A "},
                                {40, "<euForzResultado10>"},
                                {41, "No Contrae"},
                                {42, " "},
                                {43, " N/A"},
                                {44, "No hay pilas de Puente"},
                                {45, " N/A"},
                                {46, " N/A"},
                                {47, "<euPcm>"},
                                {48, " N/A"},
                                {49, " N/A"},
                                {50, " N/A"},
                                {51, " N/A"},
                                {52, " N/A"},
                                {53, "<euDHM_g_Tm>"},
                                {54, "<euDHM_g_Tp>"},
                                {55, " N/A"},
                                {56, " N/A"},
                                {57, " N/A"},
                                {58, " N/A"},
                                {59, " N/A"},
                                {60, " N/A"},
                                {61, "<euDHM_s_Y>"},
                                {62, " N/A"},
                                {63, " N/A"},
                                {64, " N/A"},
                                {65, "<euDB_B>"},
                                {66, "<euDB_H>"},
                                {67, "<euDB_N>"},
                                {68, "<euDB_K>"},
                                {69, " N/A"},
                                {70, " N/A"},
                                {71, " N/A"},
                                {72, " N/A"},
                                {73, " N/A"},
                                {74, " N/A"},
                                {75, " N/A"}});
}

TEST(Reemplazos, ComparacionesEstrictasYCasillasDeLaEstructura) {
    FuenteFalsa f = CohesivoCurvo();
    f.Marcas["cContrae"] = true;
    Comprobar(f, {{56, "<euDHM_c_T>"}, {42, "<euBe>"}, {46, "<eurm>"}});

    // Equal velocities are not "above" the competent velocity.
    f.Estado.Vm = f.Estado.Vcompm;
    f.Estado.Vp = f.Estado.Vcompp;
    Comprobar(f, {{53, " N/A"}, {54, " N/A"}, {56, " N/A"}});

    // A contraction ratio of exactly 1 does not contract locally.
    FuenteFalsa g = GranularRecto();
    g.Estado.rm = 1;
    Comprobar(g, {{70, " N/A"}, {71, " N/A"}, {72, " N/A"}, {73, "<euDHM_c_B>"}});
    // The design-flow live-bed rows of a granular channel follow LechoVivoM; the
    // full-bank transport follows the full-bank regime.
    g.Estado.LechoVivoM = false;
    Comprobar(g, {{27, "<euSedResultado3>"},
                  {36, " N/A "},
                  {49, " N/A"},
                  {55, " N/A"},
                  {25, "<euSedResultado1>"}});
    g.Estado.AguasClarasLl = true;
    Comprobar(g, {{27, " N/A "}});
    g.Estado.AguasClarasLl = false;
    g.Estado.Curvo = true;
    Comprobar(g, {{69, " N/A"}, {65, "<euDB_B>"}});
    g.Estado.LechoVivoM = true;
    g.Estado.RichardsonCalculado = true;
    Comprobar(g, {{69, "<euDB_R>"}});
}

// A design flow beyond the bed-load formula has a moving bed but no transport figure:
// its field is empty, and the report says not applicable rather than 0.
TEST(Reemplazos, UnTransporteSinValorNoSeInformaComoCero) {
    FuenteFalsa f = GranularRecto();
    Comprobar(f, {{36, "<euForzResultado6>"}, {39, "<euForzResultado9>"}});
    f.SinValores = {"euForzResultado6", "euForzResultado9"};
    Comprobar(f, {{36, " N/A "}, {39, " N/A "}, {35, "<euForzResultado5>"}});
}

TEST(Reemplazos, DescripcionesDeCurvaYMaterial) {
    FuenteFalsa f;
    f.NombrarFaltantes = true;
    // "Sin" wins over any stale bend data.
    f.Marcas = {{"rbSin", true}, {"rbRadio", true}};
    EXPECT_EQ(TextoDeIdentificador(5, f), "N/A");
    EXPECT_EQ(TextoDeIdentificador(6, f), "N/A");

    // A grade with no item selected adds nothing after the caption.
    f.Marcas = {{"rbGrado", true}};
    EXPECT_EQ(DescripcionCurva(1, f), "Grado de Curvatura ");
    f.Selecciones["cbRg"] = 1;
    EXPECT_EQ(DescripcionCurva(1, f), "Grado de Curvatura Severa");
    f.Selecciones["cbRg"] = 0;
    EXPECT_EQ(DescripcionCurva(1, f), "Grado de Curvatura Moderada");
    EXPECT_EQ(DescripcionCurva(2, f), "<euAd>");

    f.Marcas = {{"cBSm", true}, {"cBSp", true}};
    EXPECT_EQ(DescripcionMaterialCauce(1, f), "Compactación ");
    f.Selecciones["cbCm"] = 1;
    f.Selecciones["cbCp"] = 1;
    EXPECT_EQ(DescripcionMaterialCauce(1, f), "Compactación Firme");
    EXPECT_EQ(DescripcionMaterialPlanicie(1, f), "Compactación Firme");
    EXPECT_EQ(DescripcionMaterialPlanicie(2, f), " ");

    // The description follows the box, not the engine flag.
    f.Marcas = {};
    f.Estado.CohesivoM = true;
    EXPECT_EQ(DescripcionMaterialCauce(2, f), "Diametro 90% <eud90m>");
}

TEST(Reemplazos, NumerosSinReemplazoDanUnBlanco) {
    const FuenteFalsa f = GranularRecto();
    for (int n : {0, 76, 80, 99, 119, 1000, -1, -100, INT_MAX, INT_MIN})
        EXPECT_EQ(TextoDeIdentificador(n, f), " ") << n;
}

struct CasoHallazgo {
    int id;
    std::function<void(EstadoMotor&)> estado;
    std::string texto;
};

TEST(Reemplazos, Hallazgos) {
    const auto granular = [](EstadoMotor&) {};
    const std::vector<CasoHallazgo> casos = {
        {100, [](EstadoMotor& m) { m.AguasClarasLl = true; }, "- Aguas claras a cauce lleno\\par"},
        {100, granular, "- Lecho vivo a cauce lleno\\par"},
        {100, [](EstadoMotor& m) { m.CohesivoM = true; }, ""},
        // The transport and armouring rows repeat what their tab showed; the working
        // flags, rewritten by every later evaluation, do not count.
        {101, [](EstadoMotor& m) { m.TransporteLlMostrado = m.SoloFondoLl = true; },
         "- Sólo transporte de fondo a cauce lleno\\par"},
        {101, [](EstadoMotor& m) { m.TransporteLlMostrado = true; },
         "- Hay transporte en suspensión a cauce lleno\\par"},
        // A bed at rest at full bank has no transport line.
        {101, granular, ""},
        {101, [](EstadoMotor& m) { m.LechoVivoM = m.SoloFondo = true; }, ""},
        {101, [](EstadoMotor& m) { m.CohesivoM = m.TransporteLlMostrado = true; }, ""},
        {102, [](EstadoMotor& m) { m.TransporteLlMostrado = m.SoloFondoLl = true; },
         "- Sólo transporte de fondo a cauce lleno\\par"},
        {102, [](EstadoMotor& m) { m.TransporteLlMostrado = true; },
         "- Hay transporte en suspensión a cauce lleno\\par"},
        {102, [](EstadoMotor& m) { m.LechoVivoM = true; }, ""},
        {103, [](EstadoMotor& m) { m.AcorazaLlMostrado = m.AcorazaLl = true; },
         "- Hay probabilidad de acorazamiento a cauce lleno\\par"},
        {103, [](EstadoMotor& m) { m.AcorazaLlMostrado = true; },
         "- No hay probabilidad de acorazamiento a cauce lleno\\par"},
        {103, [](EstadoMotor& m) { m.LechoVivoM = m.AcorazaM = true; }, ""},
        {103, [](EstadoMotor& m) { m.CohesivoM = m.AcorazaLlMostrado = true; }, ""},
        {104, [](EstadoMotor& m) { m.CohesivoM = m.ErosionaLl = true; },
         "- Hay erosión del cauce por acción de la corriente\\par"},
        {104, [](EstadoMotor& m) { m.CohesivoM = true; },
         "- No hay erosión del cauce por acción de la corriente\\par"},
        // The design flow's erosion is row 108's.
        {104, [](EstadoMotor& m) { m.CohesivoM = m.ErosionaM = m.ErosionaCauce = true; },
         "- No hay erosión del cauce por acción de la corriente\\par"},
        {104, [](EstadoMotor& m) { m.ErosionaLl = true; }, ""},
        {105, [](EstadoMotor& m) { m.AguasClarasM = true; }, "- Aguas claras en cauce\\par"},
        {105, granular, "- Lecho vivo en cauce\\par"},
        {105, [](EstadoMotor& m) { m.CohesivoM = true; }, ""},
        {106, [](EstadoMotor& m) { m.TransporteCauceMostrado = m.SoloFondoCauce = true; },
         "- Sólo transporte de fondo en el cauce\\par"},
        {106, [](EstadoMotor& m) { m.TransporteCauceMostrado = true; },
         "- Hay transporte en suspensión en el cauce\\par"},
        {106, granular, ""},
        {106, [](EstadoMotor& m) { m.LechoVivoM = m.SoloFondoLl = m.SoloFondoPlanicie = true; },
         ""},
        {107, [](EstadoMotor& m) { m.AcorazaCauceMostrado = m.AcorazaCauce = true; },
         "- Hay probabilidad de acorazamiento en el cauce\\par"},
        {107, [](EstadoMotor& m) { m.AcorazaCauceMostrado = true; },
         "- No hay probabilidad de acorazamiento en el cauce\\par"},
        // The flood plain's check comes after the channel's and ends in AcorazaM.
        {107,
         [](EstadoMotor& m) {
             m.AcorazaCauceMostrado = m.LechoVivoM = true;
             m.AcorazaM = m.AcorazaPlanicie = true;
         },
         "- No hay probabilidad de acorazamiento en el cauce\\par"},
        {107, [](EstadoMotor& m) { m.CohesivoM = m.AcorazaCauceMostrado = true; }, ""},
        {108, [](EstadoMotor& m) { m.CohesivoM = m.ErosionaCauce = true; },
         "- Hay erosión del cauce por acción de la corriente\\par"},
        {108, [](EstadoMotor& m) { m.CohesivoM = true; },
         "- No hay erosión del cauce por acción de la corriente\\par"},
        // The full-bank erosion is row 104's, and a deepened bed's is not the tab's.
        {108, [](EstadoMotor& m) { m.CohesivoM = m.ErosionaLl = m.ErosionaM = true; },
         "- No hay erosión del cauce por acción de la corriente\\par"},
        {108, [](EstadoMotor& m) { m.ErosionaCauce = true; }, ""},
        {109, [](EstadoMotor& m) { m.TransportePlanicieMostrado = m.SoloFondoPlanicie = true; },
         "- Sólo transporte de fondo en la planicie\\par"},
        {109, [](EstadoMotor& m) { m.TransportePlanicieMostrado = true; },
         "- Hay transporte en suspensión en la planicie\\par"},
        {109, granular, ""},
        {109, [](EstadoMotor& m) { m.LechoVivoP = m.SoloFondo = true; }, ""},
        {109, [](EstadoMotor& m) { m.CohesivoP = m.TransportePlanicieMostrado = true; }, ""},
        {110, [](EstadoMotor& m) { m.AcorazaPlanicieMostrado = m.AcorazaPlanicie = true; },
         "- Hay probabilidad de acorazamiento en la planicie\\par"},
        {110, [](EstadoMotor& m) { m.AcorazaPlanicieMostrado = true; },
         "- No hay probabilidad de acorazamiento en la planicie\\par"},
        // The generalized scour's armouring of the flood plain is row 113's.
        {110, [](EstadoMotor& m) { m.AcorazaPlanicieMostrado = m.AcorazaP = true; },
         "- No hay probabilidad de acorazamiento en la planicie\\par"},
        {110, [](EstadoMotor& m) { m.LechoVivoP = m.AcorazaP = true; }, ""},
        {110, [](EstadoMotor& m) { m.CohesivoP = m.AcorazaPlanicieMostrado = true; }, ""},
        {111, [](EstadoMotor& m) { m.CohesivoP = m.ErosionaP = true; },
         "- Hay erosión de la planicie por acción de la corriente\\par"},
        {111, [](EstadoMotor& m) { m.CohesivoP = true; },
         "- No hay erosión de la planicie por acción de la corriente\\par"},
        {111, [](EstadoMotor& m) { m.ErosionaP = true; }, ""},
        {112, [](EstadoMotor& m) { m.AcorazaGeneralizadaM = true; },
         "- Hay acorazamiento en el cauce\\par"},
        {112, granular, "- No hay acorazamiento en el cauce\\par"},
        // Accumulation re-runs the design-flow armouring into AcorazaM after the tab.
        {112, [](EstadoMotor& m) { m.AcorazaM = true; }, "- No hay acorazamiento en el cauce\\par"},
        {112, [](EstadoMotor& m) { m.CohesivoM = m.AcorazaGeneralizadaM = true; }, ""},
        {113, [](EstadoMotor& m) { m.AcorazaP = true; }, "- Hay acorazamiento en la planicie\\par"},
        {113, granular, "- No hay acorazamiento en la planicie\\par"},
        {113, [](EstadoMotor& m) { m.CohesivoP = true; }, ""},
        {114, [](EstadoMotor& m) { m.HayBarras = true; }, "- Hay barras en el cauce\\par"},
        {114, [](EstadoMotor& m) { m.HayDunas = true; }, ""},
        {115, [](EstadoMotor& m) { m.HayDunas = true; }, "- Hay dunas en el cauce\\par"},
        {115, [](EstadoMotor& m) { m.HayBarras = true; }, ""},
        {116, [](EstadoMotor& m) { m.AvanceMeandro = true; },
         "- Hay erosión lateral por avance de meandro\\par"},
        {116, granular, "- Hay erosión lateral en cauce recto\\par"},
    };
    for (const auto& c : casos) {
        FuenteFalsa f;
        c.estado(f.Estado);
        EXPECT_EQ(TextoDeIdentificador(c.id, f), c.texto) << "hallazgo " << c.id;
    }
}

struct CasoIdentificador {
    std::string identificador;
    std::string resultado; // the replacement, or the message when `error`
    bool error = false;
};

TEST(Reemplazos, IdentificadoresYSusErrores) {
    const std::string aserto =
        "Identificador de reporte [$--] no válido (fuentes\\Main, line 1900)";
    const std::vector<CasoIdentificador> casos = {
        {"$1", "<euBm>"},
        {"$001", "<euBm>"},
        {"$ 7", "<euThetar>"},
        {"$   +9", "<eunm>"},
        {"$$A", "<eunp>"},       // hexadecimal 10
        {"$-$1", " "},           // negative
        {"$$FFFFFFFF", " "},     // all 32 bits: -1
        {"$00000000001", " "},   // only ten characters count: 0
        {"$1234567890123", " "}, // 1234567890
        {"$0000000012xyz", "<euVll>"},
        {"$2147483647", " "},
        {"$-2147483648", " "},
        {"$2147483648", "'2147483648' is not a valid integer value", true},
        {"$9999999999", "'9999999999' is not a valid integer value", true},
        {"$$100000000", "'$100000000' is not a valid integer value", true},
        {"$1a", "'1a' is not a valid integer value", true},
        {"$", "'' is not a valid integer value", true},
        {"$ ", "' ' is not a valid integer value", true},
        {"$-", "'-' is not a valid integer value", true},
        {"$$", "'$' is not a valid integer value", true},
        {"$1 ", "'1 ' is not a valid integer value", true},
        {"$1.0", "'1.0' is not a valid integer value", true},
        {"$0x10", "'0x10' is not a valid integer value", true},
        {"$1\r\n", "'1\r\n' is not a valid integer value", true},
        {"$\xF3", "'ó' is not a valid integer value", true},
        {"#1", aserto, true},
        {"&1", aserto, true},
        {"", aserto, true},
        {"x", aserto, true},
        {" $1", aserto, true},
    };
    const FuenteFalsa f = GranularRecto();
    for (const auto& c : casos) {
        if (c.error) {
            try {
                ReemplazarIdentificador(c.identificador, f);
                ADD_FAILURE() << "sin error: [" << c.identificador << "]";
            } catch (const ErrorReporte& e) {
                EXPECT_EQ(e.what(), c.resultado) << c.identificador;
            }
        } else {
            EXPECT_EQ(ReemplazarIdentificador(c.identificador, f), c.resultado) << c.identificador;
        }
    }
}

TEST(EnteroDeTexto, Valores) {
    EXPECT_EQ(EnteroDeTexto("0"), 0);
    EXPECT_EQ(EnteroDeTexto("-0"), 0);
    EXPECT_EQ(EnteroDeTexto("  42"), 42);
    EXPECT_EQ(EnteroDeTexto("$7fffffff"), INT_MAX);
    EXPECT_EQ(EnteroDeTexto("$80000000"), INT_MIN);
    EXPECT_EQ(EnteroDeTexto("-$10"), -16);
    EXPECT_EQ(EnteroDeTexto("000000000000000000000000000007"), 7);
    EXPECT_EQ(EnteroDeTexto("-2147483649"), std::nullopt);
    EXPECT_EQ(EnteroDeTexto("99999999999999999999999999"), std::nullopt);
    EXPECT_EQ(EnteroDeTexto("+-1"), std::nullopt);
    EXPECT_EQ(EnteroDeTexto(std::string("1\0", 2)), std::nullopt);
}

} // namespace
} // namespace sokav
