#pragma once
// The readable Spanish summary that sokav-calc prints by default.

#include <string>

namespace sokav {

class TMainForm;

struct OpcionesResumen {
    // The study file as it was named (the file argument, or the last cargar= or
    // grabar= path); empty when the run never named one.
    std::string estudio;
    // A tab's control name: only that tab, with everything it shows (inputs, results,
    // findings). Empty: the study and its main inputs first, then the results and
    // findings of every tab.
    std::string pestana;
};

std::string ResumenTexto(TMainForm& form, const OpcionesResumen& opciones = {});

} // namespace sokav
