// The scour methods on the start-up study as the hydraulic and sediment chain leaves it,
// with a contraction, bridge piers and a bend given by its radius.

#include "comun/estudio_arranque.h"
#include "engine/erosion.h"
#include "engine/motor.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace sokav;

namespace {

EstadoMotor EstudioDeArranque() {
    EstadoMotor e = prueba::EntradasPuenteEnCurva();
    prueba::SinMensajes n;
    prueba::CadenaHidraulica(e, n);
    return e;
}

void Evaluar(EstadoMotor& e) {
    ErosionGeneralizada(e);
    ErosionAcorazada(e);
    ErosionContraccion(e);
    ErosionConfluencia(e);
    ErosionTalweg(e);
    ErosionOndaSedimento(e);
    ErosionLateral(e);
    ErosionLocal(e);
}

} // namespace

// With the design flow of the start-up study (Ym = 15.2141 m, Vm = 1.33622 m/s, live bed,
// no armouring): Lacey 16.2488 m, HEC-18 live bed with rm = 0.5 and u*/ω = 1.95 (k1 =
// 0.64) 30.716 m, Maynord 42.2456 m and Thorne 33.4969 m for Rc / Bm = 2.5.
TEST(EstudioDeArranque, TodasLasErosionesTrasLaCadenaHidraulica) {
    EstadoMotor e = EstudioDeArranque();
    ASSERT_FALSE(e.FalloCalculo);
    ASSERT_NEAR(e.Ym, 15.2141, 0.0001);
    ASSERT_TRUE(e.LechoVivoM);
    Evaluar(e);
    EXPECT_FALSE(e.AcorazaM);
    EXPECT_NEAR(e.Ys_g_L, 16.2488, 0.001);
    EXPECT_NEAR(e.Ys_c_H, 30.716, 0.005);
    EXPECT_NEAR(e.Ys_t_M, 42.2456, 0.001);
    EXPECT_NEAR(e.Ys_t_T, 33.4969, 0.001);
    EXPECT_TRUE(e.AvanceMeandro);
    EXPECT_FALSE(e.ErrLateral);
    EXPECT_TRUE(e.RichardsonCalculado);
    EXPECT_GT(e.DB_R, 0);
    for (double v : {e.DHM_g_L, e.DHM_g_B, e.DHM_g_Cm, e.DHM_c_H, e.DHM_f_A, e.DHM_t_M, e.DHM_t_T,
                     e.DHM_s_Y, e.DB_B, e.DB_H, e.DB_N, e.DB_K, e.DB_R, e.DHM_c_A, e.DHM_c_L,
                     e.DHM_c_D, e.DHM_c_B, e.DHM_c_C})
        EXPECT_TRUE(std::isfinite(v));

    // A second evaluation of the same state gives the same results
    EstadoMotor otra = e;
    Evaluar(otra);
    EXPECT_EQ(otra.DHM_c_H, e.DHM_c_H);
    EXPECT_EQ(otra.DB_R, e.DB_R);
    EXPECT_EQ(otra.DHM_s_Y, e.DHM_s_Y);
}
