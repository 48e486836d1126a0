#include "report/advertencias_reporte.h"

namespace sokav {

const char* const kSinAdvertencias =
    "No hay advertencias de validez: ningún resultado mostrado queda fuera de las "
    "condiciones de aplicación que dan las fuentes consultadas.";

namespace {

// Replacement texts go into the RTF as they are; a note's own text must not open a
// group or a control word.
std::string EscaparRtf(const std::string& s) {
    std::string r;
    r.reserve(s.size());
    for (char c : s) {
        if (c == '\\' || c == '{' || c == '}')
            r += '\\';
        r += c;
    }
    return r;
}

} // namespace

std::string SeccionAdvertencias(const std::vector<NotaValidez>& notas) {
    if (notas.empty())
        return kSinAdvertencias;
    std::string r;
    for (const NotaValidez& n : notas) {
        if (!r.empty())
            r += "\\par ";
        r += "- " + EscaparRtf(n.metodo) + ": " + EscaparRtf(n.texto) +
             " Fuente: " + EscaparRtf(n.fuente) + ".";
    }
    return r;
}

} // namespace sokav
