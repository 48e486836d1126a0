#pragma once
// The table of a run of cases, as CSV, and its plot: what sokav-calc writes and what
// the parametric window exports and draws.

#include "barrido/evaluador_casos.h"
#include "graphs/grafico_barrido.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sokav {

// A CSV cell: quoted (with doubled quotes) when it holds a comma, a quote or a line
// break, or starts or ends with a blank.
std::string CeldaCsv(std::string_view texto);

// "caso," when the plan has names, the headers of the inputs and the columns, "panel".
std::string CabeceraCsv(const PlanCasos& plan, const EvaluadorCasos& evaluador);
std::string FilaCsv(const PlanCasos& plan, const Caso& caso, const ResultadoCaso& resultado);

// The numbers of every case, inputs then columns, kept for the plot.
using ValoresCasos = std::vector<std::vector<std::optional<double>>>;

// The columns against the first input, one line per column and, in a grid, per
// combination of the other inputs; cases without a value break the line. Titles and
// legends take the fields' captions from the form as the last case left them.
DatosGraficoBarrido ArmarGraficoBarrido(TMainForm& form, const EvaluadorCasos& evaluador,
                                        const ValoresCasos& valores);

} // namespace sokav
