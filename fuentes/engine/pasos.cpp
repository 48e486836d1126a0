#include "engine/pasos.h"

#include "engine/acorazamiento.h"
#include "engine/aritmetica.h"
#include "engine/contraccion.h"
#include "engine/tirantes.h"
#include "engine/transporte.h"
#include "engine/umbral.h"
#include "engine/velocidad_competente.h"

namespace sokav {

namespace {

// Mass transport shown in kg/s; it must fit the field's 64-bit number.
double Masa(long double Qs, double rhoS) {
    return Comprobado(static_cast<double>(Qs * rhoS));
}

// A check-and-stop step: the flag decides FalloCalculo and the status line shows it.
bool Detener(EstadoMotor& e, VistaMotor& v, bool fallo) {
    e.FalloCalculo = fallo;
    v.MostrarEstado();
    return fallo;
}

// Design-flow transport. When the bed-load formula does not apply there is no
// transport figure for this flow, so the step stops with its status message rather
// than show a figure left from an earlier computation.
bool TransporteDiseno(EstadoMotor& e, VistaMotor& v, double k, double V, double h,
                      long double& Qs) {
    TransporteSolido(e, k, V, h, Qs);
    if (!e.MPMOk)
        return Detener(e, v, true);
    return false;
}

} // namespace

void PasosSedimento(EstadoMotor& e, Notificador& n, VistaMotor& v) {
    v.OcultarResultados();
    if (!e.CohesivoM) {
        UmbralCauce(e, n);
        if (Detener(e, v, !e.D50mOk))
            return;
        v.AgregarHallazgo(e.AguasClarasLl ? "- Aguas claras a cauce lleno"
                                          : "- Lecho vivo a cauce lleno");
        v.MostrarResultado(
            1, "Velocidad de corte crítica de \n\riniciación del movimiento en el cauce",
            e.UstarCm);
        v.MostrarResultado(2, "Velocidad crítica \n\rde arrastre a cauce lleno", e.Vcll);
        if (e.LechoVivoM) {
            TransporteSolido(e, e.UsUll, e.Vll, e.dz0, e.Qsll);
            if (Detener(e, v, !e.MPMOk))
                return;
            v.AgregarHallazgo(e.SoloFondo ? "- Sólo transporte de fondo a cauce lleno"
                                          : "- Hay transporte en suspensión a cauce lleno");
            v.MostrarResultado(3, "Transporte sólido total \n\ra cauce lleno",
                               Masa(e.Qsll, e.RhoSm));
            Acorazamiento(e, n, e.Vll, e.UsUll);
            if (Detener(e, v, e.ErrAcoraza))
                return;
            v.AgregarHallazgo(e.AcorazaM ? "- Hay probabilidad de acorazamiento a cauce lleno"
                                         : "- No hay probabilidad de acorazamiento a cauce lleno");
        }
    } else {
        e.CompactSel = e.CompactM;
        VelocidadCompetente(e, e.dz0, e.Vll, e.Vcompll, e.ErosionaM);
        v.AgregarHallazgo(e.ErosionaM ? "- Hay erosión del cauce por acción de la corriente"
                                      : "- No hay erosión del cauce por acción de la corriente ");
        v.MostrarResultado(4, "Velocidad competente a cauce lleno", e.Vcompll);
    }
    if (e.FalloCalculo)
        return;
    if (!e.CohesivoP) {
        // the channel threshold again: a cohesive channel has not computed it yet
        UmbralCauce(e, n);
        if (!Detener(e, v, !e.D50mOk)) {
            UmbralPlanicie(e, n);
            if (!Detener(e, v, !e.D50pOk))
                v.MostrarResultado(5,
                                   "Velocidad de corte crítica de \n\riniciación del "
                                   "movimiento en la planicie",
                                   e.UstarCp);
        }
    }
    VelocidadCaida(e);
}

void PasosForzante(EstadoMotor& e, Notificador& n, VistaMotor& v) {
    TirantesDiseno(e);
    if (Detener(e, v, e.ErrTirante))
        return;
    v.OcultarResultados();
    v.MostrarResultado(1, "Tirante en el cauce", e.Ym);
    v.MostrarResultado(2, "Tirante en la planicie", e.Yp);
    v.MostrarResultado(3, "Velocidad de flujo en el cauce", e.Vm);
    v.MostrarResultado(4, "Velocidad de flujo en la planicie", e.Vp);

    if (!e.CohesivoM) {
        RegimenCauce(e);
        v.AgregarHallazgo(e.AguasClarasM ? "- Aguas claras en cauce" : "- Lecho vivo en cauce");
        v.MostrarResultado(5, "Velocidad crítica de \n\rarastre en el cauce", e.Vcm);
        if (e.LechoVivoM) {
            if (TransporteDiseno(e, v, e.UsUm, e.Vm, e.Ym, e.Qsm))
                return;
            v.AgregarHallazgo(e.SoloFondo ? "- Sólo transporte de fondo en el cauce"
                                          : "- Hay transporte en suspensión en el cauce");
            v.MostrarResultado(6, "Transporte sólido total \n\ren el cauce", Masa(e.Qsm, e.RhoSm));
            Acorazamiento(e, n, e.Vm, e.UsUm);
            if (Detener(e, v, e.ErrAcoraza))
                return;
            v.AgregarHallazgo(e.AcorazaM ? "- Hay probabilidad de acorazamiento en el cauce"
                                         : "- No hay probabilidad de acorazamiento en el cauce");
        }
    } else {
        e.CompactSel = e.CompactM;
        VelocidadCompetente(e, e.Ym, e.Vm, e.Vcompm, e.ErosionaM);
        v.AgregarHallazgo(e.ErosionaM ? "- Hay erosión del cauce por acción de la corriente"
                                      : "- No hay erosión del cauce por acción de la corriente ");
        v.MostrarResultado(7, "Velocidad competente en el cauce", e.Vcompm);
    }
    if (e.FalloCalculo)
        return;

    if (!e.CohesivoP) {
        // the channel regime flags are wanted even when the channel is cohesive
        RegimenCauce(e);
        RegimenPlanicie(e);
        v.MostrarResultado(8, "Velocidad crítica de \n\rarrastre en la planicie", e.Vcp);
        if (e.LechoVivoP) {
            if (TransporteDiseno(e, v, e.UsUp, e.Vp, e.Yp, e.Qsp))
                return;
            v.AgregarHallazgo(e.SoloFondo ? "- Sólo transporte de fondo en la planicie"
                                          : "- Hay transporte en suspensión en la planicie");
            v.MostrarResultado(9, "Transporte sólido total \n\ren la planicie",
                               Masa(e.Qsp, e.RhoSm));
            Acorazamiento(e, n, e.Vp, e.UsUp);
            if (Detener(e, v, e.ErrAcoraza))
                return;
            v.AgregarHallazgo(e.AcorazaM ? "- Hay probabilidad de acorazamiento en la planicie"
                                         : "- No hay probabilidad de acorazamiento en la planicie");
        }
    } else {
        e.CompactSel = e.CompactP;
        VelocidadCompetente(e, e.Yp, e.Vp, e.Vcompp, e.ErosionaP);
        v.AgregarHallazgo(e.ErosionaP
                              ? "- Hay erosión de la planicie por acción de la corriente"
                              : "- No hay erosión de la planicie por acción de la corriente ");
        v.MostrarResultado(10, "Velocidad competente en la planicie", e.Vcompp);
    }
}

void CalculosDeBaseMotor(EstadoMotor& e, Notificador& n, VistaMotor& v) {
    if (!e.CohesivoM) {
        RegimenCauce(e);
        if (e.LechoVivoM && !TransporteDiseno(e, v, e.UsUm, e.Vm, e.Ym, e.Qsm)) {
            Acorazamiento(e, n, e.Vm, e.UsUm);
            Detener(e, v, e.ErrAcoraza);
        }
    } else {
        e.CompactSel = e.CompactM;
        VelocidadCompetente(e, e.Ym, e.Vm, e.Vcompm, e.ErosionaM);
    }
    if (!e.FalloCalculo) {
        if (!e.CohesivoP) {
            RegimenPlanicie(e);
            if (e.LechoVivoP && !TransporteDiseno(e, v, e.UsUp, e.Vp, e.Yp, e.Qsp)) {
                Acorazamiento(e, n, e.Vp, e.UsUp);
                Detener(e, v, e.ErrAcoraza);
            }
        } else {
            e.CompactSel = e.CompactP;
            VelocidadCompetente(e, e.Yp, e.Vp, e.Vcompp, e.ErosionaP);
        }
    }
    // the contraction ratio follows a widened channel even after a failed check
    if (e.ConContraccion)
        RelacionContraccion(e);
}

void CalculosDeBaseMotor(EstadoMotor& e, Notificador& n) {
    VistaMotor sinVista;
    CalculosDeBaseMotor(e, n, sinVista);
}

} // namespace sokav
