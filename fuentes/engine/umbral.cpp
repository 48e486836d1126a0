#include "engine/umbral.h"

#include "engine/aritmetica.h"
#include "engine/seccion.h"
#include "engine/shields.h"

namespace sokav {

namespace {

// Dimensionless grain diameter D* = (g Δ / ν²)^(1/3) d.
double DiametroAdimensional(double delta, double nu, double d) {
    return Comprobado(Pot(Div(Comprobado(9.8 * delta), Comprobado(nu * nu)), UnTercio) * d);
}

enum class Umbral { DiametroFuera, FueraDeLaCurva, Calculado };

// Threshold of one bed's grain of density rhoS and median diameter d50: the submerged
// density, the diameter check, D*, the critical Shields parameter and the critical shear
// velocity, each stored as soon as it is known; what follows a failed check keeps its
// earlier value.
Umbral UmbralDelGrano(const EstadoMotor& e, Notificador& n, double rhoS, double d50, double& delta,
                      bool& ok, double& Ds, double& thetaC, double& ustar) {
    delta = Div(rhoS - e.Rho, e.Rho);
    ok = d50 > 0.00006;
    if (!ok)
        return Umbral::DiametroFuera;
    Ds = DiametroAdimensional(delta, e.Nu, d50);
    const ResultadoShields s = CurvaShields(Ds, n);
    thetaC = s.ThetaC;
    if (s.Error)
        return Umbral::FueraDeLaCurva;
    ustar = Raiz(Comprobado(9.8 * delta * d50 * thetaC));
    return Umbral::Calculado;
}

} // namespace

void UmbralCauce(EstadoMotor& e, Notificador& n) {
    const Umbral u =
        UmbralDelGrano(e, n, e.RhoSm, e.d50m, e.Deltam, e.D50mOk, e.Dsm, e.ThetaCm, e.UstarCm);
    if (u == Umbral::FueraDeLaCurva)
        n.MostrarMensaje("Error en Shields");
    if (u != Umbral::Calculado)
        return;
    // Manning's n as a Chézy coefficient at full-bank depth
    e.UsUll = Div(Raiz(9.8), Div(Pot(e.dz0, UnSexto), e.nm));
    e.Vcll = Div(e.UstarCm, e.UsUll);
    e.LechoVivoM = e.Vll > e.Vcll;
    e.AguasClarasLl = !e.LechoVivoM;
}

void UmbralPlanicie(EstadoMotor& e, Notificador& n) {
    UmbralDelGrano(e, n, e.RhoSp, e.d50p, e.Deltap, e.D50pOk, e.Dsp, e.ThetaCp, e.UstarCp);
}

void VelocidadCaida(EstadoMotor& e) {
    if (1000 * e.d50m < 0.06) {
        // Stokes' law for silt
        e.Ws = Div(Comprobado(e.d50m * e.d50m * 9.8 * e.Deltam / 18), e.Nu);
        return;
    }
    const double q = Div(e.d50m, e.Nu);
    const double X = Comprobado(q * q * 9.8 * e.Deltam * e.d50m);
    const double num = Comprobado(30.22 * Div(e.Nu, e.d50m) * Pot(X, 0.463) / 18);
    e.Ws = Div(num, Comprobado(1 + 30.22 * Pot(X, -0.537)));
}

} // namespace sokav
