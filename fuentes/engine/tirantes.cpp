#include "engine/tirantes.h"

#include "engine/aritmetica.h"
#include "engine/seccion.h"

#include <cmath>

namespace sokav {

namespace {

constexpr int MaxPasadasTirante = 50;

// Grain (skin) shear-to-mean velocity ratio times V: Chézy of a roughness height 3 d90.
double VelocidadCorteGrano(double R, double d90, double V) {
    const double chezy = Comprobado(18 * Log10(Div(Div(Comprobado(12 * R), 3.0), d90)));
    return Comprobado(Div(Raiz(9.8), chezy) * V);
}

// Shear-to-mean velocity ratio sqrt(g) / C with Manning's C = R^(1/6) / n.
double RelacionCorte(double R, double n) {
    return Div(Raiz(9.8), Div(Pot(R, UnSexto), n));
}

void EnCauce(EstadoMotor& e) {
    const double c = Div(Raiz(e.I0), e.nm);
    double y = Div(e.dz0, 2.0);
    double A = 0, R = 0;
    bool convergio = false;
    int n = 0;
    do {
        ++n;
        e.PasadasTirante = n;
        A = Comprobado(e.Bm * y);
        const double P = Comprobado(2 * y + e.Bm);
        R = Div(A, P);
        const double signo = R > 0 ? 1.0 : (R < 0 ? -1.0 : 0.0);
        const double Q = Comprobado(signo * Pot(std::fabs(R), CincoTercios) * P * c);
        const double err = e.Qd == 0 ? 0.002 : Div(Comprobado(Q - e.Qd), e.Qd);
        convergio = std::fabs(err) < 0.001;
        double f = 1 - 0.1 * err;
        if (f <= 0)
            f = 0.01;
        y = Comprobado(f * y);
    } while (!convergio && n < MaxPasadasTirante);
    if (n >= MaxPasadasTirante) {
        e.ErrTirante = true;
        return;
    }
    e.ErrTirante = false;
    e.Ym = y;
    e.Vm = Div(e.Qd, A);
    e.Yp = 0;
    e.Vp = 0;
    e.UsUm = RelacionCorte(R, e.nm);
    e.Ustm = Comprobado(e.Vm * e.UsUm);
    e.Ustgm = VelocidadCorteGrano(R, e.d90m, e.Vm);
}

void SobreCauce(EstadoMotor& e) {
    double y = Comprobado(1.5 * e.dz0);
    SeccionDesbordada s;
    bool convergio = false;
    int n = 0;
    do {
        ++n;
        e.PasadasTirante = n;
        s = Desbordada(e, y);
        const double Q = s.Caudal(e.I0);
        const double err = Div(Comprobado(Q - e.Qd), e.Qd);
        convergio = std::fabs(err) < 0.001;
        y = Comprobado((1 - 0.1 * err) * y);
    } while (!convergio && n < MaxPasadasTirante);
    if (n >= MaxPasadasTirante) {
        e.ErrTirante = true;
        return;
    }
    e.ErrTirante = false;
    e.Ym = y;
    e.Yp = Comprobado(y - e.dz0);
    const double raizI0 = Raiz(e.I0);
    e.Vm = Div(Comprobado(Div(Comprobado(Pot(s.Rm, CincoTercios) * s.Pm), e.nm) * raizI0), s.Am);
    e.Vp = Div(Comprobado(Div(Comprobado(Pot(s.Rp, CincoTercios) * s.Pp), e.np) * raizI0), s.Ap);
    e.UsUm = RelacionCorte(s.Rm, e.nm);
    e.Ustm = Comprobado(e.Vm * e.UsUm);
    e.Ustgm = VelocidadCorteGrano(s.Rm, e.d90m, e.Vm);
    e.UsUp = RelacionCorte(s.Rp, e.np);
    e.Ustp = Comprobado(e.Vp * e.UsUp);
}

} // namespace

void TirantesDiseno(EstadoMotor& e) {
    e.PasadasTirante = 0;
    if (e.Qd < e.QCurva[e.Nll])
        EnCauce(e);
    else
        SobreCauce(e);
}

void RegimenCauce(EstadoMotor& e) {
    e.Vcm = Div(e.UstarCm, e.UsUm);
    e.LechoVivoM = e.Vm > e.Vcm;
    e.AguasClarasM = !e.LechoVivoM;
}

void RegimenPlanicie(EstadoMotor& e) {
    // An in-bank solution may end a hair above dz0; its flood plain carries no flow
    // and has no shear ratio of its own, so it is treated as dry.
    if (e.Ym > e.dz0 && e.Yp > 0) {
        e.Vcp = Div(e.UstarCp, e.UsUp);
        e.LechoVivoP = e.Vp > e.Vcp;
    } else {
        e.Vcp = 0;
        e.LechoVivoP = false;
    }
}

} // namespace sokav
