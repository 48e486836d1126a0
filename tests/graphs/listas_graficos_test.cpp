#include "graphs/listas_graficos.h"

#include <gtest/gtest.h>

#include <set>

using namespace sokav;

namespace {

std::vector<std::string> Textos(IdListaGrafico l, const EstadoMotor& e) {
    std::vector<std::string> t;
    for (const auto& x : MetodosGraficables(l, e))
        t.push_back(x.texto);
    return t;
}

using V = std::vector<std::string>;

// A sandy channel and plain, both with the bed moving, every result distinct so that
// a value taken from the wrong result shows.
EstadoMotor Arena() {
    EstadoMotor e;
    e.LechoVivoM = e.LechoVivoP = true;
    e.Vm = 2;
    e.Vp = 1;
    e.rm = 0.5;
    e.DHM_g_L = 1.1;
    e.DHM_g_B = 1.2;
    e.DHM_g_Cm = 1.3;
    e.DHM_g_Cp = 1.4;
    e.DHM_g_Tm = 1.5;
    e.DHM_g_Tp = 1.6;
    e.DHM_c_H = 2.1;
    e.DHM_c_T = 2.2;
    e.DHM_t_L = 3.1;
    e.DHM_t_R = 3.2;
    e.DHM_t_T = 3.3;
    e.DHM_t_M = 3.4;
    e.DHM_f_A = 4.1;
    e.DHM_s_Y = 5.1;
    e.DHM_s_I = 5.2;
    e.DHM_s_V = 5.3;
    e.DHM_s_J = 5.4;
    e.DB_B = 6.1;
    e.DB_H = 6.2;
    e.DB_N = 6.3;
    e.DB_K = 6.4;
    e.DB_R = 6.5;
    e.DB_S = 6.6;
    e.DHM_c_A = 7.1;
    e.DHM_c_L = 7.2;
    e.DHM_c_D = 7.3;
    e.DHM_c_B = 7.4;
    e.DHM_c_C = 7.5;
    return e;
}

} // namespace

TEST(ListasGraficos, GeneralizedListByBedOfChannelAndPlain) {
    EstadoMotor e = Arena();
    auto g = MetodosGraficables(IdListaGrafico::G, e);
    ASSERT_EQ(g.size(), 4u);
    EXPECT_EQ(Textos(IdListaGrafico::G, e),
              (V{"Lacey", "Blench", "Lischtvan & Lebediev", "Crítico"}));
    EXPECT_DOUBLE_EQ(static_cast<double>(g[0].valor), 1.1);
    EXPECT_DOUBLE_EQ(static_cast<double>(g[1].valor), 1.2);
    EXPECT_DOUBLE_EQ(static_cast<double>(g[2].valor), 1.3);
    EXPECT_DOUBLE_EQ(static_cast<double>(g[3].valor), 1.4);

    e.LechoVivoM = false; // clear water in the channel
    EXPECT_EQ(Textos(IdListaGrafico::G, e), (V{"Crítico"}));

    e.CohesivoM = e.CohesivoP = true;
    e.Vcompm = 1.5; // Vm 2 erodes the channel
    e.Vcompp = 1;   // Vp 1 equals it: the plain stands
    auto c = MetodosGraficables(IdListaGrafico::G, e);
    EXPECT_EQ(Textos(IdListaGrafico::G, e), (V{"Competente (C)"}));
    EXPECT_DOUBLE_EQ(static_cast<double>(c[0].valor), 1.5);
    e.Vcompp = 0.5;
    EXPECT_EQ(Textos(IdListaGrafico::G, e), (V{"Competente (C)", "Competente (P)"}));
}

TEST(ListasGraficos, ContractionListOnlyWithAContraction) {
    EstadoMotor e = Arena();
    EXPECT_TRUE(Textos(IdListaGrafico::C, e).empty());
    e.ConContraccion = true;
    e.LechoVivoM = false; // clear water still offers HEC-18
    EXPECT_EQ(Textos(IdListaGrafico::C, e), (V{"HEC-18"}));
    e.CohesivoM = true;
    e.Vcompm = 2; // Vm equal to the competent velocity: nothing
    EXPECT_TRUE(Textos(IdListaGrafico::C, e).empty());
    e.Vcompm = 1.9;
    auto c = MetodosGraficables(IdListaGrafico::C, e);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_EQ(c[0].texto, "Competente");
    EXPECT_DOUBLE_EQ(static_cast<double>(c[0].valor), 2.2);
}

TEST(ListasGraficos, TalwegListFollowsTheBend) {
    struct Caso {
        bool curvo;
        double rc;
        V textos;
        std::vector<double> valores;
    };
    const Caso casos[] = {
        {false, 5000, {"Lacey", "Raudkivi", "Mahmood"}, {3.1, 3.2, 3.4}},
        {true, 0, {"Lacey"}, {3.1}},
        {true, 5000, {"Maynord", "Thorne"}, {3.4, 3.3}},
        {true, -10, {}, {}},
    };
    for (const auto& c : casos) {
        EstadoMotor e = Arena();
        e.Curvo = c.curvo;
        e.Rc = c.rc;
        auto t = MetodosGraficables(IdListaGrafico::T, e);
        EXPECT_EQ(Textos(IdListaGrafico::T, e), c.textos) << c.curvo << " " << c.rc;
        ASSERT_EQ(t.size(), c.valores.size());
        for (std::size_t i = 0; i < t.size(); ++i)
            EXPECT_DOUBLE_EQ(static_cast<double>(t[i].valor), c.valores[i]);
    }
}

