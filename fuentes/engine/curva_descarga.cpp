#include "engine/curva_descarga.h"

#include "engine/aritmetica.h"
#include "engine/seccion.h"

namespace sokav {

void CurvaDeDescarga(EstadoMotor& e) {
    e.Nll = 25;
    e.ManningOk = e.nm > 0;
    if (!e.ManningOk)
        return;
    const double c = Div(Raiz(e.I0), e.nm);

    const double h1 = Div(e.dz0, 25.0);
    for (int i = 0; i <= 25; ++i) {
        // the full-bank point sits exactly at dz0, free of the rounding of 25 × h1
        const double y = i == 25 ? e.dz0 : Comprobado(i * h1);
        const double A = Comprobado(e.Bm * y);
        const double P = Comprobado(e.Bm + 2 * y);
        const double R = Div(A, P);
        const double Q = Comprobado(Pot(R, CincoTercios) * P * c);
        e.YCurva[i] = y;
        e.QCurva[i] = Q;
        if (i == 25)
            e.Vll = Div(Q, A);
    }

    const double h2 = Div(e.dz0, 50.0 - 25.0);
    for (int i = 26; i <= 50; ++i) {
        const double y = Comprobado((i - 25) * h2 + e.dz0);
        const double Q = Desbordada(e, y).Caudal(e.I0);
        e.YCurva[i] = y;
        e.QCurva[i] = Q;
    }
}

} // namespace sokav
