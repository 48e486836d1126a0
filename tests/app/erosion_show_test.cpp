// The scour tabs as a person sees them: one evaluation fills the seven tabs, with its
// captions, the fields that apply to the case and the findings.

#include "estudio_erosion.h"

#include <cmath>

namespace sokav::prueba {
namespace {

using ErosionShow = EstudioErosion;

const char* const CamposGeneralizadaCauce[] = {"euDHM_g_L",  "euDHM_g_B", "euDHM_g_Cm",
                                               "euDHM_g_Tm", "euDHM_c_H", "euDHM_c_T"};

TEST_F(ErosionShow, AllSevenTabsShowOneEvaluationOfTheStartUpStudy) {
    for (const char* pestana : PestanasErosion) {
        Evaluar(pestana);
        EXPECT_EQ(f.Panel1().Caption(), "OK") << pestana;
        EXPECT_FALSE(f.Panel1().Rojo());
        ASSERT_TRUE(f.Motor.LechoVivoM && f.Motor.HayDunas && !f.Motor.AcorazaM);
        EXPECT_EQ(Lineas("MsgsEG"), Textos{"No hay acorazamiento en el cauce"}) << pestana;
        EXPECT_EQ(Lineas("MsgsEOS"), Textos{"Hay dunas en el cauce"});
        EXPECT_EQ(Lineas("mSGSel"), Textos{"Hay erosión lateral en cauce recto"});
        EXPECT_EQ(Visibles({"euDHM_g_L", "euDHM_g_B", "euDHM_g_Cm", "euDHM_g_Cp", "euDHM_g_Tm",
                            "euDHM_g_Tp", "euDHM_c_H", "euDHM_c_T", "euDHM_f_A", "euPcm", "euPcp"}),
                  (Textos{"euDHM_g_L", "euDHM_g_B", "euDHM_g_Cm"}));
        EXPECT_EQ(Visibles({"euDHM_t_L", "euDHM_t_R_T", "euDHM_t_M", "euDHM_t_S", "euDHM_s_Y",
                            "euDHM_s_I", "euDHM_s_V", "euDHM_s_J"}),
                  (Textos{"euDHM_t_L", "euDHM_t_R_T", "euDHM_t_M", "euDHM_s_Y", "euDHM_s_V",
                          "euDHM_s_J"}));
        EXPECT_EQ(Visibles({"euDB_B", "euDB_H", "euDB_N", "euDB_K", "euDB_S", "euDB_R"}),
                  Textos{"euDB_S"});
        EXPECT_TRUE(
            Visibles({"euDHM_c_A", "euDHM_c_L", "euDHM_c_D", "euDHM_c_B", "euDHM_c_C"}).empty());
    }
    // Showing tabs is no change of the study.
    EXPECT_FALSE(f.Modificado);
}

TEST_F(ErosionShow, FieldsShowTheResultsOfTheEvaluation) {
    Evaluar("TabSheet3");
    const EstadoMotor& e = f.Motor;
    struct Caso {
        const char* campo;
        double valor;
    };
    const Caso casos[] = {
        {"euDHM_g_L", e.DHM_g_L}, {"euDHM_g_B", e.DHM_g_B},   {"euDHM_g_Cm", e.DHM_g_Cm},
        {"euDHM_t_L", e.DHM_t_L}, {"euDHM_t_R_T", e.DHM_t_R}, {"euDHM_t_M", e.DHM_t_M},
        {"euDHM_s_Y", e.DHM_s_Y}, {"euDHM_s_V", e.DHM_s_V},   {"euDHM_s_J", e.DHM_s_J},
        {"euDB_S", e.DB_S},
    };
    for (const auto& c : casos)
        EXPECT_TRUE(MuestraValor(Muestra(c.campo), c.valor)) << c.campo;
    // Some of them are not trivially zero, so a field left unwritten would show.
    EXPECT_GT(e.DHM_g_L, 0.5);
    EXPECT_GT(e.DHM_t_R, 1);
    EXPECT_GT(e.DB_S, 0.1);
}

TEST_F(ErosionShow, CaptionsAreSetByTheEvaluation) {
    // The window starts with its own wording; the first evaluation replaces it.
    EXPECT_EQ(Caption("euDHM_g_Cm"), "Profundidad de erosión generalizada del cauce (Crítico)");
    Evaluar();
    const std::pair<const char*, const char*> captions[] = {
        {"euDHM_g_L", "Prof. de erosión generalizada del cauce (Lacey)"},
        {"euDHM_g_B", "Prof. de erosión generalizada del cauce (Blench)"},
        {"euDHM_g_Cm", "Prof. de erosión generalizada del cauce (Lischtvan & Lebediev)"},
        {"euDHM_g_Cp", "Prof. de erosión generalizada de la planicie (Crítico)"},
        {"euDHM_g_Tm", "Prof. de erosión generalizada del cauce (Competente)"},
        {"euDHM_g_Tp", "Prof. de erosión generalizada de la planicie (competente)"},
        {"euDHM_c_H", "Prof. de erosión por contracción del cauce (HEC-18)"},
        {"euDHM_c_T", "Prof. de erosión por contracción del cauce (Competente)"},
        {"euDHM_s_Y", "Profundidad de erosión por\n\ronda de sedimento (Yalin)"},
        {"euDHM_s_V", "Profundidad de erosión por\n\ronda de sedimento (Van Rijn)"},
        {"euDHM_s_J", "Profundidad de erosión por\n\ronda de sedimento (Julien)"},
        {"euDHM_t_L", "Profundidad de erosión por\n\rtalweg recto (Lacey)"},
        {"euDHM_t_R_T", "Profundidad de erosión por\n\rtalweg recto (Raudkivi)"},
        {"euDHM_t_M", "Profundidad de erosión por\n\rtalweg meandroso (Mahmood)"},
        {"euDB_S", "Aumento de ancho por erosión lateral (Estabilidad)"},
    };
    for (const auto& [campo, caption] : captions)
        EXPECT_EQ(Caption(campo), caption) << campo;
}

TEST_F(ErosionShow, ClearWaterShowsNoneOfTheRegimeFields) {
    // Coarse gravel under a modest discharge: the bed does not move.
    f.Escribir("eud90m", "20");
    f.Escribir("eud50m", "10");
    f.Escribir("euQd", "5000");
    IrA("Condicionante");
    f.Pulsar("cContrae");
    Evaluar();
    ASSERT_FALSE(f.Motor.LechoVivoM);
    ASSERT_FALSE(f.Motor.CohesivoM);
    for (const char* campo : CamposGeneralizadaCauce)
        EXPECT_FALSE(Visible(campo)) << campo;
    EXPECT_EQ(Lineas("MsgsEG"), Textos{"No hay acorazamiento en el cauce"});
    EXPECT_FALSE(Visible("euPcm"));
    EXPECT_FALSE(f.Lista("cbGen").Visible());
    EXPECT_FALSE(f.Etiqueta("lblGen").Visible());
}

TEST_F(ErosionShow, CohesiveChannelShowsTheCompetentFieldsOnlyWhenEroded) {
    f.Pulsar("cBSm"); // "Firme": the competent velocity exceeds the design velocity
    IrA("Condicionante");
    f.Pulsar("cContrae");
    Evaluar("TabSheet1");
    ASSERT_TRUE(f.Motor.CohesivoM);
    ASSERT_LE(f.Motor.Vm, f.Motor.Vcompm);
    for (const char* campo : CamposGeneralizadaCauce)
        EXPECT_FALSE(Visible(campo)) << campo;
    // Neither bed is loose: no armouring line at all.
    EXPECT_TRUE(Lineas("MsgsEG").empty());
    EXPECT_FALSE(f.Lista("cbGen").Visible());

    f.ElegirItem("cbCm", 0); // "Blanda" erodes at the design velocity
    Evaluar("TabSheet1");
    ASSERT_GT(f.Motor.Vm, f.Motor.Vcompm);
    EXPECT_EQ(
        Visibles({"euDHM_g_L", "euDHM_g_B", "euDHM_g_Cm", "euDHM_g_Tm", "euDHM_c_H", "euDHM_c_T"}),
        (Textos{"euDHM_g_Tm", "euDHM_c_T"}));
    EXPECT_TRUE(MuestraValor(Muestra("euDHM_g_Tm"), f.Motor.DHM_g_Tm));
    EXPECT_TRUE(MuestraValor(Muestra("euDHM_c_T"), f.Motor.DHM_c_T));
    EXPECT_GT(f.Motor.DHM_g_Tm, 1);
}

TEST_F(ErosionShow, CohesiveChannelHidesTheDietzField) {
    // Dietz needs the critical velocity of loose grains; after a loose-bed evaluation
    // the cohesive one must not keep showing (or carrying) that figure.
    IrA("Condicionante");
    f.Pulsar("cContrae");
    Evaluar("Erosion3");
    ASSERT_TRUE(Visible("euDHM_c_D"));
    ASSERT_GT(std::fabs(f.Motor.DHM_c_D), 0.01);
    f.Pulsar("cBSm");
    Evaluar("Erosion3");
    EXPECT_EQ(Visibles({"euDHM_c_A", "euDHM_c_L", "euDHM_c_D"}),
              (Textos{"euDHM_c_A", "euDHM_c_L"}));
    EXPECT_EQ(Muestra("euDHM_c_D"), 0);
}

TEST_F(ErosionShow, BendByGradeOrByRadius) {
    struct Caso {
        const char* opcion;
        Textos visibles;
        std::vector<std::string> captions;
    };
    const Caso casos[] = {
        {"rbGrado", {"euDHM_t_L"}, {"Profundidad de erosión por\n\rcurvatura (Lacey)"}},
        {"rbRadio",
         {"euDHM_t_R_T", "euDHM_t_M"},
         {"Profundidad de erosión por\n\rcurvatura (Thorne)",
          "Profundidad de erosión por\n\rcurvatura (Maynord)"}},
        {"rbSin",
         {"euDHM_t_L", "euDHM_t_R_T", "euDHM_t_M"},
         {"Profundidad de erosión por\n\rtalweg recto (Lacey)",
          "Profundidad de erosión por\n\rtalweg recto (Raudkivi)",
          "Profundidad de erosión por\n\rtalweg meandroso (Mahmood)"}},
    };
    for (const auto& c : casos) {
        IrA("Geometria");
        f.Pulsar(c.opcion);
        Evaluar("Erosion2");
        auto visibles = Visibles({"euDHM_t_L", "euDHM_t_R_T", "euDHM_t_M", "euDHM_t_S"});
        EXPECT_EQ(visibles, c.visibles) << c.opcion;
        for (std::size_t i = 0; i < visibles.size() && i < c.captions.size(); ++i)
            EXPECT_EQ(Caption(visibles[i].c_str()), c.captions[i]) << c.opcion;
    }
    // By radius the shared field carries Thorne, by a straight reach Raudkivi.
    IrA("Geometria");
    f.Pulsar("rbRadio");
    Evaluar("Erosion2");
    EXPECT_TRUE(MuestraValor(Muestra("euDHM_t_R_T"), f.Motor.DHM_t_T));
    EXPECT_TRUE(MuestraValor(Muestra("euDHM_t_M"), f.Motor.DHM_t_M));
}

TEST_F(ErosionShow, NegativeRadiusShowsNoBendField) {
    IrA("Geometria");
    f.Pulsar("rbRadio");
    f.Escribir("euRc", "-100");
    Evaluar("Erosion2");
    EXPECT_EQ(f.Panel1().Caption(), "OK");
    EXPECT_TRUE(Visibles({"euDHM_t_L", "euDHM_t_R_T", "euDHM_t_M", "euDHM_t_S"}).empty());
}

TEST_F(ErosionShow, CurvedReachShowsTheMeanderRates) {
    IrA("Geometria");
    f.Pulsar("rbRadio");
    Evaluar("TabSheet4");
    EXPECT_EQ(Lineas("mSGSel"), Textos{"Hay erosión lateral por avance de meandro"});
    EXPECT_EQ(Visibles({"euDB_B", "euDB_H", "euDB_N", "euDB_K", "euDB_S", "euDB_R"}),
              (Textos{"euDB_B", "euDB_H", "euDB_N", "euDB_K", "euDB_R"}));
    EXPECT_EQ(Caption("euDB_B"), "Tasa de aumento de ancho por erosión lateral (Brice)");
    EXPECT_EQ(Caption("euDB_K"), "Tasa de aumento de ancho por erosión lateral (Hickin II)");
    EXPECT_EQ(Caption("euDB_R"), "Tasa de aumento de ancho por erosión lateral (Richardson)");
    EXPECT_TRUE(MuestraValor(Muestra("euDB_H"), f.Motor.DB_H));

    // A cohesive channel has no Richardson rate.
    f.Pulsar("cBSm");
    Evaluar("TabSheet4");
    EXPECT_FALSE(Visible("euDB_R"));
    EXPECT_TRUE(Visible("euDB_B"));
}

TEST_F(ErosionShow, ContractionRatioOfOneHidesTheLocalContractionFields) {
    IrA("Condicionante");
    f.Pulsar("cContrae");
    f.Pulsar("cPilas");
    Evaluar("Erosion3");
    EXPECT_EQ(Visibles({"euDHM_c_A", "euDHM_c_L", "euDHM_c_D", "euDHM_c_B", "euDHM_c_C"}),
              (Textos{"euDHM_c_A", "euDHM_c_L", "euDHM_c_D", "euDHM_c_B", "euDHM_c_C"}));
    EXPECT_TRUE(MuestraValor(Muestra("euDHM_c_L"), f.Motor.DHM_c_L));
    EXPECT_TRUE(MuestraValor(Muestra("euDHM_c_C"), f.Motor.DHM_c_C));
    EXPECT_TRUE(Visible("euDHM_c_H")); // a live bed with a contraction

    for (const char* ancho : {"2000", "2500"}) { // opening as wide as the channel, or wider
        IrA("Condicionante");
        f.Escribir("euBe", ancho);
        Evaluar("Erosion3");
        ASSERT_GE(f.Motor.rm, 1) << ancho;
        EXPECT_EQ(Visibles({"euDHM_c_A", "euDHM_c_L", "euDHM_c_D", "euDHM_c_B", "euDHM_c_C"}),
                  (Textos{"euDHM_c_B", "euDHM_c_C"}))
            << ancho;
    }
}

TEST_F(ErosionShow, ConfluenceFieldFollowsItsCheckBox) {
    Evaluar("TabSheet2");
    EXPECT_FALSE(Visible("euDHM_f_A"));
    IrA("Geometria");
    f.Pulsar("cConfluencia");
    Evaluar("TabSheet2");
    EXPECT_TRUE(Visible("euDHM_f_A"));
    EXPECT_TRUE(MuestraValor(Muestra("euDHM_f_A"), f.Motor.DHM_f_A));
    EXPECT_GT(f.Motor.DHM_f_A, 1);
}

TEST_F(ErosionShow, ArmouringAsksForTheFractionAndUsesIt) {
    f.Escribir("eud90m", "50"); // a coarse tail the flow cannot move
    Evaluar();
    ASSERT_TRUE(f.Motor.AcorazaM);
    EXPECT_EQ(Lineas("MsgsEG"), Textos{"Hay acorazamiento en el cauce"});
    EXPECT_TRUE(Visible("euPcm"));
    EXPECT_FALSE(Visible("euPcp")); // the flood plain is cohesive
    const double armado = f.Motor.DHM_g_Cm;
    EXPECT_TRUE(MuestraValor(Muestra("euDHM_g_Cm"), armado));

    f.Modificado = false;
    f.Escribir("euPcm", "0.5"); // the field re-evaluates by itself
    EXPECT_TRUE(f.Modificado);
    EXPECT_NE(f.Motor.DHM_g_Cm, armado);
    EXPECT_TRUE(MuestraValor(Muestra("euDHM_g_Cm"), f.Motor.DHM_g_Cm));
}

TEST_F(ErosionShow, LooseFloodPlainGetsItsOwnArmouringLine) {
    IrA("Sedimento");
    f.Pulsar("cBSp");
    Evaluar();
    ASSERT_TRUE(f.Motor.LechoVivoP);
    EXPECT_EQ(Lineas("MsgsEG"),
              (Textos{"No hay acorazamiento en el cauce", "No hay acorazamiento en la planicie"}));
    EXPECT_TRUE(Visible("euDHM_g_Cp"));
    EXPECT_TRUE(MuestraValor(Muestra("euDHM_g_Cp"), f.Motor.DHM_g_Cp));
}

TEST_F(ErosionShow, NoBedFormsShowsNoSedimentWave) {
    f.Escribir("euQd", "5000");
    Evaluar("TabSheet3");
    ASSERT_FALSE(f.Motor.HayBarras || f.Motor.HayDunas);
    EXPECT_TRUE(Lineas("MsgsEOS").empty());
    EXPECT_EQ(Visibles({"euDHM_s_Y", "euDHM_s_I", "euDHM_s_V", "euDHM_s_J"}), Textos{"euDHM_s_Y"});
    EXPECT_EQ(Muestra("euDHM_s_Y"), 0);
}

TEST_F(ErosionShow, BarsShowIkedaAndNotTheDunes) {
    f.Escribir("eud90m", "50");
    Evaluar("TabSheet3");
    ASSERT_TRUE(f.Motor.HayBarras);
    EXPECT_EQ(Lineas("MsgsEOS"), Textos{"Hay barras en el cauce"});
    EXPECT_EQ(Visibles({"euDHM_s_Y", "euDHM_s_I", "euDHM_s_V", "euDHM_s_J"}),
              (Textos{"euDHM_s_Y", "euDHM_s_I"}));
    EXPECT_EQ(Caption("euDHM_s_I"), "Profundidad de erosión por\n\ronda de sedimento (Ikeda)");
    EXPECT_TRUE(MuestraValor(Muestra("euDHM_s_Y"), f.Motor.DHM_s_Y));
}

TEST_F(ErosionShow, LateralNonConvergenceStopsAndKeepsTheLists) {
    Evaluar("TabSheet4");
    const Textos listaT = Entradas("lbValorGraficoT");
    const auto valoresLat = ValoresLista("lbValorGraficoLat");
    const long double dbs = Muestra("euDB_S");
    ASSERT_FALSE(listaT.empty());

    IrA("Sedimento");
    f.Escribir("euCe", "1"); // a bank this weak has no stable slope the search can find
    Evaluar("TabSheet4");
    EXPECT_EQ(f.Panel1().Caption(), "Error: No convergió erosión lateral");
    EXPECT_TRUE(f.Panel1().Rojo());
    EXPECT_TRUE(Lineas("mSGSel").empty());
    EXPECT_EQ(Entradas("lbValorGraficoT"), listaT);
    EXPECT_EQ(ValoresLista("lbValorGraficoLat"), valoresLat);
    EXPECT_NE(dbs, 0);
    EXPECT_TRUE(f.Cantidad("euDB_S").Null()) << "no width of the earlier evaluation";

    // Later scour tabs do nothing until an earlier tab recomputes.
    const Textos eg = Lineas("MsgsEG");
    Evaluar("Erosion");
    EXPECT_EQ(f.Panel1().Caption(), "Error: No convergió erosión lateral");
    EXPECT_EQ(Lineas("MsgsEG"), eg);
    EXPECT_TRUE(Lineas("mSGSel").empty());

    IrA("Sedimento");
    f.Escribir("euCe", "18");
    Evaluar("TabSheet4");
    EXPECT_EQ(f.Panel1().Caption(), "OK");
    EXPECT_EQ(Lineas("mSGSel"), Textos{"Hay erosión lateral en cauce recto"});
}

TEST_F(ErosionShow, FailedCascadeChangesNothingOnTheScourTabs) {
    Evaluar();
    const Textos eg = Lineas("MsgsEG");
    const long double lacey = Muestra("euDHM_g_L");
    IrA("Disipacion");
    f.Escribir("eunm", "0");
    Evaluar();
    EXPECT_EQ(f.Panel1().Caption(), "El coeficiente de Manning está fuera de rango");
    EXPECT_EQ(Lineas("MsgsEG"), eg);
    EXPECT_NE(lacey, 0);
    EXPECT_TRUE(f.Cantidad("euDHM_g_L").Null()) << "no depth of the earlier evaluation";
}

TEST_F(ErosionShow, ArithmeticFaultEndsTheEvaluationAndSaysWhere) {
    Evaluar("Erosion3");
    const Textos listaT = Entradas("lbValorGraficoT");
    ASSERT_FALSE(Visible("euDHM_c_B"));
    IrA("Condicionante");
    f.Pulsar("cPilas");
    f.Escribir("euBi", "0"); // a pier of no width divides by zero in the pier formulas
    f.Escribir("euQd", "40000");
    Evaluar("Erosion3");
    EXPECT_TRUE(persona.Mensajes.empty());
    EXPECT_EQ(f.Panel1().Caption(), "Error de cálculo en Sokav. Local: división por cero");
    EXPECT_TRUE(f.Panel1().Rojo());
    // Everything before the local scour was refreshed; the pier fields stay hidden and
    // the lists as the previous evaluation left them.
    EXPECT_TRUE(MuestraValor(Muestra("euDHM_g_L"), f.Motor.DHM_g_L));
    EXPECT_EQ(Lineas("mSGSel"), Textos{"Hay erosión lateral en cauce recto"});
    EXPECT_FALSE(Visible("euDHM_c_B"));
    EXPECT_FALSE(Visible("euDHM_c_C"));
    EXPECT_EQ(Entradas("lbValorGraficoT"), listaT);
    EXPECT_NE(ValoresLista("lbValorGraficoG")[0], static_cast<long double>(f.Motor.DHM_g_L));
}

// Whatever a person types, every field that a scour evaluation fills holds a finite
// number and nothing escapes as an error box.
TEST_F(ErosionShow, OddInputsLeaveEveryFieldFinite) {
    struct Caso {
        const char* pestana;
        const char* campo;
        const char* texto;
    };
    const Caso casos[] = {
        {"Forzante", "euQd", "0"},         {"Forzante", "euQd", "1E+9"},
        {"Geometria", "euBm", "0"},        {"Geometria", "euBm", "1E-6"},
        {"Geometria", "eudz0", "0"},       {"Geometria", "euI0", "0"},
        {"Geometria", "euThetar", "-500"}, {"Condicionante", "euBe", "0"},
        {"Condicionante", "euBi", "-3"},   {"Sedimento", "euGama", "0"},
        {"Sedimento", "euPhi", "70"},      {"Sedimento", "eud50m", "1E+6"},
        {"Erosion", "euPcm", "0"},
    };
    for (const auto& c : casos) {
        PersonaGuionada p;
        VentanaGraficoMemoria g;
        VistaReporteMemoria r;
        TMainForm otra(p, g, r);
        otra.FormCreate();
        otra.MostrarPestana("Geometria");
        otra.Pulsar("cConfluencia");
        otra.MostrarPestana("Condicionante");
        otra.Pulsar("cContrae");
        otra.Pulsar("cPilas");
        otra.MostrarPestana(c.pestana);
        otra.Escribir(c.campo, c.texto);
        for (const char* pestana : PestanasErosion)
            otra.MostrarPestana(pestana);
        otra.MostrarPestana("Erosion");
        for (const auto& nombre : otra.NombresCantidades()) {
            TUnidades& eu = otra.Cantidad(nombre);
            EXPECT_TRUE(std::isfinite(static_cast<double>(eu.Numero())))
                << c.campo << "=" << c.texto << ": " << nombre << " shows " << eu.Text();
        }
        for (const char* lista :
             {"lbValorGraficoG", "lbValorGraficoC", "lbValorGraficoT", "lbValorGraficoConf",
              "lbValorGraficoSed", "lbValorGraficoLat", "lbValorGraficoLoc"})
            for (const auto& en : otra.ListaValores(lista).Entradas())
                EXPECT_TRUE(std::isfinite(static_cast<double>(en.Valor->Valor)))
                    << c.campo << "=" << c.texto << ": " << lista << " " << en.Texto;
        EXPECT_TRUE(p.Mensajes.empty() || c.campo == std::string("eud50m"))
            << c.campo << "=" << c.texto << ": " << (p.Mensajes.empty() ? "" : p.Mensajes[0]);
    }
}

} // namespace
} // namespace sokav::prueba
