#pragma once
// Critical Shields parameter as a function of the dimensionless grain diameter D*.

#include "engine/notificador.h"

namespace sokav {

struct ResultadoShields {
    double ThetaC = 0;
    bool Error = false; // D* below the curve's range (ThetaC is then 0)
};

// Piecewise fit after van Rijn (1984). Below D* = 1 it shows
// " Argumento de curva de Shields es menor que 1" and reports the error.
ResultadoShields CurvaShields(double x, Notificador& n);

} // namespace sokav
