#include "motor_comun.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace sokav;
using sokav::prueba::EntradasArranque;

TEST(CurvaDeDescarga, StartUpCurve) {
    EstadoMotor e = EntradasArranque();
    CurvaDeDescarga(e);
    EXPECT_TRUE(e.ManningOk);
    EXPECT_EQ(e.Nll, 25);
    EXPECT_NEAR(e.QCurva[25], 20203.95, 0.005);
    EXPECT_NEAR(e.Vll, 1.0102, 0.00005);
    EXPECT_NEAR(e.QCurva[1], 95.13, 0.005);
    EXPECT_DOUBLE_EQ(e.YCurva[1], 0.4);
    EXPECT_NEAR(e.QCurva[26], 21766.99, 0.005);
    EXPECT_DOUBLE_EQ(e.YCurva[26], 10.4);
    EXPECT_NEAR(e.QCurva[50], 106458.87, 0.005);
    EXPECT_DOUBLE_EQ(e.YCurva[50], 20);
    EXPECT_EQ(e.YCurva[0], 0);
    EXPECT_EQ(e.QCurva[0], 0);
    for (int i = 1; i < PuntosCurva; ++i)
        EXPECT_GT(e.QCurva[i], e.QCurva[i - 1]) << i;
}

TEST(CurvaDeDescarga, FullBankPointIsExactlyTheBankHeight) {
    // 25 × (dz0 / 25) is not dz0 for this height
    EstadoMotor e = EntradasArranque();
    e.dz0 = 3.3;
    ASSERT_NE(25 * (e.dz0 / 25), e.dz0);
    CurvaDeDescarga(e);
    EXPECT_EQ(e.YCurva[25], 3.3);
}

TEST(CurvaDeDescarga, OverBankDischargeIsTheSumOfBothSubsections) {
    EstadoMotor e = EntradasArranque();
    CurvaDeDescarga(e);
    const double y = e.YCurva[40];
    const double Am = e.Bm * y, Pm = e.Bm + 2 * e.dz0;
    const double Ap = (y - e.dz0) * e.Bp, Pp = e.Bp + 2 * (y - e.dz0);
    const double suma = std::pow(Am / Pm, 2.0 / 3) * Am * std::sqrt(e.I0) / e.nm +
                        std::pow(Ap / Pp, 2.0 / 3) * Ap * std::sqrt(e.I0) / e.np;
    EXPECT_NEAR(e.QCurva[40], suma, suma * 1e-12);
}

TEST(CurvaDeDescarga, ManningNotPositiveWritesNothingElse) {
    for (double nm : {0.0, -0.025}) {
        EstadoMotor e = EntradasArranque();
        e.Vll = 7;
        e.QCurva[25] = 3;
        e.ManningOk = true;
        e.nm = nm;
        CurvaDeDescarga(e);
        EXPECT_FALSE(e.ManningOk);
        EXPECT_EQ(e.Vll, 7);
        EXPECT_EQ(e.QCurva[25], 3);
        EXPECT_EQ(e.Nll, 25);
    }
}

TEST(CurvaDeDescarga, FloodPlainRoughnessZeroKeepsTheInBankHalf) {
    EstadoMotor e = EntradasArranque();
    e.QCurva.fill(-1);
    e.np = 0;
    EXPECT_THROW(CurvaDeDescarga(e), FalloAritmetico);
    EXPECT_NEAR(e.QCurva[25], 20203.95, 0.005);
    EXPECT_NEAR(e.Vll, 1.0102, 0.00005);
    EXPECT_NEAR(e.QCurva[1], 95.13, 0.005);
    EXPECT_EQ(e.QCurva[26], -1); // the over-bank half keeps what it had
    EXPECT_EQ(e.QCurva[50], -1);
}

TEST(CurvaDeDescarga, ChannelWidthZeroFaultsOnTheFirstPoint) {
    EstadoMotor e = EntradasArranque();
    e.Bm = 0;
    e.Vll = 9;
    e.QCurva.fill(-1);
    EXPECT_THROW(CurvaDeDescarga(e), FalloAritmetico);
    EXPECT_EQ(e.QCurva[0], -1);
    EXPECT_EQ(e.Vll, 9);
}

TEST(CurvaDeDescarga, BadGeometryEndsThroughTheFaultNeverWithNonFiniteValues) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Caso {
        const char* que;
        double EstadoMotor::*campo;
        double valor;
    };
    const Caso casos[] = {
        {"negative slope", &EstadoMotor::I0, -0.00003}, {"negative depth", &EstadoMotor::dz0, -10},
        {"zero depth", &EstadoMotor::dz0, 0},           {"huge width", &EstadoMotor::Bm, 1e308},
        {"NaN slope", &EstadoMotor::I0, nan},           {"infinite plain", &EstadoMotor::Bp, inf},
        {"NaN Manning", &EstadoMotor::nm, nan},
    };
    for (const Caso& c : casos) {
        EstadoMotor e = EntradasArranque();
        e.*c.campo = c.valor;
        try {
            CurvaDeDescarga(e);
        } catch (const FalloAritmetico&) {
        }
        for (int i = 0; i < PuntosCurva; ++i) {
            EXPECT_TRUE(std::isfinite(e.QCurva[i])) << c.que << " " << i;
            EXPECT_TRUE(std::isfinite(e.YCurva[i])) << c.que << " " << i;
        }
        EXPECT_TRUE(std::isfinite(e.Vll)) << c.que;
    }
}
