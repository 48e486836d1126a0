#include "motor_comun.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace sokav;
using namespace sokav::prueba;

namespace {

// The start-up study with the full-bank threshold computed.
EstadoMotor ConUmbral() {
    EstadoMotor e = EntradasArranque();
    NotificadorGrabado n;
    CurvaDeDescarga(e);
    PropiedadesAgua(e);
    UmbralCauce(e, n);
    return e;
}

} // namespace

TEST(CurvaShields, BranchesAndTheirEdges) {
    struct Caso {
        double x, theta, tol;
    };
    const Caso casos[] = {
        {1, 0.24, 0},
        {4, 0.06, 1e-17},
        {10, 0.14 * std::pow(10.0, -0.64), 1e-15},
        {20, 0.04 * std::pow(20.0, -0.1), 1e-15},
        {150, 0.055592, 0.0000005},
        {std::nextafter(150.0, 200.0), 0.055, 0},
        {1e300, 0.055, 0},
    };
    for (const Caso& c : casos) {
        NotificadorGrabado n;
        const ResultadoShields r = CurvaShields(c.x, n);
        EXPECT_FALSE(r.Error) << c.x;
        EXPECT_NEAR(r.ThetaC, c.theta, c.tol) << c.x;
        EXPECT_TRUE(n.mensajes.empty()) << c.x;
    }
}

TEST(CurvaShields, BelowOneShowsTheMessageAndReportsTheError) {
    for (double x : {0.999, 0.0, -3.0}) {
        NotificadorGrabado n;
        const ResultadoShields r = CurvaShields(x, n);
        EXPECT_TRUE(r.Error) << x;
        EXPECT_EQ(r.ThetaC, 0) << x;
        ASSERT_EQ(n.mensajes.size(), 1u) << x;
        EXPECT_EQ(n.mensajes[0], " Argumento de curva de Shields es menor que 1");
    }
    NotificadorGrabado n;
    EXPECT_THROW(CurvaShields(std::numeric_limits<double>::quiet_NaN(), n), FalloAritmetico);
}

TEST(TransporteSolido, StartUpFullBankIsBedLoad) {
    EstadoMotor e = ConUmbral();
    long double Qs = -1;
    EXPECT_TRUE(TransporteSolido(e, e.UsUll, e.Vll, e.dz0, Qs));
    EXPECT_TRUE(e.SoloFondo);
    EXPECT_TRUE(e.MPMOk);
    EXPECT_NEAR(static_cast<double>(Qs), 0.052570, 0.0000005);
    EXPECT_NEAR(static_cast<double>(Qs) * e.RhoSm, 139.31, 0.005);
}

TEST(TransporteSolido, ShieldsParameterOfExactlyOneIsBedLoad) {
    EstadoMotor e = ConUmbral();
    // pick d50m so that 9.8 × Deltam × d50m is exactly 4: then k = 1, V = 2 gives 1
    e.Deltam = 1;
    e.d50m = 4 / 9.8;
    while (9.8 * e.Deltam * e.d50m < 4)
        e.d50m = std::nextafter(e.d50m, 1.0);
    while (9.8 * e.Deltam * e.d50m > 4)
        e.d50m = std::nextafter(e.d50m, 0.0);
    ASSERT_EQ(9.8 * e.Deltam * e.d50m, 4.0);
    long double Qs = -1;
    e.ThetaCm = 0.05;
    TransporteSolido(e, 1, 2, 10, Qs);
    EXPECT_TRUE(e.SoloFondo);
    TransporteSolido(e, 1, std::nextafter(2.0, 3.0), 10, Qs);
    EXPECT_FALSE(e.SoloFondo);
}

TEST(TransporteSolido, EffectiveShieldsAtTheThresholdGivesZero) {
    EstadoMotor e = ConUmbral();
    const double h = e.dz0, k = e.UsUll, V = e.Vll;
    const double kv = k * V;
    const double theta = kv * kv / (9.8 * e.Deltam * e.d50m);
    const double r = std::log10(12 * h / std::pow(26 * e.nm, 6)) / std::log10(12 * h / e.d90m);
    e.ThetaCm = std::pow(r, 1.5) * theta;
    long double Qs = -1;
    EXPECT_TRUE(TransporteSolido(e, k, V, h, Qs));
    EXPECT_EQ(Qs, 0);
}

TEST(TransporteSolido, BedLoadFormulaOutOfReachLeavesTheTransportUnwritten) {
    EstadoMotor e = ConUmbral();
    long double Qs = 123;
    // 12 h below the roughness height (26 nm)^6 = 0.0754 m
    EXPECT_FALSE(TransporteSolido(e, e.UsUll, e.Vll, 0.005, Qs));
    EXPECT_FALSE(e.MPMOk);
    EXPECT_TRUE(e.SoloFondo);
    EXPECT_EQ(Qs, 123);
    // any later evaluation clears the flag
    EXPECT_TRUE(TransporteSolido(e, e.UsUll, e.Vll, e.dz0, Qs));
    EXPECT_TRUE(e.MPMOk);
}

TEST(TransporteSolido, DegenerateDepthsFault) {
    for (double h : {0.0, -1.0, 0.002 / 12}) {
        EstadoMotor e = ConUmbral();
        long double Qs = 5;
        EXPECT_THROW(TransporteSolido(e, e.UsUll, e.Vll, h, Qs), FalloAritmetico) << h;
        EXPECT_EQ(Qs, 5) << h;
    }
}

