#pragma once
// Density and kinematic viscosity of water from its temperature.

#include "engine/estado_motor.h"

namespace sokav {

// Reads Ta; sets TempOk and, when 0 < Ta < 100 °C, Rho (kg/m³) and Nu (m²/s).
void PropiedadesAgua(EstadoMotor& e);

} // namespace sokav
