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

// One pass of a normal-depth iteration: the relative error of the discharge at the
// pass's depth and the factor that corrects the depth.
struct Pasada {
    double error = 0;
    double factor = 1;
};

// The normal-depth iteration from depth y. `pasada` works out one pass at the depth it
// is given (keeping the pass's geometry for after the loop); the corrected depth is
// kept also on the converging pass. Sets ErrTirante when the passes run out, including
// when the last one converged.
template <typename Paso> bool IterarTirante(EstadoMotor& e, double& y, Paso pasada) {
    bool convergio = false;
    int n = 0;
    do {
        ++n;
        e.PasadasTirante = n;
        const Pasada p = pasada(y);
        convergio = std::fabs(p.error) < 0.001;
        y = Comprobado(p.factor * y);
    } while (!convergio && n < MaxPasadasTirante);
    e.ErrTirante = n >= MaxPasadasTirante;
    return !e.ErrTirante;
}

void EnCauce(EstadoMotor& e) {
    const double c = Div(Raiz(e.I0), e.nm);
    double y = Div(e.dz0, 2.0);
    double A = 0, R = 0;
    const bool resuelto = IterarTirante(e, y, [&](double yn) {
        A = Comprobado(e.Bm * yn);
        const double P = Comprobado(2 * yn + e.Bm);
        R = Div(A, P);
        const double signo = R > 0 ? 1.0 : (R < 0 ? -1.0 : 0.0);
        const double Q = Comprobado(signo * Pot(std::fabs(R), CincoTercios) * P * c);
        const double err = e.Qd == 0 ? 0.002 : Div(Comprobado(Q - e.Qd), e.Qd);
        const double f = 1 - 0.1 * err;
        return Pasada{err, f <= 0 ? 0.01 : f};
    });
    if (!resuelto)
        return;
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
    const bool resuelto = IterarTirante(e, y, [&](double yn) {
        s = Desbordada(e, yn);
        const double err = Div(Comprobado(s.Caudal(e.I0) - e.Qd), e.Qd);
        return Pasada{err, 1 - 0.1 * err}; // no lower limit over bank
    });
    if (!resuelto)
        return;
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
