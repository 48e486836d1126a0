#pragma once
// Contraction ratio of the main channel at the structure.

#include "engine/estado_motor.h"

namespace sokav {

// rm = Be / Bm, snapped to exactly 1 within 0.0001.
void RelacionContraccion(EstadoMotor& e);

} // namespace sokav
