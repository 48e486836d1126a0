#pragma once
// Armouring check: is the grain size just at rest under the flow finer than d90?

#include "engine/estado_motor.h"
#include "engine/notificador.h"

namespace sokav {

// V and k are the two factors of the shear velocity. Sets ErrAcoraza (20 passes used
// up), PasadasAcoraza and AcorazaM.
void Acorazamiento(EstadoMotor& e, Notificador& n, double V, double k);

} // namespace sokav
