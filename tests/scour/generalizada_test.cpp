#include "engine/aritmetica.h"
#include "engine/erosion_comun.h"
#include "engine/erosion_generalizada.h"
#include "scour/fixtura_erosion.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace sokav;
using prueba::Marca;
using prueba::TramoDeDiseno;

namespace {

void MarcarGeneralizada(EstadoMotor& e) {
    for (double* v : {&e.Ys_g_L, &e.DHM_g_L, &e.Ys_g_B, &e.DHM_g_B, &e.Ys_g_Cm, &e.DHM_g_Cm,
                      &e.Ys_g_Cp, &e.DHM_g_Cp, &e.Ys_g_Tm, &e.DHM_g_Tm, &e.Ys_g_Tp, &e.DHM_g_Tp})
        *v = Marca;
}

} // namespace

// Hand computation, Vm = 1.33622 m/s, Ym = 15.2141 m, Bm = 2000 m, d50 = 0.25 mm:
// fL = 1.76 √0.3125 = 0.98387; Lacey 0.47 (40655.8 / 0.98387)^0.33333 = 16.24880 m;
// Blench (sand) 1.2 × 20.3296^0.66667 / 0.25^(1/6) = 11.26190 m;
// Lischtvan & Lebediev (20.3296 / 4.7 / 0.00025^0.28)^0.71 = 14.71188 m;
// Dmov = (1.33622 × 0.049801)² / 1.65568 / 9.8 / 0.043109 = 6.3308 mm.
TEST(ErosionGeneralizada, CauceSueltoEnMovimientoContraCalculoManual) {
    EstadoMotor e = TramoDeDiseno();
    ErosionGeneralizada(e);
    EXPECT_NEAR(e.Ys_g_L, 16.248801041, 1e-8);
    EXPECT_NEAR(e.DHM_g_L, 16.248801041 - 15.2141, 1e-8);
    EXPECT_NEAR(e.Ys_g_B, 11.261902451, 1e-8);
    EXPECT_EQ(e.DHM_g_B, 0.0); // regime depth above the bed: clamped
    EXPECT_NEAR(e.Ys_g_Cm, 14.711882698, 1e-8);
    EXPECT_EQ(e.DHM_g_Cm, 0.0);
    EXPECT_NEAR(e.Dmovm, 0.006330844341, 1e-12);
    EXPECT_FALSE(e.AcorazaM); // 6.3 mm is coarser than d90 = 2 mm
}

TEST(ErosionGeneralizada, BlenchCambiaDeFormulaEnDosMilimetros) {
    struct Caso {
        double d50m;
        double Ys;
    };
    // q = 2 m²/s: sand 1.2 q^0.66667 / dmm^(1/6), gravel 1.23 q^0.66667 / dmm^(1/12)
    const Caso casos[] = {{0.0019, 1.7116303544715}, {0.0021, 1.8354441359992}};
    for (const Caso& c : casos) {
        EstadoMotor e = TramoDeDiseno();
        e.d50m = c.d50m;
        e.Vm = 1;
        e.Ym = 2;
        ErosionGeneralizada(e);
        EXPECT_NEAR(e.Ys_g_B, c.Ys, 1e-12) << c.d50m;
    }
}

TEST(ErosionGeneralizada, RecorteDeLaSocavacion) {
    struct Caso {
        double Vcp;
        double Ys, DHM;
    };
    // Critical velocity on the flood plain, Vp Yp = 0.5 × 2 = 1 m²/s
    const Caso casos[] = {
        {0.5, 2.0, 0.0},  // regime depth equal to the flow depth: exactly no scour
        {0.25, 4.0, 2.0}, // deeper: the difference
        {1.0, 1.0, 0.0},  // shallower: no scour, the depth stays as computed
    };
    for (const Caso& c : casos) {
        EstadoMotor e = TramoDeDiseno();
        e.CohesivoP = false;
        e.LechoVivoP = true;
        e.Vp = 0.5;
        e.Yp = 2;
        e.Vcp = c.Vcp;
        ErosionGeneralizada(e);
        EXPECT_EQ(e.Ys_g_Cp, c.Ys) << c.Vcp;
        EXPECT_EQ(e.DHM_g_Cp, c.DHM) << c.Vcp;
    }
    EXPECT_EQ(Socavacion(3.0, 3.0), 0.0);
    EXPECT_EQ(Socavacion(2.0, 3.0), 0.0);
    EXPECT_EQ(Socavacion(3.5, 3.0), 0.5);
}

TEST(ErosionGeneralizada, AcorazamientoSoloConDmovMenorQueD90) {
    EstadoMotor e = TramoDeDiseno();
    ErosionGeneralizada(e);
    const double Dmov = e.Dmovm;

    e.d90m = Dmov; // equal is not armouring
    ErosionGeneralizada(e);
    EXPECT_FALSE(e.AcorazaM);

    e.d90m = std::nextafter(Dmov, 1.0);
    ErosionGeneralizada(e);
    EXPECT_TRUE(e.AcorazaM);

    // Flood plain likewise, on its own values
    e.CohesivoP = false;
    e.LechoVivoP = true;
    ErosionGeneralizada(e);
    e.d90p = std::nextafter(e.Dmovp, 1.0);
    ErosionGeneralizada(e);
    EXPECT_TRUE(e.AcorazaP);
    e.d90p = e.Dmovp;
    ErosionGeneralizada(e);
    EXPECT_FALSE(e.AcorazaP);
}

