#include "engine/aritmetica.h"
#include "engine/erosion_lateral.h"
#include "scour/fixtura_erosion.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace sokav;
using prueba::Marca;
using prueba::TramoDeDiseno;

namespace {

void MarcarLateral(EstadoMotor& e) {
    for (double* v : {&e.DB_B, &e.DB_H, &e.DB_N, &e.DB_K, &e.DB_R, &e.DB_S})
        *v = Marca;
}

// Curved reach of the start-up flow; Bm / Rc = r.
EstadoMotor Curva(double Bm, double Rc) {
    EstadoMotor e = TramoDeDiseno();
    e.Curvo = true;
    e.Bm = Bm;
    e.Rc = Rc;
    MarcarLateral(e);
    return e;
}

// Stream power per unit length 9.8 × 998.2 × 55000 × 0.00003 = 16141.9 W/m;
// E = Ω / 15.2141 / Rf(0.25 mm) with Rf = 50 + 24.837 (log10 0.25 + 1.187)² = 58.4981.
constexpr double E = 18.1359188982733;

} // namespace

TEST(Rf, ValoresDeLaCurva) {
    EXPECT_NEAR(Rf(0.00025), 58.498099108991, 1e-9);
    EXPECT_NEAR(Rf(0.005), 85 + 115 * std::log10(5.0), 1e-12);
    EXPECT_EQ(Rf(2.0), 310);
    EXPECT_NEAR(Rf(0.000001), 950 - 425 * 1, 1e-9); // 0.001 mm
}

TEST(Rf, CurvaContinuaEnLosCambiosDeTramo) {
    struct Caso {
        double mm, valor;
    };
    const Caso casos[] = {{0.01, 100}, {0.065, 50}, {1, 85}, {10, 200}, {1000, 310}};
    for (const Caso& c : casos) {
        const double d = c.mm / 1000;
        EXPECT_NEAR(Rf(d), c.valor, 0.01) << c.mm;
        EXPECT_NEAR(Rf(d * (1 + 1e-9)), c.valor, 0.01) << c.mm;
        EXPECT_NEAR(Rf(d * (1 - 1e-9)), c.valor, 0.01) << c.mm;
    }
}

TEST(Rf, DiametroNoPositivoTerminaLaEvaluacion) {
    EXPECT_THROW(Rf(0.0), FalloAritmetico);
    EXPECT_THROW(Rf(-0.001), FalloAritmetico);
}

TEST(ErosionLateral, TasasDeAvanceDeMeandro) {
    struct Caso {
        const char* nombre;
        double Bm, Rc;
        int grado;
        double N, K;
    };
    const Caso casos[] = {
        {"r = 0.25", 500, 2000, 0, 0.5, 0.625 * E},
        {"r = 0.5", 1000, 2000, 0, 0.4, E / 1.5},
        {"grado moderado, r = 0.3", 500, 0, 0, 0.6, 0.75 * E},
        {"grado severo, r = 0.6", 500, 0, 1, 0.2 / 0.6, (1 / 0.6 - 1) * E / 1.5},
        {"codo, r = 1", 500, 0, 2, 0.2, 0.0},
        {"radio negativo: por grado", 500, -100, 1, 0.2 / 0.6, (1 / 0.6 - 1) * E / 1.5},
    };
    for (const Caso& c : casos) {
        EstadoMotor e = Curva(c.Bm, c.Rc);
        e.GradoCurva = c.grado;
        e.ErrLateral = true; // left by an earlier straight-reach failure
        ErosionLateral(e);
        EXPECT_TRUE(e.AvanceMeandro) << c.nombre;
        EXPECT_FALSE(e.ErrLateral) << c.nombre;
        EXPECT_DOUBLE_EQ(e.DB_B, 0.01 * c.Bm) << c.nombre;
        EXPECT_NEAR(e.DB_H, 12.279087223868, 1e-9) << c.nombre; // 0.0245 × 1e6^0.45
        EXPECT_NEAR(e.DB_N, c.N, 1e-12) << c.nombre;
        EXPECT_NEAR(e.DB_K, c.K, 1e-10) << c.nombre;
        EXPECT_EQ(e.DB_S, Marca) << c.nombre;
    }
}

