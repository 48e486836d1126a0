#include "engine/erosion_acumulacion.h"

namespace sokav {

void IncrementoGeneralizado(EstadoMotor& e, int elementos, int indice) {
    const bool regimen = !e.CohesivoM && e.LechoVivoM;
    const bool competente = e.CohesivoM && e.Vm > e.Vcompm;
    if (regimen) {
        if (elementos != 3)
            e.DHAcum = e.DHM_g_L;
        else if (indice == 0)
            e.DHAcum = e.DHM_g_L;
        else if (indice == 1)
            e.DHAcum = e.DHM_g_B;
        else if (indice == 2)
            e.DHAcum = e.DHM_g_Cm;
        else
            e.DHAcum = 0;
    } else if (competente) {
        e.DHAcum = e.DHM_g_Tm;
    } else {
        e.DHAcum = 0;
    }
}

void IncrementoConfluencia(EstadoMotor& e) {
    e.DHAcum = e.ConConfluencia ? e.DHM_f_A : 0;
}

void IncrementoLateral(EstadoMotor& e) {
    e.DBAcum = (!e.Curvo && !e.ErrLateral) ? e.DB_S : 0;
}

} // namespace sokav
