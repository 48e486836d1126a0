#include "engine/erosion_onda.h"

#include "engine/aritmetica.h"
#include "engine/erosion_comun.h"

namespace sokav {

namespace {

void Barras(EstadoMotor& e, double Z) {
    // Yalin, alternate bars: height 0.18 B Z^(−0.45), Z = Y / d50.
    const double dY = 0.18 * e.Bm * Pot(Z, -0.45) / 2;
    // Ikeda (1984), alternate bars: height 1.51 Y 0.0293 (Y / d90)^(−0.45) (B / Y)^1.45.
    const double dI =
        1.51 * e.Ym * 0.0293 * Pot(Div(e.Ym, e.d90m), -0.45) * Pot(Div(e.Bm, e.Ym), 1.45) / 2;
    EscribirSocavacion(e.Ys_s_Y, e.DHM_s_Y, e.Ym, dY);
    EscribirSocavacion(e.Ys_s_I, e.DHM_s_I, e.Ym, dI);
}

void Dunas(EstadoMotor& e, double T, double Z, double Res) {
    // Yalin, dunes: length L = 6 Y (1 + e^(−A) 0.01 (Z − 40)(Z − 400) / Z) with
    // A = 0.055 √Z + 0.04 R*, height 0.06 L X e^(1 − X) (1 − e^(−0.008 Z)), X the
    // Shields excess (θ / θc − 1) / (m − 1), m = 2 + 14 (1 − e^(−0.003 Z)).
    const double A = 0.055 * Raiz(Z) + 0.04 * Res;
    const double L = 6 * e.Ym * (1 + Exp(-A) * 0.01 * Div((Z - 40) * (Z - 400), Z));
    const double theta = Div(e.Ustm * e.Ustm, Gravedad * e.Deltam * e.d50m);
    const double m = 2 + 14 * (1 - Exp(-0.003 * Z));
    const double X = Div(Div(theta, e.ThetaCm) - 1, m - 1);
    const double dY = 0.06 * L * X * Exp(1 - X) * (1 - Exp(-0.008 * Z)) / 2;
    // van Rijn (1984): height 0.11 Y (d50 / Y)^0.3 (1 − e^(−0.5 T)) (25 − T).
    const double dV =
        0.11 * e.Ym * Pot(Div(e.d50m, e.Ym), 0.3) * (1 - Exp(-0.5 * T)) * (25 - T) / 2;
    // Julien & Klaassen (1995): height 2.5 Y^0.7 d50^0.3.
    const double dJ = 2.5 * Pot(e.Ym, 0.7) * Pot(e.d50m, 0.3) / 2;
    EscribirSocavacion(e.Ys_s_Y, e.DHM_s_Y, e.Ym, dY);
    EscribirSocavacion(e.Ys_s_V, e.DHM_s_V, e.Ym, dV);
    EscribirSocavacion(e.Ys_s_J, e.DHM_s_J, e.Ym, dJ);
}

} // namespace

void ErosionOndaSedimento(EstadoMotor& e) {
    e.HayBarras = false;
    e.HayDunas = false;
    // Transport stage of van Rijn (1984) on the grain shear velocity.
    const double uc2 = e.UstarCm * e.UstarCm;
    const double T = Div(e.Ustgm * e.Ustgm - uc2, uc2);
    if (T >= 0) {
        const double Z = Div(e.Ym, e.d50m);
        const double Res = Div(e.Ustm * e.d50m, e.Nu);
        if (T > 25) {
            e.HayBarras = true;
            Barras(e, Z);
            return;
        }
        if (T >= 3 || e.Dsm > 10) {
            e.HayDunas = true;
            Dunas(e, T, Z, Res);
            return;
        }
    }
    // No bar and no dune: this evaluation finds no bed-form scour.
    EscribirSocavacion(e.Ys_s_Y, e.DHM_s_Y, e.Ym, 0.0);
}

} // namespace sokav