// Richardson on the start-up flow (θ = 1.0917, suspension, Engelund & Hansen), r = 0.25:
// Qs = √(9.8 × 1.65568 × 0.00025) × 0.1 θ^2.5 / (2 k²) × 0.00025 × 500 = 0.199848 m³/s;
// outer bank V2 = 1.125 Vm, Qs2 = 0.360132 m³/s; (Qs2 − Qs) / 500 × 86400 × 365 / 1000 =
// 10.109452.
TEST(ErosionLateral, RichardsonContraCalculoManual) {
    EstadoMotor e = Curva(500, 2000);
    ErosionLateral(e);
    EXPECT_TRUE(e.RichardsonCalculado);
    EXPECT_NEAR(static_cast<double>(e.Qsm), 0.199847662344, 1e-11);
    EXPECT_NEAR(e.DB_R, 10.109452277446, 1e-8);
}

TEST(ErosionLateral, RichardsonSoloParaLechoSueltoEnMovimiento) {
    struct Caso {
        const char* nombre;
        bool cohesivo, vivo;
    };
    const Caso casos[] = {{"cohesivo", true, true}, {"aguas claras", false, false}};
    for (const Caso& c : casos) {
        EstadoMotor e = Curva(500, 2000);
        e.CohesivoM = c.cohesivo;
        e.LechoVivoM = c.vivo;
        e.Qsm = 42;
        e.RichardsonCalculado = true;
        ErosionLateral(e);
        EXPECT_EQ(e.DB_R, Marca) << c.nombre;
        EXPECT_EQ(e.Qsm, 42) << c.nombre;
        EXPECT_FALSE(e.RichardsonCalculado) << c.nombre;
    }
}

// When the bed-load formula does not apply ((26 nm)^6 above 12 h) a transport stays
// undefined: no Richardson rate belongs to this evaluation, and the earlier one is not
// presented as if it did.
TEST(ErosionLateral, RichardsonSinTransporteDefinido) {
    struct Caso {
        const char* nombre;
        double Vm;
    };
    const Caso casos[] = {
        {"ambas velocidades en transporte de fondo", 1.0},
        {"solo la orilla exterior en suspensión", 1.2},
    };
    for (const Caso& c : casos) {
        EstadoMotor e = Curva(500, 2000);
        e.nm = 0.06;
        e.Ym = 1;
        e.UsUm = 0.05;
        e.Vm = c.Vm;
        e.RichardsonCalculado = true;
        ErosionLateral(e);
        EXPECT_FALSE(e.RichardsonCalculado) << c.nombre;
        EXPECT_EQ(e.DB_R, Marca) << c.nombre;
        EXPECT_NE(e.DB_K, Marca) << c.nombre; // the other rates are still computed
    }
}

// ---- Bank stability

TEST(ErosionLateral, MargenEstableNoSeItera) {
    EstadoMotor e = TramoDeDiseno();
    MarcarLateral(e);
    const double Hc = AlturaCritica(e, e.Ang);
    // 4 × 1 × sin 70° × cos 30° / (1 − cos 40°) = 13.913714 m
    EXPECT_NEAR(Hc, 13.913714077982, 1e-9);
    for (double Ym : {5.0, Hc}) {
        e.Ym = Ym;
        e.ErrLateral = true;
        ErosionLateral(e);
        EXPECT_EQ(e.DB_S, 0.0) << Ym;
        EXPECT_FALSE(e.ErrLateral) << Ym;
        EXPECT_FALSE(e.AvanceMeandro) << Ym;
        EXPECT_EQ(e.DB_B, Marca) << Ym;
    }
}

