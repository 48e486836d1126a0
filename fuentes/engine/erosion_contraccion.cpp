#include "engine/erosion_contraccion.h"

#include "engine/aritmetica.h"
#include "engine/erosion_comun.h"

namespace sokav {

namespace {

// HEC-18 live bed, Laursen (1960): Ys = Y1 (Q2 / Q1)^(6/7) (W1 / W2)^k1 with the width
// ratio W2 / W1 = W, and k1 from the mode of transport u* / ω (0.59 mostly bed load,
// 0.64 some suspension, 0.69 mostly suspension).
double HecLechoVivo(const EstadoMotor& e) {
    const double Q1 = e.Vm * e.Ym * e.Bm;
    double Q2 = e.Qd;
    double W = e.rm;
    if (e.rm > 1) {
        W = 1;
        if (e.Ym > e.dz0)
            Q2 = Qcont(e);
    }
    const double modo = Div(e.Ustm, e.Ws);
    const double k1 = modo < 0.5 ? 0.59 : (modo <= 2 ? 0.64 : 0.69);
    return e.Ym * Pot(Div(Q2, Q1), 6.0 / 7) * Pot(W, -k1);
}

// HEC-18 clear water, Laursen (1963): Ys = 1.48 (Q / (Dm^0.3333 W))^(6/7), with the
// effective grain Dm = 1.25 d50 in millimetres: 1.48 is the SI coefficient
// 0.025^(3/7) scaled to millimetres, so the grain must be in millimetres here.
double HecAguasClaras(const EstadoMotor& e) {
    const double Dmm = 1.25 * 1000 * e.d50m;
    return 1.48 * Pot(Div(e.Qd, Pot(Dmm, 0.3333) * e.Be), 6.0 / 7);
}

} // namespace

// Lotter's composite roughness of the two parts:
// nc = P R^(5/3) / (P1 R1^(5/3) / nm + P2 R2^(5/3) / np), Q = P R^(5/3) √I0 / nc.
double Qcont(const EstadoMotor& e) {
    const double A1 = e.Bm * e.Ym;
    const double P1 = e.Bm + 2 * e.dz0;
    const double R1 = Div(A1, P1);
    const double Bb = e.Bp - e.Be + e.Bm;
    const double h2 = e.Ym - e.dz0;
    const double A2 = h2 * Bb;
    const double P2 = Bb + 2 * h2;
    const double R2 = Div(A2, P2);
    const double P = P1 + P2;
    const double R = Div(A1 + A2, P);
    const double R53 = Pot(R, 5.0 / 3);
    const double nc =
        Div(P * R53, Div(P1 * Pot(R1, 5.0 / 3), e.nm) + Div(P2 * Pot(R2, 5.0 / 3), e.np));
    return Comprobado(Div(P * R53 * Raiz(e.I0), nc));
}

void ErosionContraccion(EstadoMotor& e) {
    if (!e.CohesivoM) {
        const double ys = e.LechoVivoM ? HecLechoVivo(e) : HecAguasClaras(e);
        EscribirPar(e.Ys_c_H, e.DHM_c_H, ys, Socavacion(ys, e.Ym));
    } else if (e.Vm > e.Vcompm) {
        // Competent velocity: the whole design discharge passes the channel width at
        // the velocity the cohesive bed withstands.
        const double ys = Div(Div(e.Qd, e.Bm), e.Vcompm);
        EscribirPar(e.Ys_c_T, e.DHM_c_T, ys, Socavacion(ys, e.Ym));
    }
}

} // namespace sokav
