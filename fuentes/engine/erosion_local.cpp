#include "engine/erosion_local.h"

#include "engine/aritmetica.h"
#include "engine/erosion_comun.h"

#include <cmath>

namespace sokav {

namespace {

void Contraccion(EstadoMotor& e) {
    const double m = 1 - e.rm; // obstructed fraction of the channel width
    // Ahmad (1953): Ys = 4.28 g^(−0.3333) (q / rm)^0.6667, q = V Y, scour Ys − Y.
    double dA = 4.28 * Pot(Gravedad, -0.3333) * Pot(Div(e.Vm * e.Ym, e.rm), 0.6667) - e.Ym;
    if (dA < 0)
        dA = 0;
    // Liu, Chang & Skinner (1961): DHM = Y (m B / Y)^0.4 Fr^0.3333.
    const double dL = e.Ym * Pot(Div(m * e.Bm, e.Ym), 0.4) * Pot(e.Fr, 0.3333);
    EscribirSocavacion(e.Ys_c_A, e.DHM_c_A, e.Ym, dA);
    EscribirSocavacion(e.Ys_c_L, e.DHM_c_L, e.Ym, dL);
    if (!e.CohesivoM) {
        // Dietz: DHM = (K V − Vc) Y / Vc, K = 2.75 + 12 m²; a cohesive bed has no
        // critical velocity of loose grains to compare with.
        const double K = 2.75 + 12 * m * m;
        const double dD = Div((K * e.Vm - e.Vcm) * e.Ym, e.Vcm);
        EscribirSocavacion(e.Ys_c_D, e.DHM_c_D, e.Ym, dD);
    }
}

void Pilas(EstadoMotor& e) {
    // Gradation factor Kσ of σ = d90 / d50: a parabola up to 2.5, a power law beyond.
    const double s = Div(e.d90m, e.d50m);
    const double Ks = s < 2.5 ? -0.23 * s * s + 0.387 * s + 0.8415 : 1.0417 * Pot(s, -1.1841);
    e.Ksigma = Comprobado(Ks);
    const double th = std::tanh(Div(e.Ym, e.Bi));
    // Breusers, Nicollet & Shen (1977): 1.5 Kσ b tanh(Y / b) for a live bed; in clear
    // water 2 Kσ b (2 V / Vc − 1) tanh(Y / b) above half the critical velocity.
    double dB;
    if (e.LechoVivoM)
        dB = 1.5 * Ks * e.Bi * th;
    else if (e.Vm > 0.5 * e.Vcm)
        dB = 2 * Ks * e.Bi * (2 * Div(e.Vm, e.Vcm) - 1) * th;
    else
        dB = 0;
    // CSU (Richardson et al. 1990): DHM = 1.5 Kσ Y Fr^0.43 (b / Y)^0.65.
    const double dC = 1.5 * Ks * e.Ym * Pot(e.Fr, 0.43) * Pot(Div(e.Bi, e.Ym), 0.65);
    EscribirSocavacion(e.Ys_c_B, e.DHM_c_B, e.Ym, dB);
    EscribirSocavacion(e.Ys_c_C, e.DHM_c_C, e.Ym, dC);
}

} // namespace

void ErosionLocal(EstadoMotor& e) {
    e.Fr = Comprobado(Div(e.Vm, Raiz(Gravedad * e.Ym)));
    // Contraction results belong to a structure that narrows the channel; without one
    // the opening width is not part of the study.
    if (e.ConContraccion && e.rm < 1)
        Contraccion(e);
    if (e.ConPilas)
        Pilas(e);
}

} // namespace sokav
