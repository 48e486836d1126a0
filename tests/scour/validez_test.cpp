// Validity notes: for each method with a stated range, a study inside it gets no note
// and one outside it gets the note with the study's value; the plausibility notes fire
// on a result that contradicts its tab's finding; the HEC-18 pier comparison stands
// beside every CSU result.

#include "engine/erosion.h"
#include "engine/validez.h"
#include "scour/fixtura_erosion.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace sokav;
using prueba::TramoDeDiseno;

namespace {

// A 300 m wide channel, 5 m deep, within its banks (dz0 = 10 m): inside every bend range.
EstadoMotor CurvaModerada() {
    EstadoMotor e = TramoDeDiseno();
    e.Curvo = true;
    e.Bm = 300;
    e.Ym = 5;
    e.Rc = 1500;
    return e;
}

EstadoMotor Confluencia(double d50, double angulo) {
    EstadoMotor e = TramoDeDiseno();
    e.ConConfluencia = true;
    e.d50m = d50;
    e.Thetar = angulo;
    ErosionConfluencia(e);
    return e;
}

// A deep flow on a narrow, nearly uniform bed pier: CSU well above 3 pier widths.
EstadoMotor PilaEstrecha() {
    EstadoMotor e = TramoDeDiseno();
    e.ConPilas = true;
    e.Ym = 100;
    e.Bi = 1;
    e.d90m = 1.5 * e.d50m;
    e.Vm = std::sqrt(9.8 * 100);
    return e;
}

struct Caso {
    const char* nombre;
    std::function<EstadoMotor()> estudio;
    FamiliaErosion familia;
    const char* control;
    const char* metodo;
    const char* extracto; // what the note must say; null: no note
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << c.nombre;
}

// The notes of one method on one field, without the HEC-18 comparison that every CSU
// result carries.
std::vector<NotaValidez> NotasDe(const EstadoMotor& e, const Caso& c) {
    std::vector<NotaValidez> r;
    for (const NotaValidez& n : NotasDeValidez(e, c.familia))
        if (n.control == c.control && n.metodo == c.metodo &&
            n.texto.rfind("Comparación", 0) == std::string::npos)
            r.push_back(n);
    return r;
}

class DentroYFuera : public ::testing::TestWithParam<Caso> {};

TEST_P(DentroYFuera, NotaSoloFueraDelRango) {
    const Caso& c = GetParam();
    const EstadoMotor e = c.estudio();
    const auto notas = NotasDe(e, c);
    if (!c.extracto) {
        EXPECT_TRUE(notas.empty()) << notas.front().texto;
        return;
    }
    ASSERT_EQ(notas.size(), 1u);
    EXPECT_NE(notas[0].texto.find(c.extracto), std::string::npos) << notas[0].texto;
    EXPECT_FALSE(notas[0].fuente.empty());
}

const Caso kCasos[] = {
    // Regime and bend equations rest on flows up to bank full (HEC-RAS, after Maynord):
    // the start-up reach runs 5.2 m over 10 m banks.
    {"LaceyEnCauce",
     [] {
         EstadoMotor e = TramoDeDiseno();
         e.dz0 = 20;
         return e;
     },
     FamiliaErosion::Generalizada, "euDHM_g_L", "Lacey", nullptr},
    {"LaceyDesbordado", TramoDeDiseno, FamiliaErosion::Generalizada, "euDHM_g_L", "Lacey",
     "del cauce) del estudio = 34.271 %"},
    {"BlenchDesbordado", TramoDeDiseno, FamiliaErosion::Generalizada, "euDHM_g_B", "Blench",
     "= 34.271 %, fuera del intervalo que da la fuente (hasta 20 %)"},
    {"BlenchLechoCohesivoNoSeJuzga",
     [] {
         EstadoMotor e = TramoDeDiseno();
         e.CohesivoM = true;
         return e;
     },
     FamiliaErosion::Generalizada, "euDHM_g_B", "Blench", nullptr},
    {"LaceyTalwegDesbordado", TramoDeDiseno, FamiliaErosion::Talweg, "euDHM_t_L",
     "Lacey (talweg o curvatura)", "= 34.271 %"},
    // Maynord (1996): 1.5 <= Rc/B <= 10, 20 <= B/Y <= 125, over-bank depth under 20 %.
    {"MaynordDentro", CurvaModerada, FamiliaErosion::Talweg, "euDHM_t_M", "Maynord", nullptr},
    {"MaynordCurvaCerrada",
     [] {
         EstadoMotor e = CurvaModerada();
         e.Rc = 300;
         return e;
     },
     FamiliaErosion::Talweg, "euDHM_t_M", "Maynord", "Rc/B del estudio = 1,"},
    {"MaynordCurvaAbierta",
     [] {
         EstadoMotor e = CurvaModerada();
         e.Rc = 3600;
         return e;
     },
     FamiliaErosion::Talweg, "euDHM_t_M", "Maynord", "Rc/B del estudio = 12,"},
    {"MaynordCauceAncho",
     [] {
         EstadoMotor e = CurvaModerada();
         e.Ym = 2;
         return e;
     },
     FamiliaErosion::Talweg, "euDHM_t_M", "Maynord", "B/Y del estudio = 150,"},
    {"MaynordDesborde",
     [] {
         EstadoMotor e = CurvaModerada();
         e.dz0 = 4;
         e.Ym = 5.4;
         return e;
     },
     FamiliaErosion::Talweg, "euDHM_t_M", "Maynord", "= 25.926 %"},
    {"MaynordCurvaPorGradoNoSeJuzga",
     [] {
         EstadoMotor e = CurvaModerada();
         e.Rc = 0;
         return e;
     },
     FamiliaErosion::Talweg, "euDHM_t_M", "Maynord", nullptr},
    // Thorne: ln(Rc/B - 2) exists only above 2.
    {"ThorneDentro", CurvaModerada, FamiliaErosion::Talweg, "euDHM_t_R_T", "Thorne", nullptr},
    {"ThorneDesbordado",
     [] {
         EstadoMotor e = CurvaModerada();
         e.dz0 = 3.9;
         return e;
     },
     FamiliaErosion::Talweg, "euDHM_t_R_T", "Thorne", "= 22 %"},
    {"ThorneEnElLimite",
     [] {
         EstadoMotor e = CurvaModerada();
         e.dz0 = 4; // exactly 20 %
         return e;
     },
     FamiliaErosion::Talweg, "euDHM_t_R_T", "Thorne", nullptr},
    {"ThorneEnDos",
     [] {
         EstadoMotor e = CurvaModerada();
         e.Rc = 600;
         return e;
     },
     FamiliaErosion::Talweg, "euDHM_t_R_T", "Thorne", "Rc/B del estudio = 2, fuera"},
    // Ashmore & Parker (1983): coarse braided streams, scour hole up to six depths.
    {"AshmoreGrava", [] { return Confluencia(0.003, 45); }, FamiliaErosion::Confluencia,
     "euDHM_f_A", "Ashmore y Parker", nullptr},
    {"AshmoreArena", [] { return Confluencia(0.0005, 45); }, FamiliaErosion::Confluencia,
     "euDHM_f_A", "Ashmore y Parker", "d50 del estudio = 0.5 mm"},
    {"AshmoreAnguloGrande", [] { return Confluencia(0.003, 150); }, FamiliaErosion::Confluencia,
     "euDHM_f_A", "Ashmore y Parker", "Ys/Y del estudio = 6.89,"},
    {"KlaassenArenaFinaSinRango", [] { return Confluencia(0.00025, 45); },
     FamiliaErosion::Confluencia, "euDHM_f_A", "Ashmore y Parker", nullptr},
    // Melville (1992): local scour at an abutment up to 10 flow depths.
    {"DietzPlausible",
     [] {
         EstadoMotor e = TramoDeDiseno();
         e.ConContraccion = true;
         e.rm = 0.95;
         e.Vcm = 1.0;
         ErosionLocal(e);
         return e;
     },
     FamiliaErosion::Local, "euDHM_c_D", "Dietz", nullptr},
    {"DietzInverosimil",
     [] {
         EstadoMotor e = TramoDeDiseno();
         e.ConContraccion = true;
         ErosionLocal(e); // 425 m in 15.2 m of water
         return e;
     },
     FamiliaErosion::Local, "euDHM_c_D", "Dietz", "ys/Y del estudio = 27.936,"},
    {"LiuPlausible",
     [] {
         EstadoMotor e = TramoDeDiseno();
         e.ConContraccion = true;
         ErosionLocal(e);
         return e;
     },
     FamiliaErosion::Local, "euDHM_c_L", "Liu", nullptr},
    // HEC-18: pier scour up to 2.4 pier widths (Fr <= 0.8) or 3.0 (Fr > 0.8).
    {"CsuDentro",
     [] {
         EstadoMotor e = TramoDeDiseno();
         e.ConPilas = true;
         ErosionLocal(e);
         return e;
     },
     FamiliaErosion::Local, "euDHM_c_C", "CSU", nullptr},
    {"CsuSobreElTope",
     [] {
         EstadoMotor e = PilaEstrecha();
         ErosionLocal(e);
         return e;
     },
     FamiliaErosion::Local, "euDHM_c_C", "CSU", "ys/a (Fr > 0.8) del estudio = "},
    // Findings of the same tab.
    {"EstabilidadConEnsanche",
     [] {
         EstadoMotor e = TramoDeDiseno(); // 15.2 m against a 13.9 m critical bank height
         ErosionLateral(e);
         return e;
     },
     FamiliaErosion::Lateral, "euDB_S", "Estabilidad", nullptr},
    {"EstabilidadSinEnsanche",
     [] {
         EstadoMotor e = TramoDeDiseno();
         e.Ym = 5;
         ErosionLateral(e);
         return e;
     },
     FamiliaErosion::Lateral, "euDB_S", "Estabilidad",
     "\"Hay erosión lateral en cauce recto\", pero este resultado es 0 m"},
    {"HickinIIPositivo",
     [] {
         EstadoMotor e = CurvaModerada();
         e.CohesivoM = true; // no Richardson: no transport needed
         ErosionLateral(e);
         return e;
     },
     FamiliaErosion::Lateral, "euDB_K", "Hickin II", nullptr},
    {"HickinIINegativo",
     [] {
         EstadoMotor e = CurvaModerada();
         e.CohesivoM = true;
         e.Rc = 150;
         ErosionLateral(e);
         return e;
     },
     FamiliaErosion::Lateral, "euDB_K", "Hickin II", "Con Rc/B = 0.5 menor que 1"},
    {"DunasConAltura",
     [] {
         EstadoMotor e = TramoDeDiseno();
         e.HayDunas = true;
         e.DHM_s_Y = 0.4;
         return e;
     },
     FamiliaErosion::Onda, "euDHM_s_Y", "Yalin", nullptr},
    {"DunasSinAltura",
     [] {
         EstadoMotor e = TramoDeDiseno();
         e.HayDunas = true;
         e.DHM_s_Y = 0;
         return e;
     },
     FamiliaErosion::Onda, "euDHM_s_Y", "Yalin", "\"Hay dunas en el cauce\""},
};

INSTANTIATE_TEST_SUITE_P(Metodos, DentroYFuera, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Every range a note can quote names its source with a year and has a sound interval.
TEST(RangosDeAplicacion, CadaRangoCitaSuFuente) {
    ASSERT_FALSE(RangosDeAplicacion().empty());
    for (const RangoAplicacion& r : RangosDeAplicacion()) {
        const std::string fuente = r.fuente;
        EXPECT_TRUE(fuente.find("(19") != std::string::npos ||
                    fuente.find("(20") != std::string::npos)
            << r.metodo << ": " << fuente;
        EXPECT_LT(r.minimo, r.maximo) << r.metodo;
        EXPECT_TRUE(std::isfinite(r.minimo) || std::isfinite(r.maximo)) << r.metodo;
        EXPECT_EQ(std::string(r.control).rfind("eu", 0), 0u) << r.metodo;
    }
}

// ys = 2.0 x 1.1 x 3 x (15.2141 / 3)^0.35 x 0.109431^0.43 = 6.6 x 1.76520 x 0.386211.
TEST(ComparacionHec18, AcompanaAlResultadoCsu) {
    EstadoMotor e = TramoDeDiseno();
    e.ConPilas = true;
    ErosionLocal(e);
    EXPECT_NEAR(SocavacionPilaHec18(e), 4.49946, 1e-4);

    std::vector<NotaValidez> comparaciones;
    for (const NotaValidez& n : NotasDeValidez(e, FamiliaErosion::Local))
        if (n.texto.rfind("Comparación", 0) == 0)
            comparaciones.push_back(n);
    ASSERT_EQ(comparaciones.size(), 1u);
    EXPECT_EQ(comparaciones[0].control, "euDHM_c_C");
    EXPECT_NE(comparaciones[0].texto.find("da ys = 4.5 m"), std::string::npos);
    EXPECT_NE(comparaciones[0].texto.find("K3 = 1.1"), std::string::npos);
    EXPECT_NE(comparaciones[0].fuente.find("HEC-18"), std::string::npos);

    e.ConPilas = false;
    for (const NotaValidez& n : NotasDeValidez(e, FamiliaErosion::Local))
        EXPECT_NE(n.control, "euDHM_c_C");
}

// Within its banks the start-up reach gets no generalized note, and the contraction
// scour, without a stated range, none at all.
TEST(NotasDeValidez, SinDesbordeNiRangoNoHayNota) {
    EstadoMotor e = TramoDeDiseno();
    e.dz0 = 20;
    ErosionGeneralizada(e);
    EXPECT_TRUE(NotasDeValidez(e, FamiliaErosion::Generalizada).empty());
    e.dz0 = 2;
    e.ConContraccion = true;
    ErosionContraccion(e);
    EXPECT_TRUE(NotasDeValidez(e, FamiliaErosion::Contraccion).empty());
}

TEST(Cifra, PuntoDecimalSinCerosSobrantes) {
    EXPECT_EQ(Cifra(23.03912, 3), "23.039");
    EXPECT_EQ(Cifra(2.0, 3), "2");
    EXPECT_EQ(Cifra(0.5, 3), "0.5");
    EXPECT_EQ(Cifra(-0.0001, 2), "0");
    EXPECT_EQ(Cifra(1e300, 2).size(), 301u);
    // A locale with a decimal comma (the desktop sets the user's) changes nothing.
    if (std::setlocale(LC_ALL, "es_ES.UTF-8") || std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        EXPECT_EQ(Cifra(1.25, 2), "1.25");
        std::setlocale(LC_ALL, "C");
    }
}

} // namespace
