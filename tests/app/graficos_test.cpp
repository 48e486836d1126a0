// The graph lists of the scour tabs and the "Sección Transversal" buttons: what each
// list offers after an evaluation, and what the graph window is asked to draw.

#include "estudio_erosion.h"

namespace sokav::prueba {
namespace {

using Graficos = EstudioErosion;

TEST_F(Graficos, ListsAreEmptyUntilTheFirstEvaluation) {
    for (const char* lista : {"lbValorGraficoG", "lbValorGraficoT", "lbValorGraficoLat"})
        EXPECT_TRUE(Entradas(lista).empty()) << lista;
    f.PulsarBoton("Button7");
    EXPECT_EQ(grafico.Dibujos, 0);
    EXPECT_FALSE(grafico.EsVisible);
}

TEST_F(Graficos, StartUpStudyOffersTheMethodsShownOnTheTabs) {
    Evaluar();
    EXPECT_EQ(Entradas("lbValorGraficoG"), (Textos{"Lacey", "Blench", "Lischtvan & Lebediev"}));
    EXPECT_TRUE(Entradas("lbValorGraficoC").empty());
    EXPECT_EQ(Entradas("lbValorGraficoT"), (Textos{"Lacey", "Raudkivi", "Mahmood"}));
    EXPECT_TRUE(Entradas("lbValorGraficoConf").empty());
    EXPECT_EQ(Entradas("lbValorGraficoSed"), (Textos{"Yalin", "van Rijn", "Julien"}));
    EXPECT_EQ(Entradas("lbValorGraficoLat"), Textos{"Estabilidad"});
    EXPECT_TRUE(Entradas("lbValorGraficoLoc").empty());
    // Each entry carries what its field shows.
    const auto g = ValoresLista("lbValorGraficoG");
    EXPECT_TRUE(MuestraValor(Muestra("euDHM_g_L"), static_cast<double>(g[0])));
    const auto t = ValoresLista("lbValorGraficoT");
    EXPECT_TRUE(MuestraValor(Muestra("euDHM_t_R_T"), static_cast<double>(t[1])));
    const auto lat = ValoresLista("lbValorGraficoLat");
    EXPECT_TRUE(MuestraValor(Muestra("euDB_S"), static_cast<double>(lat[0])));
}

TEST_F(Graficos, GeneralizedListWithALooseMovingFloodPlain) {
    IrA("Sedimento");
    f.Pulsar("cBSp");
    Evaluar();
    ASSERT_TRUE(f.Motor.LechoVivoP);
    EXPECT_EQ(Entradas("lbValorGraficoG"),
              (Textos{"Lacey", "Blench", "Lischtvan & Lebediev", "Crítico"}));
    EXPECT_EQ(ValoresLista("lbValorGraficoG")[3], static_cast<long double>(f.Motor.DHM_g_Cp));
}

TEST_F(Graficos, CohesiveChannelListsTheCompetentMethodOnlyWhenEroded) {
    IrA("Condicionante");
    f.Pulsar("cContrae");
    f.Pulsar("cBSm"); // "Firme" holds at the design velocity
    Evaluar();
    ASSERT_LE(f.Motor.Vm, f.Motor.Vcompm);
    EXPECT_TRUE(Entradas("lbValorGraficoG").empty());
    EXPECT_TRUE(Entradas("lbValorGraficoC").empty());
    f.ElegirItem("cbCm", 0);
    Evaluar();
    EXPECT_EQ(Entradas("lbValorGraficoG"), Textos{"Competente (C)"});
    EXPECT_EQ(Entradas("lbValorGraficoC"), Textos{"Competente"});
    // Dietz does not apply to a cohesive channel.
    EXPECT_EQ(Entradas("lbValorGraficoLoc"), (Textos{"Ahmad", "Liu"}));
}

TEST_F(Graficos, TalwegListFollowsTheBend) {
    const std::pair<const char*, Textos> casos[] = {
        {"rbGrado", {"Lacey"}},
        {"rbRadio", {"Maynord", "Thorne"}},
        {"rbSin", {"Lacey", "Raudkivi", "Mahmood"}},
    };
    for (const auto& [opcion, textos] : casos) {
        IrA("Geometria");
        f.Pulsar(opcion);
        Evaluar("Erosion2");
        EXPECT_EQ(Entradas("lbValorGraficoT"), textos) << opcion;
    }
    IrA("Geometria");
    f.Pulsar("rbRadio");
    Evaluar("Erosion2");
    EXPECT_EQ(ValoresLista("lbValorGraficoT"),
              (std::vector<long double>{f.Motor.DHM_t_M, f.Motor.DHM_t_T}));
    EXPECT_EQ(Entradas("lbValorGraficoLat"),
              (Textos{"Brice", "Hooke", "Hickin I", "Hickin II", "Richardson"}));
}

TEST_F(Graficos, SedimentWaveListByBedForm) {
    Evaluar("TabSheet3"); // dunes
    EXPECT_EQ(Entradas("lbValorGraficoSed"), (Textos{"Yalin", "van Rijn", "Julien"}));
    f.Escribir("eud90m", "50"); // bars
    Evaluar("TabSheet3");
    ASSERT_TRUE(f.Motor.HayBarras);
    EXPECT_EQ(Entradas("lbValorGraficoSed"), (Textos{"Yalin", "Ikeda"}));
    f.Escribir("eud90m", "2");
    f.Escribir("euQd", "5000"); // neither
    Evaluar("TabSheet3");
    EXPECT_TRUE(Entradas("lbValorGraficoSed").empty());
}

TEST_F(Graficos, LocalListByContractionRatioAndPiers) {
    IrA("Condicionante");
    f.Pulsar("cContrae");
    f.Pulsar("cPilas");
    Evaluar("Erosion3");
    EXPECT_EQ(Entradas("lbValorGraficoLoc"), (Textos{"Ahmad", "Liu", "Dietz", "Breusers", "CSU"}));
    EXPECT_EQ(Entradas("lbValorGraficoC"), Textos{"HEC-18"});
    IrA("Condicionante");
    f.Escribir("euBe", "2000"); // rm = 1
    Evaluar("Erosion3");
    EXPECT_EQ(Entradas("lbValorGraficoLoc"), (Textos{"Breusers", "CSU"}));
}

TEST_F(Graficos, ButtonDrawsTheSelectedEntryOrTheFirst) {
    Evaluar();
    const auto valores = ValoresLista("lbValorGraficoG");
    f.PulsarBoton("Button7");
    EXPECT_EQ(f.ListaValores("lbValorGraficoG").ItemIndex(), 0);
    EXPECT_TRUE(grafico.EsVisible);
    EXPECT_EQ(grafico.Titulo, "Erosión Generalizada - Lacey");
    EXPECT_EQ(grafico.Dibujos, 1);
    EXPECT_EQ(grafico.UltimoTipo, 0);
    EXPECT_EQ(grafico.UltimoValor, valores[0]);

    // A click on an entry draws it at once.
    f.PulsarListaGrafico("lbValorGraficoG", 1);
    EXPECT_EQ(grafico.Titulo, "Erosión Generalizada - Blench");
    EXPECT_EQ(grafico.Dibujos, 2);
    EXPECT_EQ(grafico.UltimoValor, valores[1]);
    // The button then draws the same entry again.
    f.PulsarBoton("Button7");
    EXPECT_EQ(grafico.Titulo, "Erosión Generalizada - Blench");

    // A new evaluation rebuilds the list: the selection starts over.
    Evaluar("Erosion2");
    f.PulsarBoton("Button7");
    EXPECT_EQ(grafico.Titulo, "Erosión Generalizada - Lacey");
}

TEST_F(Graficos, EachListOpensItsGraphWithItsTitleAndKind) {
    IrA("Geometria");
    f.Pulsar("cConfluencia");
    IrA("Condicionante");
    f.Pulsar("cContrae");
    f.Pulsar("cPilas");
    Evaluar();
    struct Caso {
        const char* boton;
        const char* lista;
        const char* titulo;
        int tipo;
    };
    // Local scour is a depth at the structure: it is drawn lowering the bed, under a
    // heading of its own, not as a bank moving sideways.
    const Caso casos[] = {
        {"Button7", "lbValorGraficoG", "Erosión Generalizada - Lacey", 0},
        {"Button6", "lbValorGraficoC", "Erosión por Contracción - HEC-18", 1},
        {"Button5", "lbValorGraficoT", "Erosión por Talweg / Curvatura - Lacey", 2},
        {"Button4", "lbValorGraficoConf", "Erosión por Confluencia - Ashmore / Klaassen", 3},
        {"Button3", "lbValorGraficoSed", "Erosión Onda Sedimento - Yalin", 4},
        {"Button2", "lbValorGraficoLat", "Erosión Lateral - Estabilidad", 5},
        {"Button1", "lbValorGraficoLoc", "Erosión Local - Ahmad", 6},
    };
    for (const auto& c : casos) {
        grafico.EsVisible = false;
        f.PulsarBoton(c.boton);
        EXPECT_TRUE(grafico.EsVisible) << c.boton;
        EXPECT_EQ(grafico.Titulo, c.titulo) << c.boton;
        EXPECT_EQ(grafico.UltimoTipo, c.tipo) << c.boton;
        EXPECT_EQ(grafico.UltimoValor, ValoresLista(c.lista).at(0)) << c.boton;
    }
}

TEST_F(Graficos, EmptyListOpensNoGraph) {
    Evaluar();
    f.PulsarBoton("Button7");
    ASSERT_EQ(grafico.Dibujos, 1);
    const std::string titulo = grafico.Titulo;
    // No confluence, no structure: those lists are empty.
    for (const char* boton : {"Button4", "Button6", "Button1"}) {
        f.PulsarBoton(boton);
        EXPECT_EQ(grafico.Dibujos, 1) << boton;
        EXPECT_EQ(grafico.Titulo, titulo) << boton;
    }
    f.PulsarListaGrafico("lbValorGraficoConf", 0);
    EXPECT_EQ(grafico.Dibujos, 1);

    // An empty talweg list leaves the window's title alone too: it still names what
    // the window shows.
    IrA("Geometria");
    f.Pulsar("rbRadio");
    f.Escribir("euRc", "-100");
    Evaluar("Erosion2");
    ASSERT_TRUE(Entradas("lbValorGraficoT").empty());
    f.PulsarBoton("Button5");
    EXPECT_EQ(grafico.Titulo, titulo);
    EXPECT_EQ(grafico.Dibujos, 1);

    grafico.EsVisible = false;
    f.PulsarBoton("Button4");
    EXPECT_FALSE(grafico.EsVisible);
}

TEST_F(Graficos, EntryKeepsItsValueUntilTheNextEvaluation) {
    Evaluar();
    const long double antes = ValoresLista("lbValorGraficoG")[0];
    IrA("Forzante");
    f.Escribir("euQd", "40000"); // recomputes the design flow, not the scour
    f.PulsarBoton("Button7");
    EXPECT_EQ(grafico.UltimoValor, antes);

    Evaluar();
    const long double despues = ValoresLista("lbValorGraficoG")[0];
    EXPECT_NE(despues, antes);
    f.PulsarBoton("Button7");
    EXPECT_EQ(grafico.UltimoValor, despues);
}

} // namespace
} // namespace sokav::prueba
