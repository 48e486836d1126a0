#pragma once
// Widening of the main channel: meander-advance rates in a curved reach, bank
// stability in a straight one.

#include "engine/estado_motor.h"

namespace sokav {

// Curved reach (AvanceMeandro): Brice, Hooke, Hickin I and II (DB_B, DB_H, DB_N, DB_K,
// m/year) and, for a loose channel whose bed moves, Richardson (DB_R), which
// recomputes Qsm. RichardsonCalculado tells whether DB_R belongs to this evaluation:
// it stays false when the bed-load formula leaves either transport undefined.
// Straight reach: bank stability (DB_S, m); ErrLateral when its iteration fails.
void ErosionLateral(EstadoMotor& e);

// Resistance factor of the bank material to meander migration for a grain diameter
// d in metres (Hickin & Nanson 1984).
double Rf(double d);

// Critical height (m) of a bank standing at the slope angle beta (rad), with the bank
// soil of the state (Culmann).
double AlturaCritica(const EstadoMotor& e, double beta);

} // namespace sokav
