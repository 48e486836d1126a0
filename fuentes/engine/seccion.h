#pragma once
// Geometry of the compound section: a rectangular main channel of width Bm and depth
// dz0 below a flood plain of width Bp. Shared by the rating curve and the design
// depths so that both see the very same over-bank hydraulics.

#include "engine/estado_motor.h"

namespace sokav {

inline constexpr double CincoTercios = 5.0 / 3.0;
inline constexpr double UnSexto = 1.0 / 6.0;
inline constexpr double UnTercio = 1.0 / 3.0;

// Over-bank flow at depth y above the channel bed. The vertical line between channel
// and flood plain counts in neither perimeter.
struct SeccionDesbordada {
    double Am = 0, Ap = 0, Pm = 0, Pp = 0, Rm = 0, Rp = 0, R = 0;
    double R53 = 0; // R^(5/3), used twice
    double neq = 0; // equivalent Manning coefficient of the whole section

    // Manning discharge of the whole section: the sum of the two subsections'.
    double Caudal(double I0) const;
};

SeccionDesbordada Desbordada(const EstadoMotor& e, double y);

} // namespace sokav
