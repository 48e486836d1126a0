#include "engine/aritmetica.h"
#include "engine/erosion_local.h"
#include "scour/fixtura_erosion.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace sokav;
using prueba::Marca;
using prueba::TramoDeDiseno;

namespace {

void MarcarLocal(EstadoMotor& e) {
    for (double* v : {&e.Ys_c_A, &e.DHM_c_A, &e.Ys_c_L, &e.DHM_c_L, &e.Ys_c_D, &e.DHM_c_D,
                      &e.Ys_c_B, &e.DHM_c_B, &e.Ys_c_C, &e.DHM_c_C})
        *v = Marca;
}

EstadoMotor ConEstructura() {
    EstadoMotor e = TramoDeDiseno();
    e.ConContraccion = true;
    e.ConPilas = true;
    MarcarLocal(e);
    return e;
}

} // namespace

// Start-up flow, rm = 0.5, piers 3 m wide, d90/d50 = 8:
// Fr = 1.33622 / √(9.8 × 15.2141) = 0.109431;
// Ahmad 4.28 × 9.8^−0.3333 × (20.3296 / 0.5)^0.6667 − 15.2141 = 8.439173 m;
// Liu 15.2141 × (1000 / 15.2141)^0.4 × Fr^0.3333 = 38.823414 m;
// Dietz K = 2.75 + 12 × 0.25 = 5.75, (5.75 × 1.33622 − 0.26553) × 15.2141 / 0.26553 = 425.0147 m;
// Kσ = 1.0417 × 8^−1.1841 = 0.0887961; Breusers (live bed) 1.5 Kσ × 3 × tanh(5.0714) = 0.399551 m;
// CSU 1.5 Kσ × 15.2141 × Fr^0.43 × (3 / 15.2141)^0.65 = 0.272415 m.
TEST(ErosionLocal, ContraCalculoManual) {
    EstadoMotor e = ConEstructura();
    ErosionLocal(e);
    EXPECT_NEAR(e.Fr, 0.109431360027, 1e-11);
    EXPECT_NEAR(e.DHM_c_A, 8.439172932607, 1e-9);
    EXPECT_NEAR(e.DHM_c_L, 38.823413786697, 1e-9);
    EXPECT_NEAR(e.DHM_c_D, 425.014733037698, 1e-8);
    EXPECT_NEAR(e.Ksigma, 0.088796083428, 1e-11);
    EXPECT_NEAR(e.DHM_c_B, 0.399550920686, 1e-11);
    EXPECT_NEAR(e.DHM_c_C, 0.272415021057, 1e-11);
    EXPECT_DOUBLE_EQ(e.Ys_c_A, e.Ym + e.DHM_c_A);
    EXPECT_DOUBLE_EQ(e.Ys_c_L, e.Ym + e.DHM_c_L);
    EXPECT_DOUBLE_EQ(e.Ys_c_D, e.Ym + e.DHM_c_D);
    EXPECT_DOUBLE_EQ(e.Ys_c_B, e.Ym + e.DHM_c_B);
    EXPECT_DOUBLE_EQ(e.Ys_c_C, e.Ym + e.DHM_c_C);
}

// Small flow through a light contraction (Vm = 0.1 m/s, Ym = 5 m, rm = 0.9, Vcm = 0.5):
// Ahmad gives −3.648 m and shows 0; Liu 5.306679 m; Dietz (2.87 × 0.1 − 0.5) × 5 / 0.5 = −2.13
// m, both kept as they are.
TEST(ErosionLocal, AhmadSeRecortaLiuYDietzNo) {
    EstadoMotor e = ConEstructura();
    e.Vm = 0.1;
    e.Ym = 5;
    e.rm = 0.9;
    e.Vcm = 0.5;
    ErosionLocal(e);
    EXPECT_EQ(e.DHM_c_A, 0.0);
    EXPECT_EQ(e.Ys_c_A, 5.0);
    EXPECT_NEAR(e.DHM_c_L, 5.306679074498, 1e-11);
    EXPECT_NEAR(e.DHM_c_D, -2.13, 1e-12);
    EXPECT_NEAR(e.Ys_c_D, 2.87, 1e-12);
}

