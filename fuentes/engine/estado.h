#pragma once
// Status line of a recalculation: which failing condition to name.

#include "engine/estado_motor.h"

#include <string>

namespace sokav {

// First failing condition in the fixed order of the status line, or "" when none.
std::string MensajeEstado(const EstadoMotor& e);

struct PanelEstado {
    std::string Texto; // "OK" unless FalloCalculo
    bool Rojo = false; // red background when FalloCalculo
};

// What the status panel shows for the current flags.
PanelEstado EstadoDelPanel(const EstadoMotor& e);

// Start of every cascade: clears FalloCalculo and puts every validity flag in its
// passing state, so the status line only ever names a check that ran in this
// recalculation.
void IniciarRecalculo(EstadoMotor& e);

} // namespace sokav
