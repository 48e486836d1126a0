#include "engine/erosion_talweg.h"

#include "engine/aritmetica.h"
#include "engine/erosion_comun.h"

namespace sokav {

namespace {

void TramoRecto(EstadoMotor& e) {
    // Lacey (1930), straight reach: Ys = 1.27 Y.
    const double yL = 1.27 * e.Ym;
    EscribirPar(e.Ys_t_L, e.DHM_t_L, yL, yL - e.Ym);
    // Raudkivi, straight talweg: Ys = 1.58 Y.
    const double yR = 1.58 * e.Ym;
    EscribirPar(e.Ys_t_R, e.DHM_t_R, yR, yR - e.Ym);
    // Mahmood, meandering talweg: DHM = 4 B Y S / 1650 / d50.
    const double dM = Div(Div(4 * e.Bm * e.Ym * e.I0, 1650), e.d50m);
    EscribirSocavacion(e.Ys_t_M, e.DHM_t_M, e.Ym, dM);
}

// Lacey (1930) bend factor by grade: 1.5 moderate, 1.75 severe, 2.0 right-angle bend.
void CurvaPorGrado(EstadoMotor& e) {
    const double k = SegunGrado(e.GradoCurva, 1.5, 1.75, 2.0);
    const double yL = k * e.Ym;
    EscribirPar(e.Ys_t_L, e.DHM_t_L, yL, yL - e.Ym);
}

void CurvaPorRadio(EstadoMotor& e) {
    double r = Div(e.Rc, e.Bm);
    if (r < 1.5)
        r = 1.5;
    double w = Div(e.Bm, e.Ym);
    if (w < 20)
        w = 20;
    // Maynord (1996): Ys / Y = 1.8 − 0.051 Rc/B + 0.0084 B/Y.
    const double yM = (1.8 - 0.051 * r + 0.0084 * w) * e.Ym;
    // Thorne (1988): Ys / Y = 2.07 − 0.19 ln(Rc/B − 2), fitted for Rc/B above 2. The
    // ratio 2 itself is taken with the sharper bends, whose logarithm would be
    // unbounded there.
    if (r <= 2)
        r = 2.1;
    const double yT = (2.07 - 0.19 * Ln(r - 2)) * e.Ym;
    EscribirPar(e.Ys_t_M, e.DHM_t_M, yM, Socavacion(yM, e.Ym));
    EscribirPar(e.Ys_t_T, e.DHM_t_T, yT, Socavacion(yT, e.Ym));
}

} // namespace

void ErosionTalweg(EstadoMotor& e) {
    if (!e.Curvo)
        TramoRecto(e);
    else if (e.Rc == 0)
        CurvaPorGrado(e);
    else
        CurvaPorRadio(e);
}

} // namespace sokav
