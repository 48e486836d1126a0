#include "engine/erosion_generalizada.h"

#include "engine/aritmetica.h"
#include "engine/erosion_comun.h"

namespace sokav {

namespace {

// Lacey (1930) regime depth: Ys = 0.47 (Q / fL)^0.33333, silt factor fL = 1.76 √dmm
// of the grain 1.25 d50 (dmm in millimetres), Q = Vm Ym Bm.
double Lacey(const EstadoMotor& e) {
    const double fL = 1.76 * Raiz(1000 * e.d50m * 1.25);
    return 0.47 * Pot(Div(e.Vm * e.Ym * e.Bm, fL), 0.33333);
}

// Blench (1969) regime depth: Ys = 1.23 q^0.66667 / dmm^(1/12) for gravel above 2 mm,
// Ys = 1.2 q^0.66667 / dmm^(1/6) for sand; q = Vm Ym, dmm = d50 in millimetres.
double Blench(const EstadoMotor& e) {
    const double dmm = 1000 * e.d50m;
    const double q = e.Vm * e.Ym;
    if (dmm > 2)
        return Div(1.23 * Pot(q, 0.66667), Pot(dmm, 1.0 / 12));
    return Div(1.2 * Pot(q, 0.66667), Pot(dmm, 1.0 / 6));
}

// Lischtvan & Lebediev (1959), loose soil: Ys = (q / 4.7 / d50^0.28)^0.71, d50 in metres.
double LischtvanLebediev(const EstadoMotor& e) {
    return Pot(Div(Div(e.Vm * e.Ym, 4.7), Pot(e.d50m, 0.28)), 0.71);
}

// Largest grain the flow moves, from the critical Shields parameter:
// Dmov = u*² / Δ / g / θc.
double DiametroMovil(double Ust, double Delta, double ThetaC) {
    return Comprobado(Div(Div(Div(Ust * Ust, Delta), Gravedad), ThetaC));
}

// Critical or competent velocity method: the unit discharge V Y is kept and the
// velocity lowered to the limit velocity, Ys = V Y / Vlim.
double VelocidadLimite(double V, double Y, double Vlim) {
    return Div(V * Y, Vlim);
}

struct Acorazado {
    double Da;
    double DHM;
};

// Armour-limited scour after Borah (1989): the bed degrades until the coarse fraction Pc
// builds an armour layer of thickness Da, DHM = Da (1 / ((1 − n) Pc) − 1); Da from
// X = h S / Δ and the grain Reynolds number R* = u* D / ν; porosity n after Komura (1963),
// n = 0.245 + 0.0864 / (0.1 Dmm)^0.21.
Acorazado EvaluarAcorazado(double us, double D, double h, double Delta, double Pc, double S,
                           double nu) {
    const double Rs = Div(us * D, nu);
    const double X = Div(h * S, Delta);
    double Da;
    if (Rs <= 10)
        Da = 68 * Pot(X, 1.67) * Pot(Div(us, nu), 0.67);
    else if (Rs <= 500)
        Da = 27 * Pot(X, 0.86) * Pot(Div(nu, us), 0.14);
    else
        Da = 17 * X;
    const double n = 0.245 + Div(0.0864, Pot(100 * D, 0.21));
    const double dhm = Da * (Div(1.0, (1 - n) * Pc) - 1);
    return {Comprobado(Da), Comprobado(dhm)};
}

} // namespace

void ErosionGeneralizada(EstadoMotor& e) {
    e.AcorazaM = false;
    e.AcorazaP = false;

    if (!e.CohesivoM && e.LechoVivoM) {
        const double yL = Lacey(e);
        EscribirPar(e.Ys_g_L, e.DHM_g_L, yL, Socavacion(yL, e.Ym));
        const double yB = Blench(e);
        EscribirPar(e.Ys_g_B, e.DHM_g_B, yB, Socavacion(yB, e.Ym));
        const double yC = LischtvanLebediev(e);
        EscribirPar(e.Ys_g_Cm, e.DHM_g_Cm, yC, Socavacion(yC, e.Ym));
        e.Dmovm = DiametroMovil(e.Ustm, e.Deltam, e.ThetaCm);
        e.AcorazaM = e.Dmovm < e.d90m;
    }

    if (!e.CohesivoP && e.LechoVivoP) {
        const double yC = VelocidadLimite(e.Vp, e.Yp, e.Vcp);
        EscribirPar(e.Ys_g_Cp, e.DHM_g_Cp, yC, Socavacion(yC, e.Yp));
        e.Dmovp = DiametroMovil(e.Ustp, e.Deltap, e.ThetaCp);
        e.AcorazaP = e.Dmovp < e.d90p;
    }

    if (e.CohesivoM && e.Vm > e.Vcompm) {
        const double yT = VelocidadLimite(e.Vm, e.Ym, e.Vcompm);
        EscribirPar(e.Ys_g_Tm, e.DHM_g_Tm, yT, Socavacion(yT, e.Ym));
    }

    if (e.CohesivoP && e.Vp > e.Vcompp) {
        const double yT = VelocidadLimite(e.Vp, e.Yp, e.Vcompp);
        EscribirPar(e.Ys_g_Tp, e.DHM_g_Tp, yT, Socavacion(yT, e.Yp));
    }
}

void ErosionAcorazada(EstadoMotor& e) {
    if (!e.CohesivoM && e.LechoVivoM && e.AcorazaM) {
        const Acorazado a = EvaluarAcorazado(e.Ustm, e.d50m, e.Ym, e.Deltam, e.Pcm, e.I0, e.Nu);
        EscribirSocavacion(e.Ys_g_Cm, e.DHM_g_Cm, e.Ym, a.DHM);
        e.Da = a.Da;
    }
    if (!e.CohesivoP && e.LechoVivoP && e.AcorazaP) {
        const Acorazado a = EvaluarAcorazado(e.Ustp, e.d50p, e.Yp, e.Deltap, e.Pcp, e.I0, e.Nu);
        EscribirSocavacion(e.Ys_g_Cp, e.DHM_g_Cp, e.Yp, a.DHM);
        e.Da = a.Da;
    }
}

} // namespace sokav
