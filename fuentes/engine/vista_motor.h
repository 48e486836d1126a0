#pragma once
// What a tab shows while its engine steps run. The form implements it for its
// widgets; the scour driver and tests may pass VistaMotor itself, which shows nothing.
// Calls arrive in the order the steps run, so whatever was shown before an
// arithmetic fault stays shown.

#include <string>

namespace sokav {

class VistaMotor {
  public:
    virtual ~VistaMotor() = default;
    // The status panel after a checked step (see EstadoDelPanel).
    virtual void MostrarEstado() {}
    // Hide every result edit of the tab.
    virtual void OcultarResultados() {}
    // Result edit number `numero` of the tab (euSedResultadoN, euForzResultadoN),
    // made visible with its caption and base value.
    virtual void MostrarResultado(int /*numero*/, const std::string& /*titulo*/, double /*valor*/) {
    }
    // Result edit number `numero` made visible with its caption and no figure: the
    // quantity has no value for this flow (the edit's null state, an empty text).
    virtual void MostrarSinValor(int /*numero*/, const std::string& /*titulo*/) {}
    // One line of the findings memo.
    virtual void AgregarHallazgo(const std::string& /*linea*/) {}
};

} // namespace sokav
