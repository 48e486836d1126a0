#include "engine/aritmetica.h"
#include "engine/erosion_onda.h"
#include "scour/fixtura_erosion.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace sokav;
using prueba::Marca;
using prueba::TramoDeDiseno;

namespace {

void MarcarOnda(EstadoMotor& e) {
    for (double* v : {&e.Ys_s_Y, &e.DHM_s_Y, &e.Ys_s_I, &e.DHM_s_I, &e.Ys_s_V, &e.DHM_s_V,
                      &e.Ys_s_J, &e.DHM_s_J})
        *v = Marca;
}

// A sand bed 3 m deep and 100 m wide: Z = Ym / d50 = 6000, R* = 0.08 × 0.0005 / 1e-6 = 40.
// The transport stage T = (Ustgm² − UstarCm²) / UstarCm² is set through Ustgm.
EstadoMotor LechoArenoso(double Ustgm, double UstarCm = 1.0) {
    EstadoMotor e = TramoDeDiseno();
    e.Ym = 3;
    e.Bm = 100;
    e.d50m = 0.0005;
    e.d90m = 0.002;
    e.Deltam = 1.65;
    e.ThetaCm = 0.03;
    e.Nu = 1e-6;
    e.Ustm = 0.08;
    e.UstarCm = UstarCm;
    e.Ustgm = Ustgm;
    e.Dsm = 12.6;
    MarcarOnda(e);
    return e;
}

} // namespace

// Bars (T = 35): Yalin 0.18 × 100 × 6000^−0.45 / 2 = 0.179504 m; Ikeda
// 1.51 × 3 × 0.0293 × 1500^−0.45 × 33.333^1.45 / 2 = 0.398905 m.
TEST(ErosionOndaSedimento, BarrasContraCalculoManual) {
    EstadoMotor e = LechoArenoso(6.0);
    ErosionOndaSedimento(e);
    EXPECT_TRUE(e.HayBarras);
    EXPECT_FALSE(e.HayDunas);
    EXPECT_NEAR(e.DHM_s_Y, 0.179504130647, 1e-11);
    EXPECT_NEAR(e.Ys_s_Y, 3.179504130647, 1e-11);
    EXPECT_NEAR(e.DHM_s_I, 0.398904504791, 1e-11);
    EXPECT_NEAR(e.Ys_s_I, 3.398904504791, 1e-11);
    EXPECT_EQ(e.DHM_s_V, Marca);
    EXPECT_EQ(e.DHM_s_J, Marca);
}

// Dunes (T = 3): A = 0.055 √6000 + 1.6 = 5.86028; L = 6 × 3 × (1 + e^−A × 0.01 × 5960 × 5600
// / 6000) = 20.85409 m; θ = 0.0064 / (9.8 × 1.65 × 0.0005) = 0.791589; m = 15.9999998;
// X = 1.692421; Yalin 0.529793 m; van Rijn 0.11 × 3 × (0.0005/3)^0.3 × (1 − e^−1.5) × 22 / 2
// = 0.207400 m; Julien 2.5 × 3^0.7 × 0.0005^0.3 / 2 = 0.275795 m.
TEST(ErosionOndaSedimento, DunasContraCalculoManual) {
    EstadoMotor e = LechoArenoso(2.0);
    ErosionOndaSedimento(e);
    EXPECT_FALSE(e.HayBarras);
    EXPECT_TRUE(e.HayDunas);
    EXPECT_NEAR(e.DHM_s_Y, 0.529793100405, 1e-11);
    EXPECT_NEAR(e.DHM_s_V, 0.207400362551, 1e-11);
    EXPECT_NEAR(e.Ys_s_V, 3.207400362551, 1e-11);
    EXPECT_NEAR(e.DHM_s_J, 0.275794685149, 1e-11);
    EXPECT_NEAR(e.Ys_s_J, 3.275794685149, 1e-11);
    EXPECT_EQ(e.DHM_s_I, Marca);
}

