#include "motor_comun.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace sokav;
using namespace sokav::prueba;

namespace {

// Everything up to the design flow with the start-up study.
EstadoMotor HastaForzante(double Qd) {
    EstadoMotor e = EntradasArranque();
    NotificadorGrabado n;
    HastaSedimento(e, n);
    e.Qd = Qd;
    return e;
}

} // namespace

TEST(TirantesDiseno, StartUpFlowGoesOverBank) {
    EstadoMotor e = HastaForzante(55000);
    TirantesDiseno(e);
    EXPECT_FALSE(e.ErrTirante);
    EXPECT_EQ(e.PasadasTirante, 14);
    EXPECT_NEAR(e.Ym, 15.2141, 0.00005);
    EXPECT_NEAR(e.Yp, 5.2141, 0.00005);
    EXPECT_DOUBLE_EQ(e.Yp, e.Ym - e.dz0);
    EXPECT_NEAR(e.Vm, 1.33622, 0.000005);
    EXPECT_NEAR(e.Vp, 0.27425, 0.000005);
    EXPECT_NEAR(e.UsUm, 0.049801, 0.0000005);
    EXPECT_NEAR(e.UsUp, 0.142669, 0.0000005);
    EXPECT_DOUBLE_EQ(e.Ustm, e.Vm * e.UsUm);
    EXPECT_DOUBLE_EQ(e.Ustp, e.Vp * e.UsUp);
    EXPECT_GT(e.Ustgm, 0);
    EXPECT_LT(e.Ustgm, e.Ustm); // grain friction is a part of the whole
}

TEST(TirantesDiseno, InBankFlow) {
    EstadoMotor e = HastaForzante(10000);
    e.Yp = 3;
    e.Vp = 4;
    e.UsUp = 0.5;
    TirantesDiseno(e);
    EXPECT_FALSE(e.ErrTirante);
    EXPECT_EQ(e.PasadasTirante, 37);
    EXPECT_NEAR(e.Ym, 6.5457, 0.00005);
    EXPECT_NEAR(e.Vm, 0.76393, 0.000005);
    EXPECT_EQ(e.Yp, 0);
    EXPECT_EQ(e.Vp, 0);
    EXPECT_EQ(e.UsUp, 0.5); // only the over-bank case computes it
}

TEST(TirantesDiseno, AroundTheFullBankDischarge) {
    const double qll = HastaForzante(0).QCurva[25];

    EstadoMotor igual = HastaForzante(qll);
    TirantesDiseno(igual);
    EXPECT_FALSE(igual.ErrTirante);
    EXPECT_EQ(igual.PasadasTirante, 30);
    EXPECT_NEAR(igual.Ym, 10.0048, 0.00005);
    EXPECT_GT(igual.Yp, 0);

    EstadoMotor debajo = HastaForzante(20203.95);
    ASSERT_LT(debajo.Qd, qll);
    TirantesDiseno(debajo);
    EXPECT_FALSE(debajo.ErrTirante);
    EXPECT_EQ(debajo.PasadasTirante, 45);
    EXPECT_EQ(debajo.Yp, 0);
}

TEST(TirantesDiseno, PassesUsedUpReportErrTiranteAndWriteNothingElse) {
    for (double Qd : {0.0, -1e9}) {
        EstadoMotor e = HastaForzante(Qd);
        e.Ym = 1;
        e.Vm = 2;
        TirantesDiseno(e);
        EXPECT_TRUE(e.ErrTirante) << Qd;
        EXPECT_EQ(e.PasadasTirante, 50) << Qd;
        EXPECT_EQ(e.Ym, 1) << Qd;
        EXPECT_EQ(e.Vm, 2) << Qd;
    }
}

TEST(TirantesDiseno, NegativeDischargeOverflowsTheDepthOnPass25) {
    EstadoMotor e = HastaForzante(-55000);
    e.Ym = 1;
    e.ErrTirante = true;
    EXPECT_THROW(TirantesDiseno(e), FalloAritmetico);
    EXPECT_EQ(e.PasadasTirante, 25);
    EXPECT_EQ(e.Ym, 1);
}

TEST(TirantesDiseno, BadInputsNeverStoreNonFiniteValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double Qd : {nan, inf, -inf, 1e308, -1e308}) {
        EstadoMotor e = HastaForzante(Qd);
        try {
            TirantesDiseno(e);
        } catch (const FalloAritmetico&) {
        }
        for (double v : {e.Ym, e.Yp, e.Vm, e.Vp, e.UsUm, e.UsUp, e.Ustm, e.Ustp, e.Ustgm})
            EXPECT_TRUE(std::isfinite(v)) << Qd;
    }
}

TEST(RegimenCauce, LiveBedAboveTheCriticalVelocity) {
    EstadoMotor e = HastaForzante(55000);
    TirantesDiseno(e);
    RegimenCauce(e);
    EXPECT_NEAR(e.Vcm, 0.26553, 0.000005);
    EXPECT_TRUE(e.LechoVivoM);
    EXPECT_FALSE(e.AguasClarasM);

    e.Vm = e.Vcm; // equal: clear water
    RegimenCauce(e);
    EXPECT_TRUE(e.AguasClarasM);
    EXPECT_FALSE(e.LechoVivoM);
}

TEST(RegimenPlanicie, OverBankUsesTheFloodPlainShearRatio) {
    EstadoMotor e = HastaForzante(55000);
    e.UstarCp = 0.013224;
    TirantesDiseno(e);
    RegimenPlanicie(e);
    EXPECT_DOUBLE_EQ(e.Vcp, e.UstarCp / e.UsUp);
    EXPECT_TRUE(e.LechoVivoP); // 0.274 m/s against about 0.093 m/s
}

TEST(RegimenPlanicie, InBankFlowTakenAboveTheBankIsDry) {
    // An in-bank solution has no flood-plain shear ratio (0 in a new study); the depth
    // can still end above dz0, as when a scour increment is added to Ym.
    EstadoMotor e = HastaForzante(10000);
    e.UstarCp = 0.013224;
    TirantesDiseno(e);
    ASSERT_FALSE(e.ErrTirante);
    ASSERT_EQ(e.UsUp, 0);
    e.Ym = e.dz0 + 0.5;
    e.Vcp = 7;
    e.LechoVivoP = true;
    RegimenPlanicie(e);
    EXPECT_EQ(e.Vcp, 0);
    EXPECT_FALSE(e.LechoVivoP);
}
