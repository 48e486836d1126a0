#pragma once
// Uniform-flow rating curve of the compound section (main channel plus flood plain).

#include "engine/estado_motor.h"

namespace sokav {

// Reads Bm, Bp, dz0, I0, nm, np; writes Nll, ManningOk, YCurva, QCurva and Vll.
// Points are stored as they are computed, so a fault in the over-bank half leaves
// the in-bank half and Vll in place.
void CurvaDeDescarga(EstadoMotor& e);

} // namespace sokav
