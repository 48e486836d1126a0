#pragma once
// Scour where a tributary joins the main channel.

#include "engine/estado_motor.h"

namespace sokav {

// Depth ratio growing with the angle Thetar (degrees) between the branches; writes
// Ys_f_A and DHM_f_A (not clamped).
void ErosionConfluencia(EstadoMotor& e);

} // namespace sokav
