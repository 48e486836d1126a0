#pragma once
// Local scour beside a structure: at the contraction formed by abutments or spurs, and
// around bridge piers.

#include "engine/estado_motor.h"

namespace sokav {

// Writes the Froude number Fr. With a contraction that narrows the channel
// (ConContraccion and rm < 1): Ahmad (clamped at 0), Liu and, for a loose channel only,
// Dietz. With piers: the gradation factor Ksigma, Breusers and CSU. Pairs of a part
// that does not run are left as they were.
void ErosionLocal(EstadoMotor& e);

} // namespace sokav
