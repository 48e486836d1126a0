#pragma once
// Small pieces every scour method shares.

#include "engine/aritmetica.h"

namespace sokav {

// Gravity of every scour formula, m/s².
inline constexpr double Gravedad = 9.8;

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

// Methods that give the scour itself: the scoured depth is the flow depth Y plus it.
inline void EscribirSocavacion(double& Ys, double& DHM, double Y, double dhm) {
    EscribirPar(Ys, DHM, Y + dhm, dhm);
}

// A bend given by its grade: the value for "Moderada" (0), "Severa" (1), or "Codo",
// which also stands for any other grade.
inline double SegunGrado(int grado, double moderada, double severa, double codo) {
    return grado == 0 ? moderada : (grado == 1 ? severa : codo);
}

} // namespace sokav
