#pragma once
// Extra depth along the deepest line of the bed: talweg of a straight reach, or the
// outer side of a bend.

#include "engine/estado_motor.h"

namespace sokav {

// Straight reach: Lacey, Raudkivi and Mahmood (t_L, t_R, t_M). Curved reach given by
// grade (Rc = 0): Lacey by bend grade (t_L). Curved reach given by a radius: Maynord
// (t_M) and Thorne (t_T). Only the pairs of the branch taken are written.
void ErosionTalweg(EstadoMotor& e);

} // namespace sokav
