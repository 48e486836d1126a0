#pragma once
// What the report needs from the main window: the texts of its quantity edits, the
// state of its boxes and lists, and the engine state. The form implements it; tests
// and the command-line driver may supply their own.

#include "engine/estado_motor.h"
#include "engine/validez.h"

#include <string>
#include <string_view>
#include <vector>

namespace sokav {

class FuenteReporte {
  public:
    virtual ~FuenteReporte() = default;

    // Value-with-unit text (UTF-8) of the quantity edit named `control`, whether or not
    // the edit is visible: a hidden result keeps the last value written into it.
    virtual std::string TextoConUnidad(std::string_view control) const = 0;

    // Whether the quantity edit named `control` shows no value at all (its null state):
    // a result that has no figure for this study, reported as not applicable.
    virtual bool SinValor(std::string_view /*control*/) const { return false; }

    // Whether the check box or radio button named `control` is ticked.
    virtual bool Marcado(std::string_view control) const = 0;

    // Item index selected in the selection list named `control`; -1 when none is.
    virtual int Seleccionado(std::string_view control) const = 0;

    virtual const EstadoMotor& Motor() const = 0;

    // Validity notes of the last scour evaluation, for the results it showed.
    virtual std::vector<NotaValidez> Advertencias() const { return {}; }

    // The opening paragraph about a recalculation that stopped (where and why), as RTF
    // text ending in a paragraph mark; empty when the last recalculation completed.
    virtual std::string Parada() const { return {}; }
};

} // namespace sokav
