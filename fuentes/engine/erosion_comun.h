#pragma once
// Small pieces every scour method shares.

#include "engine/aritmetica.h"

namespace sokav {

// The clamp of the depth methods: the scour is Ys − Y when the scoured depth lies
// below the flow depth Y, and 0 when it does not (equality included).
inline double Socavacion(double Ys, double Y) {
    return Ys > Y ? Ys - Y : 0.0;
}

// A result pair reaches the state whole and finite, or not at all.
inline void EscribirPar(double& Ys, double& DHM, double ys, double dhm) {
    Comprobado(ys);
    Comprobado(dhm);
    Ys = ys;
    DHM = dhm;
}

} // namespace sokav
