#include "engine/velocidad_competente.h"

#include "engine/aritmetica.h"

namespace sokav {

namespace {

// m/s by compaction (Blanda, Firme, Dura) and depth band:
// h ≤ 1, 1 < h ≤ 1.5, 1.5 < h ≤ 3, 3 < h ≤ 6, h > 6 (m)
constexpr double Tabla[3][5] = {
    {0.5, 0.6, 0.6, 0.7, 0.8},
    {0.9, 1.0, 1.2, 1.3, 1.5},
    {1.6, 1.8, 2.0, 2.3, 2.6},
};

int Banda(double h) {
    if (h <= 1)
        return 0;
    if (h <= 1.5)
        return 1;
    if (h <= 3)
        return 2;
    if (h <= 6)
        return 3;
    return 4;
}

} // namespace

void VelocidadCompetente(const EstadoMotor& e, double h, double V, double& Vcomp, bool& erosiona) {
    Comprobado(h);
    Comprobado(V);
    const int fila = e.CompactSel == 0 || e.CompactSel == 1 ? e.CompactSel : 2;
    Vcomp = Tabla[fila][Banda(h)];
    erosiona = V > Vcomp;
}

} // namespace sokav
