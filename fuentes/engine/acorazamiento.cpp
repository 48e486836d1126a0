#include "engine/acorazamiento.h"

#include "engine/aritmetica.h"
#include "engine/seccion.h"
#include "engine/shields.h"

#include <cmath>

namespace sokav {

void Acorazamiento(EstadoMotor& e, Notificador& n, double V, double k) {
    const double vk = Comprobado(V * k);
    const double u2 = Comprobado(vk * vk);
    // first guess: the fully rough end of the Shields curve
    double d = Div(u2, Comprobado(9.8 * e.Deltam * 0.055));
    e.ErrAcoraza = false;
    e.PasadasAcoraza = 0;
    int pasadas = 0;
    double dprev = d;
    double escala = 0;
    do {
        ++pasadas;
        e.PasadasAcoraza = pasadas;
        dprev = d;
        if (pasadas == 1) // the same on every pass
            escala = Pot(Div(Comprobado(9.8 * e.Deltam), Comprobado(e.Nu * e.Nu)), UnTercio);
        const double Ds = Comprobado(escala * dprev);
        if (Ds < 150) {
            // below the curve's range theta_c is 0 and the next division faults
            const double thetaC = CurvaShields(Ds, n).ThetaC;
            d = Div(u2, Comprobado(9.8 * e.Deltam * thetaC));
        }
        if (std::fabs(d - dprev) <= 0.000001)
            break;
    } while (pasadas < 20);
    if (pasadas >= 20)
        e.ErrAcoraza = true;
    e.AcorazaM = dprev < e.d90m;
}

} // namespace sokav
