#include "engine/aritmetica.h"
#include "engine/erosion_talweg.h"
#include "scour/fixtura_erosion.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace sokav;
using prueba::Marca;
using prueba::TramoDeDiseno;

namespace {

void MarcarTalweg(EstadoMotor& e) {
    for (double* v : {&e.Ys_t_L, &e.DHM_t_L, &e.Ys_t_R, &e.DHM_t_R, &e.Ys_t_T, &e.DHM_t_T,
                      &e.Ys_t_M, &e.DHM_t_M})
        *v = Marca;
}

} // namespace

// Straight reach, Ym = 15.2141 m: Lacey 1.27 Ym, Raudkivi 1.58 Ym; Mahmood
// 4 × 2000 × 15.2141 × 0.00003 / 1650 / 0.00025 = 8.85184 m.
TEST(ErosionTalweg, TramoRectoContraCalculoManual) {
    EstadoMotor e = TramoDeDiseno();
    MarcarTalweg(e);
    ErosionTalweg(e);
    EXPECT_NEAR(e.Ys_t_L, 19.321907, 1e-9);
    EXPECT_NEAR(e.DHM_t_L, 4.107807, 1e-9);
    EXPECT_NEAR(e.Ys_t_R, 24.038278, 1e-9);
    EXPECT_NEAR(e.DHM_t_R, 8.824178, 1e-9);
    EXPECT_NEAR(e.DHM_t_M, 8.85184, 1e-9);
    EXPECT_NEAR(e.Ys_t_M, 15.2141 + 8.85184, 1e-9);
    EXPECT_EQ(e.Ys_t_T, Marca); // Thorne belongs to bends only
}

TEST(ErosionTalweg, CurvaPorGrado) {
    struct Caso {
        int grado;
        double k;
    };
    const Caso casos[] = {{0, 1.5}, {1, 1.75}, {2, 2.0}, {7, 2.0}};
    for (const Caso& c : casos) {
        EstadoMotor e = TramoDeDiseno();
        e.Curvo = true;
        e.Rc = 0;
        e.GradoCurva = c.grado;
        MarcarTalweg(e);
        ErosionTalweg(e);
        EXPECT_DOUBLE_EQ(e.Ys_t_L, c.k * 15.2141) << c.grado;
        EXPECT_DOUBLE_EQ(e.DHM_t_L, (c.k - 1) * 15.2141) << c.grado;
        // Maynord, Thorne and Raudkivi are not computed
        EXPECT_EQ(e.Ys_t_M, Marca);
        EXPECT_EQ(e.Ys_t_T, Marca);
        EXPECT_EQ(e.Ys_t_R, Marca);
    }
}

TEST(ErosionTalweg, CurvaPorRadio) {
    struct Caso {
        const char* nombre;
        double Rc, Bm, Ym;
        double Maynord, Thorne;
    };
    // Bm = 200 m, Ym = 20 m (Bm/Ym = 10 → w = 20):
    // r = 1.5: Maynord (1.8 − 0.0765 + 0.168) × 20 = 37.83 m;
    // r = 2.1: Thorne (2.07 − 0.19 ln 0.1) × 20 = 50.149823 m.
    // Start-up bend Rc = 5000 m on 2000 m: r = 2.5, w = 131.457:
    // Maynord 42.245582 m, Thorne (2.07 − 0.19 ln 0.5) × 15.2141 = 33.496853 m.
    const Caso casos[] = {
        {"Rc = 1.4 Bm", 280, 200, 20, 37.83, 50.149823353377},
        {"Rc negativo", -500, 200, 20, 37.83, 50.149823353377},
        {"Rc = 2 Bm: Thorne como en las curvas más cerradas", 400, 200, 20,
         (1.8 - 0.051 * 2 + 0.0084 * 20) * 20, 50.149823353377},
        {"radio de arranque", 5000, 2000, 15.2141, 42.24558225, 33.496852998754},
    };
    for (const Caso& c : casos) {
        EstadoMotor e = TramoDeDiseno();
        e.Curvo = true;
        e.Rc = c.Rc;
        e.Bm = c.Bm;
        e.Ym = c.Ym;
        MarcarTalweg(e);
        ErosionTalweg(e);
        EXPECT_NEAR(e.Ys_t_M, c.Maynord, 1e-9) << c.nombre;
        EXPECT_NEAR(e.DHM_t_M, c.Maynord - c.Ym, 1e-9) << c.nombre;
        EXPECT_NEAR(e.Ys_t_T, c.Thorne, 1e-9) << c.nombre;
        EXPECT_NEAR(e.DHM_t_T, c.Thorne - c.Ym, 1e-9) << c.nombre;
        EXPECT_EQ(e.Ys_t_R, Marca) << c.nombre;
        EXPECT_EQ(e.Ys_t_L, Marca) << c.nombre;
    }
}

TEST(ErosionTalweg, CurvasMuyAbiertasNoSocavan) {
    // r = 400: Maynord factor 1.8 − 20.4 + 0.168 < 1 and Thorne 2.07 − 0.19 ln 398 < 1
    EstadoMotor e = TramoDeDiseno();
    e.Curvo = true;
    e.Bm = 200;
    e.Ym = 20;
    e.Rc = 80000;
    ErosionTalweg(e);
    EXPECT_LT(e.Ys_t_M, e.Ym);
    EXPECT_EQ(e.DHM_t_M, 0.0);
    EXPECT_NEAR(e.Ys_t_T, (2.07 - 0.19 * std::log(398.0)) * 20, 1e-12);
    EXPECT_EQ(e.DHM_t_T, 0.0);
}

TEST(ErosionTalweg, EntradasNulasTerminanLaEvaluacion) {
    struct Caso {
        const char* nombre;
        bool curvo;
        double Rc, Bm, Ym, d50m;
    };
    const Caso casos[] = {
        {"d50m = 0 en tramo recto", false, 0, 2000, 15, 0},
        {"Bm = 0 en curva por radio", true, 5000, 0, 15, 0.00025},
        {"Ym = 0 en curva por radio", true, 5000, 2000, 0, 0.00025},
    };
    for (const Caso& c : casos) {
        EstadoMotor e = TramoDeDiseno();
        e.Curvo = c.curvo;
        e.Rc = c.Rc;
        e.Bm = c.Bm;
        e.Ym = c.Ym;
        e.d50m = c.d50m;
        MarcarTalweg(e);
        EXPECT_THROW(ErosionTalweg(e), FalloAritmetico) << c.nombre;
        EXPECT_EQ(e.Ys_t_M, Marca) << c.nombre;
        EXPECT_EQ(e.Ys_t_T, Marca) << c.nombre;
    }
}
