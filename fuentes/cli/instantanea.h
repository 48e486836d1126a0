#pragma once
// What the form shows, as data: the snapshot that sokav-calc --json prints.

#include "barrido/texto_campo.h"

#include <string>

namespace sokav {

class TMainForm;

// One JSON object: the status panel, the unsaved-changes mark, every quantity and flag
// of the engine state, and every control with the fields of its kind.
std::string InstantaneaJson(TMainForm& form);

} // namespace sokav
