#include "engine/transporte.h"

#include "engine/aritmetica.h"

namespace sokav {

bool TransporteSolido(EstadoMotor& e, double k, double V, double h, long double& Qs) {
    const double kv = Comprobado(k * V);
    const double sumergido = Comprobado(9.8 * e.Deltam * e.d50m);
    const double theta = Div(Comprobado(kv * kv), sumergido);
    double Phi = 0;
    if (theta > 1) {
        // Engelund & Hansen total load, friction factor 2k²
        e.SoloFondo = false;
        e.MPMOk = true;
        Phi = Div(Comprobado(0.1 * Pot(theta, 2.5)), Comprobado(2 * k * k));
    } else {
        // Meyer-Peter & Müller: ripple factor from the Chézy coefficients of the whole
        // roughness, height (26 n)^6, and of the grain, height d90
        e.SoloFondo = true;
        const double alto = Comprobado(12 * h);
        const double r =
            Div(Log10(Div(alto, Pot(Comprobado(26 * e.nm), 6))), Log10(Div(alto, e.d90m)));
        e.MPMOk = r > 0;
        if (!e.MPMOk)
            return false;
        const double mu = Pot(r, 1.5);
        const double efectivo = Comprobado(mu * theta);
        if (efectivo > e.ThetaCm)
            Phi = Comprobado(8 * Pot(efectivo - e.ThetaCm, 1.5));
    }
    const long double q = static_cast<long double>(Raiz(sumergido)) * Phi * e.d50m * e.Bm;
    // a figure beyond the 64-bit range would turn infinite wherever it is used
    Comprobado(static_cast<double>(q));
    Qs = q;
    return true;
}

} // namespace sokav