TEST(ListasGraficos, ConfluenceAndSedimentWaveLists) {
    EstadoMotor e = Arena();
    EXPECT_TRUE(Textos(IdListaGrafico::Conf, e).empty());
    e.ConConfluencia = true;
    EXPECT_EQ(Textos(IdListaGrafico::Conf, e), (V{"Ashmore / Klaassen"}));

    EXPECT_TRUE(Textos(IdListaGrafico::Sed, e).empty()); // no bed forms
    e.HayBarras = true;
    EXPECT_EQ(Textos(IdListaGrafico::Sed, e), (V{"Yalin", "Ikeda"}));
    e.HayBarras = false;
    e.HayDunas = true;
    EXPECT_EQ(Textos(IdListaGrafico::Sed, e), (V{"Yalin", "van Rijn", "Julien"}));
    e.HayBarras = true;
    auto s = MetodosGraficables(IdListaGrafico::Sed, e);
    EXPECT_EQ(Textos(IdListaGrafico::Sed, e), (V{"Yalin", "Ikeda", "van Rijn", "Julien"}));
    EXPECT_DOUBLE_EQ(static_cast<double>(s[3].valor), 5.4);
}

TEST(ListasGraficos, LateralListByMeanderAdvance) {
    EstadoMotor e = Arena();
    auto s = MetodosGraficables(IdListaGrafico::Lat, e);
    ASSERT_EQ(Textos(IdListaGrafico::Lat, e), (V{"Estabilidad"}));
    EXPECT_DOUBLE_EQ(static_cast<double>(s[0].valor), 6.6);
    e.AvanceMeandro = true;
    e.RichardsonCalculado = true;
    EXPECT_EQ(Textos(IdListaGrafico::Lat, e),
              (V{"Brice", "Hooke", "Hickin I", "Hickin II", "Richardson"}));
    e.RichardsonCalculado = false; // no transport at one of the banks: no rate
    EXPECT_EQ(Textos(IdListaGrafico::Lat, e), (V{"Brice", "Hooke", "Hickin I", "Hickin II"}));
    e.RichardsonCalculado = true;
    e.CohesivoM = true; // no Richardson rate for a cohesive channel
    EXPECT_EQ(Textos(IdListaGrafico::Lat, e), (V{"Brice", "Hooke", "Hickin I", "Hickin II"}));
    e.CohesivoM = false;
    e.LechoVivoM = false; // nor for clear water
    EXPECT_EQ(Textos(IdListaGrafico::Lat, e), (V{"Brice", "Hooke", "Hickin I", "Hickin II"}));
}

TEST(ListasGraficos, LocalListByContractionRatioAndPiers) {
    EstadoMotor e = Arena();
    EXPECT_TRUE(Textos(IdListaGrafico::Loc, e).empty());
    e.ConContraccion = true;
    EXPECT_EQ(Textos(IdListaGrafico::Loc, e), (V{"Ahmad", "Liu", "Dietz"}));
    e.ConPilas = true;
    EXPECT_EQ(Textos(IdListaGrafico::Loc, e), (V{"Ahmad", "Liu", "Dietz", "Breusers", "CSU"}));
    e.rm = 1.0; // an opening as wide as the channel contracts nothing locally
    EXPECT_EQ(Textos(IdListaGrafico::Loc, e), (V{"Breusers", "CSU"}));
    e.rm = 0.5;
    e.CohesivoM = true; // Dietz is never evaluated for a cohesive channel
    EXPECT_EQ(Textos(IdListaGrafico::Loc, e), (V{"Ahmad", "Liu", "Breusers", "CSU"}));
}

TEST(ListasGraficos, EveryListHasItsOwnControlButtonAndTitle) {
    std::set<std::string> controles, botones, prefijos;
    for (auto l : TodasLasListas) {
        const auto& d = DatosDe(l);
        controles.insert(d.control);
        botones.insert(d.boton);
        prefijos.insert(d.prefijo);
    }
    EXPECT_EQ(controles.size(), 7u);
    EXPECT_EQ(botones.size(), 7u);
    EXPECT_EQ(prefijos.size(), 7u);
    EXPECT_STREQ(DatosDe(IdListaGrafico::G).boton, "Button7");
    EXPECT_STREQ(DatosDe(IdListaGrafico::Loc).boton, "Button1");
    EXPECT_STREQ(DatosDe(IdListaGrafico::T).prefijo, "Erosión por Talweg / Curvatura - ");
    // Only the lateral list moves the bank; local scour is drawn as a depth.
    EXPECT_TRUE(EsDesplazamientoLateral(DatosDe(IdListaGrafico::Lat).tipo));
    EXPECT_FALSE(EsDesplazamientoLateral(DatosDe(IdListaGrafico::Loc).tipo));
    EXPECT_STREQ(EncabezadoGrafico(DatosDe(IdListaGrafico::Loc).tipo), "EROSION LOCAL");
}
