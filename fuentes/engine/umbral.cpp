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

} // namespace

void UmbralCauce(EstadoMotor& e, Notificador& n) {
    e.Deltam = Div(e.RhoSm - e.Rho, e.Rho);
    e.D50mOk = e.d50m > 0.00006;
    if (!e.D50mOk)
        return;
    e.Dsm = DiametroAdimensional(e.Deltam, e.Nu, e.d50m);
    const ResultadoShields s = CurvaShields(e.Dsm, n);
    e.ThetaCm = s.ThetaC;
    if (s.Error) {
        n.MostrarMensaje("Error en Shields");
        return;
    }
    e.UstarCm = Raiz(Comprobado(9.8 * e.Deltam * e.d50m * e.ThetaCm));
    // Manning's n as a Chézy coefficient at full-bank depth
    e.UsUll = Div(Raiz(9.8), Div(Pot(e.dz0, UnSexto), e.nm));
    e.Vcll = Div(e.UstarCm, e.UsUll);
    e.LechoVivoM = e.Vll > e.Vcll;
    e.AguasClarasLl = !e.LechoVivoM;
}

void UmbralPlanicie(EstadoMotor& e, Notificador& n) {
    e.Deltap = Div(e.RhoSp - e.Rho, e.Rho);
    e.D50pOk = e.d50p > 0.00006;
    if (!e.D50pOk)
        return;
    e.Dsp = DiametroAdimensional(e.Deltap, e.Nu, e.d50p);
    const ResultadoShields s = CurvaShields(e.Dsp, n);
    e.ThetaCp = s.ThetaC;
    if (s.Error)
        return;
    e.UstarCp = Raiz(Comprobado(9.8 * e.Deltap * e.d50p * e.ThetaCp));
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
