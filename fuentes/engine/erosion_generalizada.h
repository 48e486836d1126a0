#pragma once
// Long-term generalized scour of the main channel and the flood plain at the design
// flow, the armour check of each loose bed, and the armour-limited scour.

#include "engine/estado_motor.h"

namespace sokav {

// Loose channel whose bed moves: Lacey, Blench, Lischtvan & Lebediev and the armour
// check (Dmovm, AcorazaM). Loose flood plain whose bed moves: critical velocity and
// its armour check (Dmovp, AcorazaP). Cohesive bed faster than its competent velocity:
// competent-velocity scour. AcorazaM and AcorazaP start false.
void ErosionGeneralizada(EstadoMotor& e);

// When a loose moving bed armours, the armour-limited scour replaces the Lischtvan &
// Lebediev pair (channel, with Pcm) or the critical-velocity pair (flood plain, with
// Pcp). Da keeps the armour diameter of the last side evaluated.
void ErosionAcorazada(EstadoMotor& e);

} // namespace sokav
