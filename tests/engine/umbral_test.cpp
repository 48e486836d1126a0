#include "motor_comun.h"

#include <gtest/gtest.h>

using namespace sokav;
using namespace sokav::prueba;

namespace {

EstadoMotor ConAguaYCurva() {
    EstadoMotor e = EntradasArranque();
    CurvaDeDescarga(e);
    PropiedadesAgua(e);
    return e;
}

} // namespace

TEST(UmbralCauce, StartUpThreshold) {
    EstadoMotor e = ConAguaYCurva();
    NotificadorGrabado n;
    UmbralCauce(e, n);
    EXPECT_TRUE(e.D50mOk);
    EXPECT_NEAR(e.Deltam, 1.65568, 0.000005);
    EXPECT_NEAR(e.Dsm, 6.2996, 0.00005);
    EXPECT_NEAR(e.ThetaCm, 0.043109, 0.0000005);
    EXPECT_NEAR(e.UstarCm, 0.013224, 0.0000005);
    EXPECT_NEAR(e.UsUll, 0.053320, 0.0000005);
    EXPECT_NEAR(e.Vcll, 0.24801, 0.000005);
    EXPECT_TRUE(e.LechoVivoM);
    EXPECT_FALSE(e.AguasClarasLl);
    EXPECT_TRUE(n.mensajes.empty());
}

TEST(UmbralCauce, ClearWaterWhenTheFullBankVelocityIsAtMostCritical) {
    EstadoMotor e = ConAguaYCurva();
    NotificadorGrabado n;
    UmbralCauce(e, n);
    e.Vll = e.Vcll; // equal is still clear water
    UmbralCauce(e, n);
    EXPECT_TRUE(e.AguasClarasLl);
    EXPECT_FALSE(e.LechoVivoM);
}

TEST(UmbralCauce, DiameterAtTheLowerBoundFailsAndStops) {
    EstadoMotor e = ConAguaYCurva();
    NotificadorGrabado n;
    e.d50m = 0.00006;
    e.Dsm = 42;
    UmbralCauce(e, n);
    EXPECT_FALSE(e.D50mOk);
    EXPECT_NEAR(e.Deltam, 1.65568, 0.000005); // computed before the check
    EXPECT_EQ(e.Dsm, 42);
}

TEST(UmbralCauce, BelowTheShieldsRangeShowsBothMessagesAndKeepsLaterValues) {
    EstadoMotor e = ConAguaYCurva();
    NotificadorGrabado n;
    e.Nu = 1e-4; // D* well below 1
    e.UstarCm = 11;
    e.Vcll = 12;
    e.LechoVivoM = true;
    UmbralCauce(e, n);
    EXPECT_EQ(e.ThetaCm, 0);
    EXPECT_EQ(e.UstarCm, 11);
    EXPECT_EQ(e.Vcll, 12);
    EXPECT_TRUE(e.LechoVivoM);
    ASSERT_EQ(n.mensajes.size(), 2u);
    EXPECT_EQ(n.mensajes[0], " Argumento de curva de Shields es menor que 1");
    EXPECT_EQ(n.mensajes[1], "Error en Shields");
}

TEST(UmbralCauce, ZeroDensityOrViscosityIsAnArithmeticFault) {
    for (int caso = 0; caso < 3; ++caso) {
        EstadoMotor e = ConAguaYCurva();
        NotificadorGrabado n;
        if (caso == 0)
            e.Rho = 0;
        else if (caso == 1)
            e.Nu = 0;
        else
            e.RhoSm = 500; // lighter than water: cube root of a negative number
        EXPECT_THROW(UmbralCauce(e, n), FalloAritmetico) << caso;
    }
}

TEST(UmbralPlanicie, SameSandAsTheChannelGivesTheSameThresholdAndNoSecondMessage) {
    EstadoMotor e = ConAguaYCurva();
    NotificadorGrabado n;
    UmbralPlanicie(e, n);
    EXPECT_TRUE(e.D50pOk);
    EXPECT_NEAR(e.UstarCp, 0.013224, 0.0000005);

    e.Nu = 1e-4;
    e.UstarCp = 5;
    UmbralPlanicie(e, n);
    EXPECT_EQ(e.ThetaCp, 0);
    EXPECT_EQ(e.UstarCp, 5);
    ASSERT_EQ(n.mensajes.size(), 1u);
    EXPECT_EQ(n.mensajes[0], " Argumento de curva de Shields es menor que 1");

    e.d50p = 0.00006;
    UmbralPlanicie(e, n);
    EXPECT_FALSE(e.D50pOk);
}

TEST(VelocidadCaida, StartUpSandAndStokesSilt) {
    EstadoMotor e = ConAguaYCurva();
    NotificadorGrabado n;
    UmbralCauce(e, n);
    VelocidadCaida(e);
    EXPECT_NEAR(e.Ws, 0.034076, 0.0000005);

    e.d50m = 0.00005; // 0.05 mm: Stokes
    VelocidadCaida(e);
    EXPECT_DOUBLE_EQ(e.Ws, 0.00005 * 0.00005 * 9.8 * e.Deltam / 18 / e.Nu);
}

TEST(VelocidadCaida, ZeroDiameterOrViscosityNeverStoresNonFinite) {
    EstadoMotor e = ConAguaYCurva();
    NotificadorGrabado n;
    UmbralCauce(e, n);
    e.d50m = 0;
    VelocidadCaida(e); // Stokes branch: zero
    EXPECT_EQ(e.Ws, 0);
    e.d50m = 0.00025;
    e.Nu = 0;
    e.Ws = 3;
    EXPECT_THROW(VelocidadCaida(e), FalloAritmetico);
    EXPECT_EQ(e.Ws, 3);
}
