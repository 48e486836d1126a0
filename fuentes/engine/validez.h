#pragma once
// Validity notes: every scour method is an empirical fit to a range of conditions. After
// a method family has run, the checker compares the study with the conditions of
// application that a published source states for each method, and with what the other
// results of the same tab say, and returns notes in Spanish. A method without a stated
// range gets no note: the checker never guesses a limit.

#include "engine/estado_motor.h"

#include <string>
#include <vector>

namespace sokav {

struct NotaValidez {
    std::string control; // the result field the note belongs to ("euDHM_c_D")
    std::string metodo;  // the method as the field's caption names it ("Dietz")
    std::string texto;   // what is not met: the study's value and the range
    std::string fuente;  // author, year and publication
};

// The scour methods in the groups the evaluation runs them in.
enum class FamiliaErosion { Generalizada, Contraccion, Confluencia, Talweg, Onda, Lateral, Local };

// A condition of application as data: the method, its field, the quantity compared and
// the interval a source gives for it (bounds included), with the source.
struct RangoAplicacion {
    FamiliaErosion familia;
    const char* metodo;
    const char* control;
    const char* condicion; // the quantity, as the note names it
    double minimo;         // -infinity when the source gives no lower bound
    double maximo;         // +infinity when it gives no upper bound
    const char* unidad;    // of the quantity as shown in the note ("" for ratios)
    double escala;         // base value x escala = value in the unit of the bounds
    const char* fuente;
    // The study's value of the quantity in base units, read from the engine state
    double (*valor)(const EstadoMotor&);
    // Whether the method ran in this evaluation and the condition concerns it
    bool (*aplica)(const EstadoMotor&);
    bool abierto;        // the bounds themselves are outside the range
    const char* detalle; // what the program does out of range, or "" when nothing
};

// Every stated range, family by family.
const std::vector<RangoAplicacion>& RangosDeAplicacion();

// The notes of one family, read from the engine state right after that family ran (so
// that, with accumulation, each method is judged on the channel it saw).
std::vector<NotaValidez> NotasDeValidez(const EstadoMotor& e, FamiliaErosion familia);

// The pier equation of HEC-18 (2012), ys = 2.0 K1 K2 K3 K4 a (y1/a)^0.35 Fr^0.43, with
// K1 = K2 = K4 = 1.0 and K3 = 1.1, for the pier of the study; shown beside the CSU result
// as a comparison only.
double SocavacionPilaHec18(const EstadoMotor& e);

// A number as the notes write it: "." as decimal separator, at most `decimales`
// decimals, no trailing zeros; whatever the process locale.
std::string Cifra(double valor, int decimales);

} // namespace sokav
