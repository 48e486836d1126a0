/*
 * Checks ErosionConfluencia on the design reach with Ym fixed at 4 m. Each case gives only the
 * ratio k − 1, and the loop expects the scour DHM_f_A as (k − 1) Ym and the depth Ys_f_A as k Ym.
 */
#include "engine/erosion_confluencia.h"
#include "scour/fixtura_erosion.h"

#include <gtest/gtest.h>

using namespace sokav;
using prueba::TramoDeDiseno;

TEST(ErosionConfluencia, RazonDeProfundidadPorLechoYAngulo) {
    struct Caso {
        const char* nombre;
        bool cohesivo;
        double d50m, Thetar;
        double DHMsobreYm; // k − 1
    };
    // At 0°, 0.2 mm and 0.3 mm sand share a ratio while 0.4 mm differs, so the coarse-sand branch
    // starts above 0.3 mm.
    const Caso casos[] = {
        {"arena fina, 0°", false, 0.0002, 0, 0.29},
        {"arena de 0.3 mm, 0°", false, 0.0003, 0, 0.29},
        {"arena gruesa, 0°", false, 0.0004, 0, 1.24},
        {"cohesivo, 0°", true, 0.0004, 0, 0.01},
        {"arena fina, 30°", false, 0.0002, 30, 1.29 + 0.037 * 30 - 1},   // 1.40
        {"arena gruesa, 30°", false, 0.0004, 30, 2.24 + 0.031 * 30 - 1}, // 2.17
        {"cohesivo, 30°", true, 0.0002, 30, 1.01 + 0.03 * 30 - 1},       // 0.91
        // A negative angle with k below 1 leaves a negative value, unclamped
        {"cohesivo, −10°", true, 0.0002, -10, 1.01 - 0.3 - 1},
    };
    for (const Caso& c : casos) {
        EstadoMotor e = TramoDeDiseno();
        e.Ym = 4;
        e.CohesivoM = c.cohesivo;
        e.d50m = c.d50m;
        e.Thetar = c.Thetar;
        ErosionConfluencia(e);
        // For example, coarse sand at 30° gives k = 2.24 + 0.031 × 30 = 3.17, so DHM_f_A = 8.68 m
        // and Ys_f_A = 12.68 m.
        EXPECT_NEAR(e.DHM_f_A, c.DHMsobreYm * 4, 1e-12) << c.nombre;
        EXPECT_NEAR(e.Ys_f_A, (c.DHMsobreYm + 1) * 4, 1e-12) << c.nombre;
    }
}
