// The scour tabs after a failed evaluation: what a person changes there still counts
// as a change of the study, although nothing is recomputed until an earlier tab runs.

#include "estudio_erosion.h"

namespace sokav::prueba {
namespace {

class ErosionTrasUnFallo : public EstudioErosion {
  protected:
    // A coarse tail that armours the channel, so its fraction field is on screen, and a
    // bank too weak for the lateral search: the evaluation stops with its error.
    void FalloLateralConAcorazamiento() {
        f.Escribir("eud90m", "50");
        Evaluar();
        ASSERT_TRUE(f.Motor.AcorazaM);
        ASSERT_TRUE(Visible("euPcm"));
        IrA("Sedimento");
        f.Escribir("euCe", "1");
        Evaluar();
        ASSERT_TRUE(f.Motor.FalloCalculo);
        ASSERT_EQ(f.Panel1().Caption(), "Error: No convergió erosión lateral");
        ASSERT_TRUE(Visible("euPcm"));
    }
};

TEST_F(ErosionTrasUnFallo, ArmourFractionTypedIsStillAChangeOfTheStudy) {
    FalloLateralConAcorazamiento();
    f.Modificado = false;
    const Textos eg = Lineas("MsgsEG");
    const double cm = f.Motor.DHM_g_Cm;

    f.Escribir("euPcm", "0.5");
    // The evaluation does nothing while the error stands...
    EXPECT_EQ(Lineas("MsgsEG"), eg);
    EXPECT_EQ(f.Motor.DHM_g_Cm, cm);
    EXPECT_EQ(f.Panel1().Caption(), "Error: No convergió erosión lateral");
    // ...but the new fraction is part of the study, and leaving asks first.
    EXPECT_TRUE(f.Modificado);
    EXPECT_FALSE(f.PedirCierre());
    EXPECT_EQ(persona.Preguntas, (Textos{"Hay cambios sin guardar.  Seguro que desea salir?"}));
}

TEST_F(ErosionTrasUnFallo, WhatMarksTheStudyOnTheScourTabs) {
    FalloLateralConAcorazamiento();
    const struct {
        const char* que;
        std::function<void(TMainForm&)> gesto;
        bool marca;
    } casos[] = {
        {"euPcp", [](TMainForm& f) { f.Escribir("euPcp", "0.4"); }, true},
        {"cbAcumular", [](TMainForm& f) { f.Pulsar("cbAcumular"); }, true},
        {"cbGen", [](TMainForm& f) { f.ElegirItem("cbGen", 1); }, false},
        {"tab", [](TMainForm& f) { f.MostrarPestana("TabSheet4"); }, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        f.Modificado = false;
        c.gesto(f);
        EXPECT_EQ(f.Modificado, c.marca);
        EXPECT_TRUE(f.Motor.FalloCalculo);
    }
}

} // namespace
} // namespace sokav::prueba
