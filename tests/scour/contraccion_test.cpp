#include "engine/aritmetica.h"
#include "engine/erosion_contraccion.h"
#include "scour/fixtura_erosion.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace sokav;
using prueba::Marca;
using prueba::TramoDeDiseno;

namespace {

void MarcarContraccion(EstadoMotor& e) {
    e.Ys_c_H = e.DHM_c_H = e.Ys_c_T = e.DHM_c_T = Marca;
}

} // namespace

// The published clear-water case: Q = 10 m³/s through W = 8 m over D50 = 5 mm gives
// about 1.06 m. Hand computation: Dm = 6.25 mm, 6.25^0.3333 = 1.84186,
// (10 / (1.84186 × 8))^(6/7) = 0.71729, × 1.48 = 1.061588 m; the SI form
// [0.025 Q² / (Dm^(2/3) W²)]^(3/7) with Dm = 0.00625 m gives 1.062227 m.
TEST(ErosionContraccion, AguasClarasCasoPublicado) {
    EstadoMotor e = TramoDeDiseno();
    e.LechoVivoM = false;
    e.Qd = 10;
    e.Be = 8;
    e.d50m = 0.005;
    e.Ym = 0.5;
    MarcarContraccion(e);
    ErosionContraccion(e);
    EXPECT_NEAR(e.Ys_c_H, 1.0615877284, 1e-9);
    const double Dm = 1.25 * 0.005;
    const double publicado = std::pow(0.025 * 100 / (std::pow(Dm, 2.0 / 3) * 64), 3.0 / 7);
    EXPECT_NEAR(e.Ys_c_H, publicado, 0.001);
    EXPECT_NEAR(e.DHM_c_H, 1.0615877284 - 0.5, 1e-9);
    EXPECT_EQ(e.Ys_c_T, Marca);
}

// Live bed, start-up channel: Q1 = 1.33622 × 15.2141 × 2000 = 40659.2 m³/s,
// Ym (Qd / Q1)^(6/7) = 19.711091 m, then × rm^(−k1).
TEST(ErosionContraccion, LechoVivoExponenteYAnchos) {
    struct Caso {
        const char* nombre;
        double rm, Ustm, Ym;
        double Ys;
    };
    const double W1 = 19.71109088304;
    const Caso casos[] = {
        {"u*/w bajo 0.5", 0.5, 0.0147, 15.2141, 29.670055439621},
        {"u*/w igual a 0.5", 0.5, 0.015, 15.2141, 30.716367685069},
        {"u*/w igual a 2", 0.5, 0.06, 15.2141, 30.716367685069},
        {"u*/w sobre 2", 0.5, 0.0601, 15.2141, 31.799578052166},
        {"rm = 1: Q2 = Qd, W = 1", 1.0, 0.06, 15.2141, W1},
    };
    for (const Caso& c : casos) {
        EstadoMotor e = TramoDeDiseno();
        e.rm = c.rm;
        e.Ustm = c.Ustm;
        e.Ym = c.Ym;
        ErosionContraccion(e);
        EXPECT_NEAR(e.Ys_c_H, c.Ys, 1e-9) << c.nombre;
        EXPECT_NEAR(e.DHM_c_H, c.Ys - c.Ym, 1e-9) << c.nombre;
    }
}

TEST(ErosionContraccion, AberturaMayorQueElCauce) {
    // Flow kept in the channel (Ym ≤ dz0): Q2 = Qd and W = 1, Ys = Ym (Qd / Q1)^(6/7)
    EstadoMotor e = TramoDeDiseno();
    e.rm = 1.25;
    e.Be = 2500;
    e.Ym = 10;
    e.Vm = 2;
    e.Qd = 30000;
    ErosionContraccion(e);
    EXPECT_NEAR(e.Ys_c_H, 10 * std::pow(30000.0 / 40000.0, 6.0 / 7), 1e-12);
    EXPECT_EQ(e.DHM_c_H, 0.0);

    // Over the flood plain: Q2 is the compound-section discharge. Hand computation with
    // Be = 2500 m: A1 = 30428.2, P1 = 2020, R1 = 15.0635; Bb = 9500, A2 = 49534.0,
    // P2 = 9510.43, R2 = 5.20839; R = 6.93459; nc = 0.0293599; Qcont = 54247.904 m³/s.
    EstadoMotor s = TramoDeDiseno();
    s.rm = 1.25;
    s.Be = 2500;
    EXPECT_NEAR(Qcont(s), 54247.904161336, 1e-6);
    ErosionContraccion(s);
    EXPECT_NEAR(s.Ys_c_H, 19.479830851746, 1e-9);
}

TEST(ErosionContraccion, CauceCohesivoVelocidadCompetente) {
    EstadoMotor e = TramoDeDiseno();
    e.CohesivoM = true;
    e.Vcompm = 1.3;
    MarcarContraccion(e);
    ErosionContraccion(e);
    EXPECT_NEAR(e.Ys_c_T, 55000.0 / 2000 / 1.3, 1e-12); // 21.153846 m
    EXPECT_NEAR(e.DHM_c_T, 21.153846153846 - 15.2141, 1e-9);
    EXPECT_EQ(e.Ys_c_H, Marca);
    EXPECT_EQ(e.DHM_c_H, Marca);

    // Not faster than the competent velocity: both pairs untouched
    e.Vcompm = e.Vm;
    MarcarContraccion(e);
    ErosionContraccion(e);
    EXPECT_EQ(e.Ys_c_T, Marca);
    EXPECT_EQ(e.DHM_c_T, Marca);
    EXPECT_EQ(e.Ys_c_H, Marca);
}

TEST(ErosionContraccion, EntradasNulasTerminanLaEvaluacion) {
    struct Caso {
        const char* nombre;
        void (*preparar)(EstadoMotor&);
    };
    const Caso casos[] = {
        {"Ws = 0", [](EstadoMotor& e) { e.Ws = 0; }},
        {"Q1 = 0", [](EstadoMotor& e) { e.Vm = 0; }},
        {"rm = 0", [](EstadoMotor& e) { e.rm = 0; }},
        {"rm < 0", [](EstadoMotor& e) { e.rm = -0.5; }},
        {"Be = 0 en aguas claras",
         [](EstadoMotor& e) {
             e.LechoVivoM = false;
             e.Be = 0;
         }},
        {"d50m = 0 en aguas claras",
         [](EstadoMotor& e) {
             e.LechoVivoM = false;
             e.d50m = 0;
         }},
        {"nm = 0 con Qcont",
         [](EstadoMotor& e) {
             e.rm = 1.25;
             e.nm = 0;
         }},
        {"Vcompm = 0",
         [](EstadoMotor& e) {
             e.CohesivoM = true;
             e.Vcompm = 0;
         }},
    };
    for (const Caso& c : casos) {
        EstadoMotor e = TramoDeDiseno();
        c.preparar(e);
        MarcarContraccion(e);
        EXPECT_THROW(ErosionContraccion(e), FalloAritmetico) << c.nombre;
        EXPECT_EQ(e.Ys_c_H, Marca) << c.nombre;
        EXPECT_EQ(e.Ys_c_T, Marca) << c.nombre;
    }
}
