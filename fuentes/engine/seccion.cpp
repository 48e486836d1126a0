#include "engine/seccion.h"

#include "engine/aritmetica.h"

namespace sokav {

SeccionDesbordada Desbordada(const EstadoMotor& e, double y) {
    SeccionDesbordada s;
    const double sobre = Comprobado(y - e.dz0);
    s.Am = Comprobado(e.Bm * y);
    s.Pm = Comprobado(e.Bm + 2 * e.dz0);
    s.Ap = Comprobado(sobre * e.Bp);
    s.Pp = Comprobado(e.Bp + 2 * sobre);
    s.Rm = Div(s.Am, s.Pm);
    s.Rp = Div(s.Ap, s.Pp);
    s.R = Div(Comprobado(s.Am + s.Ap), Comprobado(s.Pm + s.Pp));
    const double conduccion = Comprobado(Div(Comprobado(s.Pm * Pot(s.Rm, CincoTercios)), e.nm) +
                                         Div(Comprobado(s.Pp * Pot(s.Rp, CincoTercios)), e.np));
    s.R53 = Pot(s.R, CincoTercios);
    s.neq = Div(Comprobado((s.Pm + s.Pp) * s.R53), conduccion);
    return s;
}

double SeccionDesbordada::Caudal(double I0) const {
    return Div(Comprobado(R53 * (Pm + Pp) * Raiz(I0)), neq);
}

} // namespace sokav