TEST(ErosionOndaSedimento, ClasificacionPorEtapaDeTransporte) {
    struct Caso {
        const char* nombre;
        double Ustgm, UstarCm, Dsm;
        bool barras, dunas;
    };
    const Caso casos[] = {
        {"T = 25 son dunas", 0.1019803902718557, 0.02, 12.6, false, true},
        {"T sobre 25 son barras", 0.102, 0.02, 12.6, true, false},
        {"T = 3 con D* bajo 10", 2.0, 1.0, 6.3, false, true},
        {"T = 3 con D* sobre 10", 2.0, 1.0, 12.6, false, true},
        {"T = 2.9 con D* sobre 10", std::sqrt(3.9), 1.0, 12.6, false, true},
        {"T = 2.9 con D* bajo 10", std::sqrt(3.9), 1.0, 6.3, false, false},
        {"T = 2.9 con D* igual a 10", std::sqrt(3.9), 1.0, 10.0, false, false},
        {"T = 0 con D* sobre 10", 1.0, 1.0, 12.6, false, true},
        {"T negativo", 0.9, 1.0, 12.6, false, false},
    };
    for (const Caso& c : casos) {
        EstadoMotor e = LechoArenoso(c.Ustgm, c.UstarCm);
        e.Dsm = c.Dsm;
        e.HayBarras = e.HayDunas = true; // an earlier evaluation's findings
        ErosionOndaSedimento(e);
        EXPECT_EQ(e.HayBarras, c.barras) << c.nombre;
        EXPECT_EQ(e.HayDunas, c.dunas) << c.nombre;
    }
}

TEST(ErosionOndaSedimento, EnT25ElValorDeVanRijnEsCero) {
    EstadoMotor e = LechoArenoso(0.1019803902718557, 0.02);
    ErosionOndaSedimento(e);
    ASSERT_TRUE(e.HayDunas);
    EXPECT_EQ(e.DHM_s_V, 0.0);
    EXPECT_EQ(e.Ys_s_V, e.Ym);
}

TEST(ErosionOndaSedimento, ShieldsIgualAlCriticoAnulaYalin) {
    EstadoMotor e = LechoArenoso(2.0);
    e.ThetaCm = e.Ustm * e.Ustm / (9.8 * e.Deltam * e.d50m);
    ErosionOndaSedimento(e);
    ASSERT_TRUE(e.HayDunas);
    EXPECT_EQ(e.DHM_s_Y, 0.0);
    EXPECT_GT(e.DHM_s_V, 0.0);
}

// Without bars or dunes there is no bed-form scour in this evaluation: the Yalin field,
// shown in every evaluation, reads 0 instead of an earlier study's value; the pairs of
// the other methods, whose fields stay hidden, are left alone.
TEST(ErosionOndaSedimento, SinFormasDeFondoYalinEsCero) {
    const double sinFormas[] = {0.9, std::sqrt(3.9)}; // T < 0; T = 2.9 with D* ≤ 10
    for (double Ustgm : sinFormas) {
        EstadoMotor e = LechoArenoso(Ustgm);
        e.Dsm = 6.3;
        ErosionOndaSedimento(e);
        EXPECT_EQ(e.DHM_s_Y, 0.0) << Ustgm;
        EXPECT_EQ(e.Ys_s_Y, e.Ym) << Ustgm;
        EXPECT_EQ(e.DHM_s_I, Marca) << Ustgm;
        EXPECT_EQ(e.DHM_s_V, Marca) << Ustgm;
        EXPECT_EQ(e.DHM_s_J, Marca) << Ustgm;
    }
}

TEST(ErosionOndaSedimento, EntradasNulasTerminanLaEvaluacion) {
    struct Caso {
        const char* nombre;
        void (*preparar)(EstadoMotor&);
    };
    const Caso casos[] = {
        {"UstarCm = 0", [](EstadoMotor& e) { e.UstarCm = 0; }},
        {"d50m = 0", [](EstadoMotor& e) { e.d50m = 0; }},
        {"d90m = 0 con barras", [](EstadoMotor& e) { e.d90m = 0; }},
        {"Ym = 0 con barras", [](EstadoMotor& e) { e.Ym = 0; }},
    };
    for (const Caso& c : casos) {
        EstadoMotor e = LechoArenoso(6.0);
        c.preparar(e);
        EXPECT_THROW(ErosionOndaSedimento(e), FalloAritmetico) << c.nombre;
        EXPECT_EQ(e.DHM_s_Y, Marca) << c.nombre;
        EXPECT_EQ(e.DHM_s_I, Marca) << c.nombre;
    }
}
