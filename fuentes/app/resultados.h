#pragma once
// The figures a person reads as computed from the inputs: every result field (the
// read-only quantity edits; the water density and viscosity only while the program
// computes them) and the rating-curve chart. This is the one place that knows them. A
// recalculation marks them when it starts; if it stops (a failed check or an arithmetic
// fault), whatever it did not write since is emptied, so no figure of earlier inputs is
// left standing as a result. Findings and graph lists keep what their tabs last showed.

#include <utility>
#include <vector>

namespace sokav {

class TMainForm;
class TUnidades;

class ResultadosPantalla {
  public:
    // Gathers the results of a form whose controls exist.
    void Reunir(TMainForm& f);
    // Remembers how often each result has been written so far.
    void Marcar(TMainForm& f);
    // Empties every result not written since Marcar: a field goes to its null state
    // (empty, reads 0), the chart loses its points.
    void VaciarNoEscritos(TMainForm& f) const;

  private:
    std::vector<std::pair<TUnidades*, unsigned>> campos_;
    unsigned grafica_ = 0;
};

} // namespace sokav
