#pragma once
// Threshold of motion of the bed sediment and settling velocity of the channel sand.

#include "engine/estado_motor.h"
#include "engine/notificador.h"

namespace sokav {

// Channel: Deltam, D50mOk, Dsm, ThetaCm, UstarCm, UsUll, Vcll and the full-bank regime
// (AguasClarasLl, LechoVivoM). Shows "Error en Shields" when D* falls below the curve.
void UmbralCauce(EstadoMotor& e, Notificador& n);

// Flood plain: Deltap, D50pOk, Dsp, ThetaCp, UstarCp.
void UmbralPlanicie(EstadoMotor& e, Notificador& n);

// Ws of d50m: Stokes below 0.06 mm, a fitted drag law above.
void VelocidadCaida(EstadoMotor& e);

} // namespace sokav
