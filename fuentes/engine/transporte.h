#pragma once
// Total sediment transport of the whole channel width.

#include "engine/estado_motor.h"

namespace sokav {

// k: shear-to-mean velocity ratio, V: mean velocity (m/s), h: depth (m).
// Suspension (Shields parameter above 1): Engelund & Hansen (1967); bed load only:
// Meyer-Peter & Müller (1948) with ripple factor. Sets SoloFondo and MPMOk. Writes Qs
// (m³/s) and returns true, except when the bed-load formula does not apply (MPMOk
// false): then Qs keeps its value and the result is false. Sediment properties are
// always the channel's.
bool TransporteSolido(EstadoMotor& e, double k, double V, double h, long double& Qs);

} // namespace sokav
