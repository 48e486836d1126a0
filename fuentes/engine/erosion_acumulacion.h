#pragma once
// Increments that accumulation applies between the scour methods: the bed lowered by
// the generalized and the confluence scour, the channel widened by lateral erosion.

#include "engine/estado_motor.h"

namespace sokav {

// DHAcum from the generalized method picked in the list of generalized methods
// (elementos items, indice selected). Only a result of this evaluation is taken:
// a loose moving channel takes Lacey, Blench or Lischtvan & Lebediev by the index of a
// three-item list, and Lacey, the list's first entry, while the list still holds
// another bed type's entries; an eroded cohesive channel takes the competent-velocity
// scour; a channel for which no generalized method ran, or a list without a valid
// selection, adds 0.
void IncrementoGeneralizado(EstadoMotor& e, int elementos, int indice);

// DHAcum = DHM_f_A with a confluence, else 0.
void IncrementoConfluencia(EstadoMotor& e);

// DBAcum = DB_S for a straight reach whose bank-stability search succeeded; a curved
// reach yields widening rates per year, not a width, and adds 0.
void IncrementoLateral(EstadoMotor& e);

} // namespace sokav