TEST(Acorazamiento, StartUpFullBankEndsAfterSevenPassesAt3694Microns) {
    // the armour diameter is read through the d90 it is compared with
    for (double d90 : {0.0036935, 0.0036945}) {
        EstadoMotor e = ConUmbral();
        NotificadorGrabado n;
        e.d90m = d90;
        Acorazamiento(e, n, e.Vll, e.UsUll);
        EXPECT_FALSE(e.ErrAcoraza);
        EXPECT_EQ(e.PasadasAcoraza, 7);
        EXPECT_EQ(e.AcorazaM, d90 > 0.003694) << d90;
        EXPECT_TRUE(n.mensajes.empty());
    }
    EstadoMotor e = ConUmbral();
    NotificadorGrabado n;
    Acorazamiento(e, n, e.UsUll, e.Vll); // the order of the factors does not matter
    EXPECT_EQ(e.PasadasAcoraza, 7);
    EXPECT_FALSE(e.AcorazaM);
}

TEST(Acorazamiento, CoarseEstimateStopsAtOnce) {
    // D* of the first guess above 150: the diameter stays and the loop ends
    EstadoMotor e = ConUmbral();
    NotificadorGrabado n;
    Acorazamiento(e, n, 10, 0.1);
    EXPECT_EQ(e.PasadasAcoraza, 1);
    EXPECT_FALSE(e.ErrAcoraza);
    EXPECT_FALSE(e.AcorazaM);
}

TEST(Acorazamiento, PassesUsedUpSetErrAcoraza) {
    // a D* that oscillates between the 4-to-10 and the lower branch keeps moving
    EstadoMotor e = ConUmbral();
    NotificadorGrabado n;
    e.Nu = 1e-5;
    int pasadas = 0;
    bool agotado = false;
    for (double V = 0.05; V < 3 && !agotado; V += 0.001) {
        e.ErrAcoraza = false;
        try {
            Acorazamiento(e, n, V, 0.05);
        } catch (const FalloAritmetico&) {
            continue;
        }
        agotado = e.ErrAcoraza;
        pasadas = e.PasadasAcoraza;
    }
    ASSERT_TRUE(agotado);
    EXPECT_EQ(pasadas, 20);
}

TEST(Acorazamiento, FineEstimateBelowTheCurveFaultsAfterTheMessage) {
    EstadoMotor e = ConUmbral();
    NotificadorGrabado n;
    e.AcorazaM = true;
    EXPECT_THROW(Acorazamiento(e, n, 0.01, 0.05), FalloAritmetico);
    EXPECT_EQ(e.PasadasAcoraza, 1);
    EXPECT_TRUE(e.AcorazaM);
    ASSERT_EQ(n.mensajes.size(), 1u);
    EXPECT_EQ(n.mensajes[0], " Argumento de curva de Shields es menor que 1");
}

TEST(VelocidadCompetente, TableByCompactionAndDepth) {
    struct Caso {
        int compactacion;
        double h, Vcomp;
    };
    const Caso casos[] = {
        {1, 1.5, 1.0}, {1, 1.5000001, 1.2}, {1, 1, 0.9},      {1, 1.0000001, 1.0}, {1, 3, 1.2},
        {1, 6, 1.3},   {1, 6.01, 1.5},      {1, 5.2141, 1.3}, {0, 0.5, 0.5},       {0, 1.2, 0.6},
        {0, 2, 0.6},   {0, 4, 0.7},         {0, 10, 0.8},     {2, 0, 1.6},         {2, 1.2, 1.8},
        {2, 2, 2.0},   {2, 4, 2.3},         {2, 7, 2.6},      {7, 4, 2.3},         {-1, 0.2, 1.6},
    };
    for (const Caso& c : casos) {
        EstadoMotor e;
        e.CompactSel = c.compactacion;
        double Vcomp = 0;
        bool erosiona = true;
        VelocidadCompetente(e, c.h, 0, Vcomp, erosiona);
        EXPECT_EQ(Vcomp, c.Vcomp) << c.compactacion << " " << c.h;
        EXPECT_FALSE(erosiona);
    }
}

TEST(VelocidadCompetente, ErodedOnlyAboveTheCompetentVelocity) {
    EstadoMotor e;
    e.CompactSel = 1;
    double Vcomp = 0;
    bool erosiona = true;
    VelocidadCompetente(e, 1.5, 1.0, Vcomp, erosiona);
    EXPECT_FALSE(erosiona);
    VelocidadCompetente(e, 1.5, 1.0000001, Vcomp, erosiona);
    EXPECT_TRUE(erosiona);
}

TEST(RelacionContraccion, RatioSnapsToOneWithinATenThousandth) {
    struct Caso {
        double Be, rm;
    };
    const Caso casos[] = {{1000, 0.5}, {1999.9, 1.0}, {2000.1, 1.0}, {2500, 1.25}};
    for (const Caso& c : casos) {
        EstadoMotor e;
        e.Bm = 2000;
        e.Be = c.Be;
        RelacionContraccion(e);
        EXPECT_EQ(e.rm, c.rm) << c.Be;
    }
    EstadoMotor e;
    e.Bm = 2000;
    e.Be = 1999.7;
    RelacionContraccion(e);
    EXPECT_NE(e.rm, 1.0);
    EXPECT_NEAR(e.rm, 0.99985, 1e-12);
}

TEST(RelacionContraccion, ZeroChannelWidthFaultsAndKeepsTheRatio) {
    EstadoMotor e;
    e.Be = 1000;
    e.rm = 0.5;
    EXPECT_THROW(RelacionContraccion(e), FalloAritmetico);
    EXPECT_EQ(e.rm, 0.5);
}

TEST(TransporteSolido, TransportBeyondTheNumberRangeFaults) {
    EstadoMotor e = ConUmbral();
    e.Bm = 1e300;
    long double Qs = 5;
    EXPECT_THROW(TransporteSolido(e, 0.05, 1000, 10, Qs), FalloAritmetico);
    EXPECT_EQ(Qs, 5);
}
