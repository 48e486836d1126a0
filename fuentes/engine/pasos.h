#pragma once
// The engine part of the tab handlers, each one call: the form reads the inputs, runs
// the earlier tab, then calls these inside its guard.

#include "engine/estado_motor.h"
#include "engine/notificador.h"
#include "engine/vista_motor.h"

namespace sokav {

// Sedimento tab after the water properties: hides its five results, channel threshold
// and full-bank regime (or the competent velocity of a cohesive channel), flood-plain
// threshold, settling velocity. The full-bank findings it shows are kept for the report.
void PasosSedimento(EstadoMotor& e, Notificador& n, VistaMotor& v);

// Forzante tab after the Sedimento tab: design depths, then the regime, transport and
// armouring of channel and flood plain with their ten results and findings, kept for
// the report as shown.
void PasosForzante(EstadoMotor& e, Notificador& n, VistaMotor& v);

// Repeats the design-flow regime, transport, armouring and contraction ratio for the
// depths and widths in the state, without touching any display except the status line
// nor the findings the tabs showed.
void CalculosDeBaseMotor(EstadoMotor& e, Notificador& n, VistaMotor& v);
void CalculosDeBaseMotor(EstadoMotor& e, Notificador& n);

} // namespace sokav