TEST(ErosionGeneralizada, SoloEscribeLosMetodosQueCorren) {
    struct Caso {
        const char* nombre;
        bool cohesivoM, vivoM, cohesivoP, vivoP;
        double Vcompm, Vcompp;
        bool L, Cp, Tm, Tp; // which groups get written (L: Lacey, Blench, L&L)
    };
    const Caso casos[] = {
        {"cauce suelto en aguas claras, planicie cohesiva quieta", false, false, true, false, 1.0,
         1.3, false, false, false, false},
        {"cauce suelto vivo, planicie suelta viva", false, true, false, true, 1.0, 1.3, true, true,
         false, false},
        {"cauce cohesivo erosionado, planicie cohesiva erosionada", true, true, true, true, 1.0,
         0.2, false, false, true, true},
        {"cauce cohesivo con Vm igual a Vcompm", true, true, true, false, 1.33622, 1.3, false,
         false, false, false},
    };
    for (const Caso& c : casos) {
        EstadoMotor e = TramoDeDiseno();
        e.CohesivoM = c.cohesivoM;
        e.LechoVivoM = c.vivoM;
        e.CohesivoP = c.cohesivoP;
        e.LechoVivoP = c.vivoP;
        e.Vcompm = c.Vcompm;
        e.Vcompp = c.Vcompp;
        e.AcorazaM = e.AcorazaP = true; // left by the sediment chain: cleared here
        MarcarGeneralizada(e);
        ErosionGeneralizada(e);
        EXPECT_EQ(e.DHM_g_L != Marca, c.L) << c.nombre;
        EXPECT_EQ(e.DHM_g_B != Marca, c.L) << c.nombre;
        EXPECT_EQ(e.DHM_g_Cm != Marca, c.L) << c.nombre;
        EXPECT_EQ(e.DHM_g_Cp != Marca, c.Cp) << c.nombre;
        EXPECT_EQ(e.DHM_g_Tm != Marca, c.Tm) << c.nombre;
        EXPECT_EQ(e.DHM_g_Tp != Marca, c.Tp) << c.nombre;
        if (!c.L) {
            EXPECT_FALSE(e.AcorazaM) << c.nombre;
        }
        if (!c.Cp) {
            EXPECT_FALSE(e.AcorazaP) << c.nombre;
        }
    }
}

// Competent velocity, cohesive channel: Ys = Vm Ym / Vcompm = 1.33622 × 15.2141 / 1.2.
TEST(ErosionGeneralizada, CompetenteContraCalculoManual) {
    EstadoMotor e = TramoDeDiseno();
    e.CohesivoM = true;
    e.Vcompm = 1.2;
    e.Vcompp = 0.25; // eroded cohesive flood plain: 0.27425 × 5.2141 / 0.25
    ErosionGeneralizada(e);
    EXPECT_NEAR(e.Ys_g_Tm, 16.941153918, 1e-8);
    EXPECT_NEAR(e.DHM_g_Tm, 16.941153918 - 15.2141, 1e-8);
    EXPECT_NEAR(e.Ys_g_Tp, 5.71986770, 1e-8);
    EXPECT_NEAR(e.DHM_g_Tp, 5.71986770 - 5.2141, 1e-8);
}

TEST(ErosionGeneralizada, EntradasNulasTerminanLaEvaluacion) {
    struct Caso {
        const char* nombre;
        void (*preparar)(EstadoMotor&);
    };
    const Caso casos[] = {
        {"d50m = 0", [](EstadoMotor& e) { e.d50m = 0; }},
        {"d50m < 0", [](EstadoMotor& e) { e.d50m = -0.001; }},
        {"ThetaCm = 0", [](EstadoMotor& e) { e.ThetaCm = 0; }},
        {"Vcp = 0",
         [](EstadoMotor& e) {
             e.CohesivoP = false;
             e.LechoVivoP = true;
             e.Vcp = 0;
         }},
        {"Ym < 0", [](EstadoMotor& e) { e.Ym = -1; }},
    };
    for (const Caso& c : casos) {
        EstadoMotor e = TramoDeDiseno();
        c.preparar(e);
        MarcarGeneralizada(e);
        EXPECT_THROW(ErosionGeneralizada(e), FalloAritmetico) << c.nombre;
        EXPECT_TRUE(std::isfinite(e.Ys_g_L) && std::isfinite(e.DHM_g_Cp)) << c.nombre;
    }
}

// ---- Armour-limited scour

