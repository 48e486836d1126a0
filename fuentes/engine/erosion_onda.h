#pragma once
// Scour by the passage of bed forms in the main channel.

#include "engine/estado_motor.h"

namespace sokav {

// Classifies the bed by the transport stage T into bars (T > 25), dunes (3 ≤ T ≤ 25,
// or T < 3 with D* above 10) or neither, sets HayBarras and HayDunas, and writes half
// the bed-form height as the scour: Yalin and Ikeda for bars; Yalin, van Rijn and
// Julien for dunes. When no bar or dune is found the Yalin pair, whose field is always
// shown, is set to no scour (DHM_s_Y = 0, Ys_s_Y = Ym); the other pairs are left.
void ErosionOndaSedimento(EstadoMotor& e);

} // namespace sokav
