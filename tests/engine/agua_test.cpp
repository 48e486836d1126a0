#include "engine/agua.h"

#include <gtest/gtest.h>
#include <limits>

using namespace sokav;

TEST(PropiedadesAgua, DensityAndViscosityFromTemperature) {
    struct Caso {
        double Ta, Rho, tolRho, Nu;
    };
    const Caso casos[] = {
        {20, 997.86, 0.005, 1.00702e-6},
        {10, 999.59, 0.005, 1.30822e-6},
        {99.9, 958.178464, 5e-7, 0},
    };
    for (const Caso& c : casos) {
        EstadoMotor e;
        e.Ta = c.Ta;
        PropiedadesAgua(e);
        EXPECT_TRUE(e.TempOk) << c.Ta;
        EXPECT_NEAR(e.Rho, c.Rho, c.tolRho) << c.Ta;
        if (c.Nu != 0) {
            EXPECT_NEAR(e.Nu, c.Nu, 0.000005e-6) << c.Ta;
        }
    }
}

TEST(PropiedadesAgua, ViscosityAt20DegreesComesFromOnePointZeroZeroFiveCentipoise) {
    EstadoMotor e;
    e.Ta = 20;
    PropiedadesAgua(e);
    EXPECT_NEAR(e.Nu * e.Rho * 1000, 1.00487, 0.000005);
}

TEST(PropiedadesAgua, OutOfRangeKeepsEarlierValues) {
    const double fuera[] = {0,
                            100,
                            -5,
                            150,
                            std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()};
    for (double Ta : fuera) {
        EstadoMotor e;
        e.TempOk = true;
        e.Rho = 1234;
        e.Nu = 5e-6;
        e.Ta = Ta;
        PropiedadesAgua(e);
        EXPECT_FALSE(e.TempOk) << Ta;
        EXPECT_EQ(e.Rho, 1234) << Ta;
        EXPECT_EQ(e.Nu, 5e-6) << Ta;
    }
}

TEST(PropiedadesAgua, EdgesJustInsideTheRangeAreAccepted) {
    for (double Ta : {0.001, 99.9}) {
        EstadoMotor e;
        e.Ta = Ta;
        PropiedadesAgua(e);
        EXPECT_TRUE(e.TempOk) << Ta;
        EXPECT_GT(e.Nu, 0) << Ta;
    }
}