namespace {

// Loose channel, moving and armoured, with the grain Reynolds number R* = u* D / ν set
// exactly through binary fractions: ν = 2^-20 m²/s.
EstadoMotor CauceAcorazado(double us, double D) {
    EstadoMotor e = TramoDeDiseno();
    e.AcorazaM = true;
    e.Ustm = us;
    e.d50m = D;
    e.Nu = std::ldexp(1.0, -20);
    e.Ym = 2;
    e.I0 = 0.001;
    e.Deltam = 1.65;
    e.Pcm = 0.4;
    return e;
}

} // namespace

TEST(ErosionAcorazada, LimitesDelNumeroDeReynoldsDelGrano) {
    struct Caso {
        double us, D;
        double Da, DHM;
    };
    // X = h S / Δ = 2 × 0.001 / 1.65.
    const Caso casos[] = {
        // R* = 10 exactly: first formula, 68 X^1.67 (u*/ν)^0.67 (the second would give
        // 0.01719 m); n = 0.245 + 0.0864 / 0.012207^0.21 = 0.46293
        {0.078125, std::ldexp(1.0, -13), 1.7947422260677, 6.5596467145023},
        // R* = 500 exactly: second formula, 27 X^0.86 (ν/u*)^0.14 (the third would give
        // 17 X = 0.02061 m); n = 0.38582
        {0.48828125, std::ldexp(1.0, -10), 0.0133019580497, 0.0408435900216},
    };
    for (const Caso& c : casos) {
        EstadoMotor e = CauceAcorazado(c.us, c.D);
        ErosionAcorazada(e);
        EXPECT_NEAR(e.Da, c.Da, 1e-10 * c.Da) << c.us;
        EXPECT_NEAR(e.DHM_g_Cm, c.DHM, 1e-10 * c.DHM) << c.us;
        EXPECT_NEAR(e.Ys_g_Cm, 2 + c.DHM, 1e-10 * c.DHM) << c.us;
    }
    // Above 500: 17 X
    EstadoMotor e = CauceAcorazado(1.0, std::ldexp(1.0, -10));
    ErosionAcorazada(e);
    EXPECT_NEAR(e.Da, 17 * 2 * 0.001 / 1.65, 1e-15);
}

// Start-up channel with Pc = 1: R* = 0.0665 × 0.00025 / 1.0034e-6 = 16.569, second
// formula, Da = 4.95577 mm; n = 0.43248; scour Da n / (1 − n) = 3.7765 mm > 0.
TEST(ErosionAcorazada, PcUnoDejaSocavacionPositiva) {
    EstadoMotor e = TramoDeDiseno();
    e.AcorazaM = true;
    e.Ustm = 0.0665;
    e.Pcm = 1;
    ErosionAcorazada(e);
    EXPECT_NEAR(e.Da, 0.00495577373070, 1e-13);
    EXPECT_NEAR(e.DHM_g_Cm, 0.00377650230619, 1e-13);
    EXPECT_GT(e.DHM_g_Cm, 0);
}

TEST(ErosionAcorazada, CadaLadoSoloSiSeAcoraza) {
    EstadoMotor e = TramoDeDiseno();
    e.CohesivoP = false;
    e.LechoVivoP = true;
    e.Pcm = 0.5;
    e.Pcp = 0.5;
    MarcarGeneralizada(e);
    e.AcorazaM = false;
    e.AcorazaP = true;
    e.Da = Marca;
    ErosionAcorazada(e);
    EXPECT_EQ(e.DHM_g_Cm, Marca);
    EXPECT_NE(e.DHM_g_Cp, Marca);
    EXPECT_EQ(e.Ys_g_Cp, e.Yp + e.DHM_g_Cp);
    const double DaPlanicie = e.Da;

    // Both armour: the flood plain runs last and Da is its own
    e.AcorazaM = true;
    e.Yp = 3; // a different flood-plain value than the channel's
    ErosionAcorazada(e);
    EXPECT_NE(e.DHM_g_Cm, Marca);
    EXPECT_NE(e.Da, DaPlanicie);
    EstadoMotor soloPlanicie = e;
    soloPlanicie.AcorazaM = false;
    ErosionAcorazada(soloPlanicie);
    EXPECT_EQ(e.Da, soloPlanicie.Da);

    // A cohesive or still bed is never evaluated, whatever its armour flag says
    EstadoMotor quieto = TramoDeDiseno();
    MarcarGeneralizada(quieto);
    quieto.AcorazaM = true;
    quieto.LechoVivoM = false;
    quieto.Pcm = 0.5;
    ErosionAcorazada(quieto);
    EXPECT_EQ(quieto.DHM_g_Cm, Marca);
}

TEST(ErosionAcorazada, PcNuloTerminaLaEvaluacion) {
    EstadoMotor e = TramoDeDiseno();
    e.AcorazaM = true;
    e.Pcm = 0;
    MarcarGeneralizada(e);
    EXPECT_THROW(ErosionAcorazada(e), FalloAritmetico);
    EXPECT_EQ(e.DHM_g_Cm, Marca);
}
