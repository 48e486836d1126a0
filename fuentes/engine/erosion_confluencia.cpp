#include "engine/erosion_confluencia.h"

#include "engine/erosion_comun.h"

namespace sokav {

// Ashmore & Parker (1983) for gravel, Ys / Y = 2.24 + 0.031 θ; Klaassen & Vermeer (1988)
// for sand up to 0.3 mm, Ys / Y = 1.29 + 0.037 θ; cohesive bed, Ys / Y = 1.01 + 0.03 θ.
void ErosionConfluencia(EstadoMotor& e) {
    double k;
    if (e.CohesivoM)
        k = 1.01 + 0.03 * e.Thetar;
    else if (1000 * e.d50m > 0.3)
        k = 2.24 + 0.031 * e.Thetar;
    else
        k = 1.29 + 0.037 * e.Thetar;
    const double ys = k * e.Ym;
    EscribirPar(e.Ys_f_A, e.DHM_f_A, ys, ys - e.Ym);
}

} // namespace sokav
