#include "engine/aritmetica.h"

#include <gtest/gtest.h>
#include <limits>

using namespace sokav;

TEST(Aritmetica, FaultsEndTheComputation) {
    EXPECT_THROW(Div(1.0, 0.0), FalloAritmetico);
    EXPECT_THROW(Div(0.0, 0.0), FalloAritmetico);
    EXPECT_THROW(Raiz(-1e-300), FalloAritmetico);
    EXPECT_THROW(Ln(0.0), FalloAritmetico);
    EXPECT_THROW(Log10(-2.0), FalloAritmetico);
    EXPECT_THROW(Pot(-8.0, 0.33333), FalloAritmetico);
    EXPECT_THROW(Pot(0.0, -1.0), FalloAritmetico);
    EXPECT_THROW(Pot(10.0, 400.0), FalloAritmetico);
    EXPECT_THROW(Exp(1000.0), FalloAritmetico);
    EXPECT_THROW(Comprobado(std::numeric_limits<double>::max() * 2), FalloAritmetico);
}

TEST(Aritmetica, WellDefinedCasesPass) {
    EXPECT_EQ(Pot(0.0, 0.5), 0.0);
    EXPECT_EQ(Pot(-2.0, 2.0), 4.0);
    EXPECT_EQ(Pot(-2.0, 0.0), 1.0);
    EXPECT_EQ(Div(1.0, 4.0), 0.25);
    EXPECT_EQ(Raiz(0.0), 0.0);
    EXPECT_EQ(Exp(-1000.0), 0.0); // underflow is not a fault
}
