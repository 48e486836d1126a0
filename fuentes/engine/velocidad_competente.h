#pragma once
// Competent (non-eroding) velocity of a cohesive bed by compaction and depth.

#include "engine/estado_motor.h"

namespace sokav {

// Uses CompactSel; erosiona = V > Vcomp.
void VelocidadCompetente(const EstadoMotor& e, double h, double V, double& Vcomp, bool& erosiona);

} // namespace sokav
