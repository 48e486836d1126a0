#include "engine/estado.h"

namespace sokav {

std::string MensajeEstado(const EstadoMotor& e) {
    if (!e.TempOk)
        return "Temperatura fuera de rango";
    if (!e.ManningOk)
        return "El coeficiente de Manning está fuera de rango";
    if (!e.MPMOk)
        return "coeficiente de Manning muy alto para fórmula de transporte de fondo de "
               "Meyer-Peter & Muller";
    if (e.ErrTirante)
        return "Error: Supero cantidad de iteraciones al calcular el tirante";
    if (e.ErrLateral)
        return "Error: No convergió erosión lateral";
    if (!e.D50mOk || !e.D50pOk)
        return "Diametro fuera de rango";
    if (e.ErrAcoraza)
        return "se superaron las cantidad de iteraciones al calcular el diámetro umbral de "
               "acorazamiento";
    return "";
}

PanelEstado EstadoDelPanel(const EstadoMotor& e) {
    if (e.FalloCalculo)
        return {MensajeEstado(e), true};
    return {"OK", false};
}

void IniciarRecalculo(EstadoMotor& e) {
    e.FalloCalculo = false;
    e.TempOk = true;
    e.ManningOk = true;
    e.MPMOk = true;
    e.D50mOk = true;
    e.D50pOk = true;
    e.ErrTirante = false;
    e.ErrLateral = false;
    e.ErrAcoraza = false;
}

} // namespace sokav