TEST(ErosionLocal, QueParteCorre) {
    struct Caso {
        const char* nombre;
        bool contraccion, pilas, cohesivo;
        double rm;
        bool A, D, B;
    };
    const Caso casos[] = {
        {"rm = 1: sin contracción", true, true, false, 1.0, false, false, true},
        {"rm mayor que 1", true, false, false, 1.2, false, false, false},
        {"cauce cohesivo: sin Dietz", true, false, true, 0.5, true, false, false},
        {"sin estructura que contraiga", false, true, false, 0.5, false, false, true},
        // The opening width of a structure that does not contract the channel is not part
        // of the study: even a zero ratio computes nothing and ends nothing
        {"sin contracción y rm = 0", false, false, false, 0.0, false, false, false},
    };
    for (const Caso& c : casos) {
        EstadoMotor e = ConEstructura();
        e.ConContraccion = c.contraccion;
        e.ConPilas = c.pilas;
        e.CohesivoM = c.cohesivo;
        e.rm = c.rm;
        ErosionLocal(e);
        EXPECT_EQ(e.DHM_c_A != Marca, c.A) << c.nombre;
        EXPECT_EQ(e.DHM_c_L != Marca, c.A) << c.nombre;
        EXPECT_EQ(e.DHM_c_D != Marca, c.D) << c.nombre;
        EXPECT_EQ(e.Ys_c_D != Marca, c.D) << c.nombre;
        EXPECT_EQ(e.DHM_c_B != Marca, c.B) << c.nombre;
        EXPECT_EQ(e.DHM_c_C != Marca, c.B) << c.nombre;
    }
}

TEST(ErosionLocal, FactorDeGradacion) {
    struct Caso {
        double sigma, Ks;
    };
    const Caso casos[] = {
        {2.5, 1.0417 * std::pow(2.5, -1.1841)}, // 0.351999, not the parabola's 0.3715
        {2.0, -0.23 * 4 + 0.387 * 2 + 0.8415},  // 0.6955
        {1.0, 0.9985},
    };
    for (const Caso& c : casos) {
        EstadoMotor e = ConEstructura();
        e.d50m = 0.001;
        e.d90m = 0.001 * c.sigma;
        ErosionLocal(e);
        EXPECT_NEAR(e.Ksigma, c.Ks, 1e-12) << c.sigma;
    }
    EXPECT_NEAR(1.0417 * std::pow(2.5, -1.1841), 0.351999381107, 1e-11);
}

TEST(ErosionLocal, BreusersEnAguasClaras) {
    struct Caso {
        const char* nombre;
        double Vm, Vcm;
        double DHM;
    };
    // Kσ = 0.0887961 (σ = 8), b = 3 m; 2 Kσ b (2 V / Vc − 1) tanh(Y / b) with 2V/Vc − 1 = 0.6
    const Caso casos[] = {
        {"la mitad de la crítica", 0.25, 0.5, 0.0},
        {"bajo la mitad", 0.2, 0.5, 0.0},
        {"sobre la mitad", 0.4, 0.5, 0.319640736549},
    };
    for (const Caso& c : casos) {
        EstadoMotor e = ConEstructura();
        e.LechoVivoM = false;
        e.Vm = c.Vm;
        e.Vcm = c.Vcm;
        ErosionLocal(e);
        EXPECT_NEAR(e.DHM_c_B, c.DHM, 1e-11) << c.nombre;
    }
}

TEST(ErosionLocal, EntradasNulasTerminanLaEvaluacion) {
    struct Caso {
        const char* nombre;
        void (*preparar)(EstadoMotor&);
    };
    const Caso casos[] = {
        {"Ym = 0", [](EstadoMotor& e) { e.Ym = 0; }},
        {"rm = 0", [](EstadoMotor& e) { e.rm = 0; }},
        {"rm < 0", [](EstadoMotor& e) { e.rm = -0.5; }},
        {"Bi = 0", [](EstadoMotor& e) { e.Bi = 0; }},
        {"d50m = 0", [](EstadoMotor& e) { e.d50m = 0; }},
        {"Vcm = 0", [](EstadoMotor& e) { e.Vcm = 0; }},
    };
    for (const Caso& c : casos) {
        EstadoMotor e = ConEstructura();
        c.preparar(e);
        EXPECT_THROW(ErosionLocal(e), FalloAritmetico) << c.nombre;
        EXPECT_TRUE(std::isfinite(e.DHM_c_A) && std::isfinite(e.DHM_c_B) &&
                    std::isfinite(e.DHM_c_C) && std::isfinite(e.Fr))
            << c.nombre;
    }
}