// Ym = 15.2141 m above Hc(70°) = 13.91 m: the secant finds β = 1.1851648 rad in five
// passes (bisection of Hc(β) = Ym gives 1.1851647845), and the bank top moves back by
// 15.2141 × (cos β − cos 70°) = 0.519169 m.
TEST(ErosionLateral, EstabilidadContraCalculoManual) {
    EstadoMotor e = TramoDeDiseno();
    MarcarLateral(e);
    ErosionLateral(e);
    EXPECT_FALSE(e.ErrLateral);
    EXPECT_NEAR(e.DB_S, 0.519169396047, 1e-10);
    EXPECT_NEAR(e.DB_S, 0.5191694611, 1e-6);
    EXPECT_EQ(e.DB_K, Marca);
}

// A bank height met on the first pass (Ym = Hc(0.9 Ang) = 19.131891 m) stands at 0.9 Ang:
// the widening is Ym (cos 0.9 Ang − cos Ang) = 2.142205 m, not 0, and there is no
// division by a zero secant.
TEST(ErosionLateral, ConvergenciaEnLaPrimeraPasada) {
    struct Caso {
        double factor, DB;
    };
    const Caso casos[] = {{1.0, 2.142204675226}, {1.0005, 2.143275777564}};
    for (const Caso& c : casos) {
        EstadoMotor e = TramoDeDiseno();
        e.Ym = AlturaCritica(e, 0.9 * e.Ang) * c.factor;
        ErosionLateral(e);
        EXPECT_FALSE(e.ErrLateral) << c.factor;
        EXPECT_NEAR(e.DB_S, c.DB, 1e-9) << c.factor;
    }
}

TEST(ErosionLateral, IteracionSinConvergenciaMarcaErrLateral) {
    struct Caso {
        const char* nombre;
        double Ym, Ang, Ce;
    };
    const Caso casos[] = {
        // The secant runs away from the root and uses its 21 passes
        {"secante divergente", 50, 1.2566370614359172, 18},
        // A cohesionless bank has no critical height: the secant is flat
        {"margen sin cohesión", 15.2141, 1.2217304763960306, 0},
    };
    for (const Caso& c : casos) {
        EstadoMotor e = TramoDeDiseno();
        e.Ym = c.Ym;
        e.Ang = c.Ang;
        e.Ce = c.Ce;
        MarcarLateral(e);
        ErosionLateral(e);
        EXPECT_TRUE(e.ErrLateral) << c.nombre;
        EXPECT_EQ(e.DB_S, Marca) << c.nombre;
    }
}

TEST(ErosionLateral, EntradasNulasTerminanLaEvaluacion) {
    struct Caso {
        const char* nombre;
        void (*preparar)(EstadoMotor&);
    };
    const Caso casos[] = {
        {"Gama = 0", [](EstadoMotor& e) { e.Gama = 0; }},
        {"Bm = 0 con radio",
         [](EstadoMotor& e) {
             e.Curvo = true;
             e.Rc = 5000;
             e.Bm = 0;
         }},
        {"Ym = 0 en curva",
         [](EstadoMotor& e) {
             e.Curvo = true;
             e.Ym = 0;
         }},
        {"d50m = 0 en curva",
         [](EstadoMotor& e) {
             e.Curvo = true;
             e.d50m = 0;
         }},
    };
    for (const Caso& c : casos) {
        EstadoMotor e = TramoDeDiseno();
        c.preparar(e);
        MarcarLateral(e);
        EXPECT_THROW(ErosionLateral(e), FalloAritmetico) << c.nombre;
        EXPECT_EQ(e.DB_S, Marca) << c.nombre;
        EXPECT_EQ(e.DB_K, Marca) << c.nombre;
    }
}

// Richardson divides by the width; the rates computed before it stay as computed.
TEST(ErosionLateral, RichardsonConAnchoNuloTerminaLaEvaluacion) {
    EstadoMotor e = Curva(0, 0);
    EXPECT_THROW(ErosionLateral(e), FalloAritmetico);
    EXPECT_EQ(e.DB_R, Marca);
    EXPECT_FALSE(e.RichardsonCalculado);
    EXPECT_EQ(e.DB_B, 0.0);
}
