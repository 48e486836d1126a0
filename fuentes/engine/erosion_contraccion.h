#pragma once
// Scour of the main channel where a structure narrows the flow.

#include "engine/estado_motor.h"

namespace sokav {

// Loose channel: HEC-18 in its live-bed form when the bed moves, in its clear-water form
// otherwise (Ys_c_H, DHM_c_H). Cohesive channel faster than its competent velocity:
// competent-velocity scour (Ys_c_T, DHM_c_T). Either pair is written only when its
// case applies.
void ErosionContraccion(EstadoMotor& e);

// Manning discharge (m³/s) of the compound section formed by the main channel and the
// strip of flood plain the structure cuts off, at the design depth Ym.
double Qcont(const EstadoMotor& e);

} // namespace sokav
