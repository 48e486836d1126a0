// Accumulation of effects: with cbAcumular ticked, the generalized and confluence
// scour lower the bed and the lateral erosion widens the channel before the methods
// that follow.

#include "estudio_erosion.h"

#include "engine/erosion.h"
#include "engine/pasos.h"

namespace sokav::prueba {
namespace {

class Acumulacion : public EstudioErosion {
  protected:
    // A steep sandy reach with a bridge: the bed moves fast enough that Lacey and Blench
    // both exceed the flow depth, and an opening of a fifth of the channel contracts it
    // enough that HEC-18 still scours below the lowered bed.
    void ConPuente() {
        f.Escribir("euI0", "30");
        f.Escribir("eud50m", "0.1");
        IrA("Condicionante");
        f.Pulsar("cContrae");
        f.Escribir("euBe", "400");
    }

    // The HEC-18 scour of a channel whose bed was first lowered by `profundidad`, worked
    // out on a copy of the engine as the evaluation without accumulation left it.
    double ContraccionTrasProfundizar(const EstadoMotor& sinAcumular, double profundidad) {
        struct Silencio : Notificador {
            void MostrarMensaje(const std::string&) override {}
        } silencio;
        EstadoMotor e = sinAcumular;
        e.Ym = e.Ym + profundidad;
        CalculosDeBaseMotor(e, silencio);
        ErosionContraccion(e);
        return e.DHM_c_H;
    }
};

TEST_F(Acumulacion, TickingTheBoxReEvaluates) {
    Evaluar();
    const long double antes = Muestra("euDHM_g_L");
    IrA("Forzante");
    f.Escribir("euQd", "40000"); // the scour tabs still show the old discharge
    f.Modificado = false;
    f.Pulsar("cbAcumular");
    EXPECT_TRUE(f.Modificado);
    const long double acumulado = Muestra("euDHM_g_L");
    EXPECT_NE(acumulado, antes);
    // The generalized scour itself comes before any increment: clearing the box again
    // evaluates the same figure.
    f.Pulsar("cbAcumular");
    EXPECT_EQ(Muestra("euDHM_g_L"), acumulado);
}

TEST_F(Acumulacion, SelectorsDoNothingWhileTheBoxIsClear) {
    Evaluar();
    ASSERT_EQ(f.Lista("cbGen").Count(), 3);
    const long double lacey = Muestra("euDHM_g_L");
    const auto lista = ValoresLista("lbValorGraficoG");
    IrA("Forzante");
    f.Escribir("euQd", "40000");
    f.Modificado = false;
    f.ElegirItem("cbGen", 1);
    f.ElegirItem("cbLat", 0);
    EXPECT_EQ(Muestra("euDHM_g_L"), lacey);
    EXPECT_EQ(ValoresLista("lbValorGraficoG"), lista);
    EXPECT_FALSE(f.Modificado);

    f.Pulsar("cbAcumular");
    const long double nuevo = Muestra("euDHM_g_L");
    ASSERT_NE(nuevo, lacey);
    // With the box ticked a new choice re-evaluates, yet is no change of the study.
    IrA("Forzante");
    f.Escribir("euQd", "55000");
    f.Modificado = false;
    f.ElegirItem("cbGen", 2);
    EXPECT_EQ(Muestra("euDHM_g_L"), lacey);
    EXPECT_FALSE(f.Modificado);
}

TEST_F(Acumulacion, BlenchLowersTheBedBeforeTheContractionScour) {
    ConPuente();
    Evaluar("TabSheet1");
    const EstadoMotor sinAcumular = f.Motor;
    ASSERT_TRUE(sinAcumular.LechoVivoM && !sinAcumular.CohesivoM);
    ASSERT_GT(sinAcumular.DHM_g_B, 1);
    ASSERT_GT(std::fabs(sinAcumular.DHM_g_L - sinAcumular.DHM_g_B), 1);
    const long double sinEfecto = Muestra("euDHM_c_H");

    f.Pulsar("cbAcumular");
    f.ElegirItem("cbGen", 1); // Blench
    const double conBlench = ContraccionTrasProfundizar(sinAcumular, sinAcumular.DHM_g_B);
    EXPECT_TRUE(MuestraValor(Muestra("euDHM_c_H"), conBlench));
    EXPECT_GT(std::fabs(conBlench - static_cast<double>(sinEfecto)), 0.05);
    // The generalized results are those of the undisturbed channel.
    EXPECT_EQ(f.Motor.DHM_g_B, sinAcumular.DHM_g_B);
    EXPECT_EQ(ValoresLista("lbValorGraficoC")[0], static_cast<long double>(f.Motor.DHM_c_H));

    f.ElegirItem("cbGen", 0); // Lacey lowers it by another depth
    const double conLacey = ContraccionTrasProfundizar(sinAcumular, sinAcumular.DHM_g_L);
    EXPECT_TRUE(MuestraValor(Muestra("euDHM_c_H"), conLacey));
    EXPECT_GT(std::fabs(conLacey - conBlench), 0.05);
}

TEST_F(Acumulacion, FirstAccumulationTakesTheFirstMethodOfTheChannel) {
    // The box is ticked before any scour tab was shown: the selector is still empty.
    ConPuente();
    ASSERT_EQ(f.Lista("cbGen").Count(), 0);
    f.Pulsar("cbAcumular");
    EXPECT_EQ(f.Panel1().Caption(), "OK");
    const EstadoMotor acumulado = f.Motor;
    f.Pulsar("cbAcumular"); // clear it again: one evaluation without accumulation
    const EstadoMotor sinAcumular = f.Motor;
    EXPECT_NEAR(acumulado.DHM_c_H, ContraccionTrasProfundizar(sinAcumular, sinAcumular.DHM_g_L),
                1e-9);
}

TEST_F(Acumulacion, StableOrUnstableBankWidensTheChannelByItsIncrease) {
    f.Pulsar("cbAcumular");
    ASSERT_GT(f.Motor.DB_S, 0.1);
    EXPECT_DOUBLE_EQ(f.Motor.Bm, 2000 + f.Motor.DB_S);
    // A bank that stands: no widening.
    IrA("Sedimento");
    f.Escribir("euCe", "100");
    Evaluar();
    ASSERT_EQ(f.Motor.DB_S, 0);
    EXPECT_EQ(f.Motor.Bm, 2000);
    // Without accumulation the channel keeps its width.
    IrA("Sedimento");
    f.Escribir("euCe", "18");
    f.Pulsar("cbAcumular");
    EXPECT_EQ(f.Motor.Bm, 2000);
}

TEST_F(Acumulacion, SelectorsOfferTheMethodsOfTheCase) {
    Evaluar();
    EXPECT_TRUE(f.Lista("cbGen").Visible());
    EXPECT_TRUE(f.Etiqueta("lblGen").Visible());
    EXPECT_EQ(f.Lista("cbGen").Items(), (Textos{"Lacey", "Blench", "Lischtvan-Lebediev"}));
    EXPECT_EQ(f.Lista("cbGen").ItemIndex(), 0);
    EXPECT_EQ(f.Lista("cbLat").Items(), Textos{"Estabilidad"});

    // A choice survives evaluations of the same kind of channel.
    f.ElegirItem("cbGen", 2);
    Evaluar("TabSheet4");
    EXPECT_EQ(f.Lista("cbGen").ItemIndex(), 2);

    IrA("Geometria");
    f.Pulsar("rbGrado");
    f.Pulsar("cBSm");
    f.ElegirItem("cbCm", 0); // a soft cohesive channel that erodes
    Evaluar();
    EXPECT_EQ(f.Lista("cbGen").Items(), Textos{"Competente"});
    EXPECT_EQ(f.Lista("cbGen").ItemIndex(), 0);
    EXPECT_EQ(f.Lista("cbLat").Items(),
              (Textos{"Brice", "Hooke", "Hickin I", "Hickin II", "Richardson"}));
    EXPECT_TRUE(f.Lista("cbLat").Visible());

    f.ElegirItem("cbCm", 1); // firm: it holds
    Evaluar();
    EXPECT_FALSE(f.Lista("cbGen").Visible());
    EXPECT_FALSE(f.Etiqueta("lblGen").Visible());
}

TEST_F(Acumulacion, ConfluenceLowersTheBedForTheMethodsAfterIt) {
    IrA("Geometria");
    f.Pulsar("cConfluencia");
    Evaluar("Erosion2");
    const double talweg = f.Motor.DHM_t_R;
    const double fa = f.Motor.DHM_f_A;
    ASSERT_GT(fa, 1);
    f.Pulsar("cbAcumular");
    // Raudkivi is proportional to the depth it sees: the bed lowered by the generalized
    // and the confluence scour.
    EXPECT_GT(f.Motor.DHM_t_R, talweg + 0.5 * fa);
    EXPECT_TRUE(MuestraValor(Muestra("euDHM_t_R_T"), f.Motor.DHM_t_R));
}

} // namespace
} // namespace sokav::prueba
