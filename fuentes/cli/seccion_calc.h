#pragma once
// The graph requests of sokav-calc: a click on a graph list entry, and the SVG file of the
// section it drew.

#include "cli/argumentos.h"

#include <string>

namespace sokav {

class TMainForm;
class VentanaGraficoMemoria;

// Whether the action names a graph list of the form.
bool EsListaGrafico(TMainForm& form, const std::string& nombre);

// A click on the entry of the action's graph list; the list is filled by the evaluations
// already run, so an entry it does not hold is a usage error (ErrorUso).
void PedirGrafico(TMainForm& form, const Accion& accion);

// Writes the last section the graph window was asked to draw, with its title, as SVG.
// Throws std::runtime_error when no graph was drawn or the file cannot be written.
void GrabarSeccionSvg(const VentanaGraficoMemoria& grafico, const std::string& ruta);

} // namespace sokav
