#pragma once
// Normal depths and velocities at the design discharge, and the regime of each bed.

#include "engine/estado_motor.h"

namespace sokav {

// Solves the normal depth for Qd (in bank when Qd is below QCurva[Nll], over bank
// otherwise); writes ErrTirante, PasadasTirante and, on success, Ym, Yp, Vm, Vp,
// UsUm, Ustm, Ustgm and (over bank only) UsUp, Ustp.
void TirantesDiseno(EstadoMotor& e);

// Vcm, AguasClarasM, LechoVivoM at the design flow.
void RegimenCauce(EstadoMotor& e);

// Vcp and LechoVivoP. The flood plain counts as flooded only when the design depth
// was solved over bank (Ym above dz0 and Yp positive), the one case that computes
// UsUp; otherwise Vcp = 0 and LechoVivoP = false.
void RegimenPlanicie(EstadoMotor& e);

} // namespace sokav
