#pragma once
// What the form shows, as data: the snapshot that sokav-calc --json prints and the
// readable summary it prints by default.

#include "barrido/texto_campo.h"

#include <string>

namespace sokav {

class TMainForm;

// One JSON object: the status panel, the unsaved-changes mark, every quantity and flag
// of the engine state, and every control with the fields of its kind.
std::string InstantaneaJson(TMainForm& form);

// A Spanish summary: the status line, then tab by tab the visible result fields with
// value and unit and the findings.
std::string ResumenTexto(TMainForm& form);

} // namespace sokav
