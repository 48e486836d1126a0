#include "engine/agua.h"

#include "engine/aritmetica.h"

namespace sokav {

void PropiedadesAgua(EstadoMotor& e) {
    e.TempOk = e.Ta > 0 && e.Ta < 100;
    if (!e.TempOk)
        return;
    const double a = e.Ta - 8.435;
    // dynamic viscosity in centipoise
    const double mu = Div(1.0, 0.021482 * (a + Raiz(8078.4 + a * a)) - 1.2);
    e.Rho = Comprobado(1000.6 - 0.065 * e.Ta - 0.0036 * e.Ta * e.Ta);
    e.Nu = Div(Div(mu, e.Rho), 1000.0);
}

} // namespace sokav
