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

// A moving bed's findings and transport figure: the texts of one flow condition.
struct TextosLechoVivo {
    const char* soloFondo;
    const char* suspension;
    int resultado; // result edit of the mass transport
    const char* titulo;
    const char* acoraza;
    const char* noAcoraza;
};

// Where one flow condition keeps the findings it showed, for the report.
struct Registro {
    bool& transporteMostrado;
    bool& soloFondo;
    bool& acorazaMostrado;
    bool& acoraza;

    void Borrar() const { transporteMostrado = soloFondo = acorazaMostrado = acoraza = false; }
};

// Transport, its finding and figure, then the armouring check and its finding, for the
// flow (k, V, h), each finding kept in `r` as it is shown. At full bank the bed-load
// formula must apply: a status step of its own. At the design flow nothing stops on it;
// when it does not apply the flow has no transport figure, and the field shows empty
// rather than a figure of another flow. True when a check stopped the step.
bool LechoVivoConTextos(EstadoMotor& e, Notificador& n, VistaMotor& v, double k, double V, double h,
                        long double& Qs, bool aCauceLleno, const TextosLechoVivo& t, Registro r) {
    const bool calculado = TransporteSolido(e, k, V, h, Qs);
    if (aCauceLleno && Detener(e, v, !e.MPMOk))
        return true;
    v.AgregarHallazgo(e.SoloFondo ? t.soloFondo : t.suspension);
    r.transporteMostrado = true;
    r.soloFondo = e.SoloFondo;
    if (calculado)
        v.MostrarResultado(t.resultado, t.titulo, Masa(Qs, e.RhoSm));
    else
        v.MostrarSinValor(t.resultado, t.titulo);
    Acorazamiento(e, n, V, k);
    if (Detener(e, v, e.ErrAcoraza))
        return true;
    v.AgregarHallazgo(e.AcorazaM ? t.acoraza : t.noAcoraza);
    r.acorazaMostrado = true;
    r.acoraza = e.AcorazaM;
    return false;
}

// A cohesive bed: the competent velocity for the compaction chosen, with its finding
// and figure.
void LechoCohesivo(EstadoMotor& e, VistaMotor& v, int compactacion, double h, double V,
                   double& Vcomp, bool& erosiona, const char* hayErosion, const char* noHayErosion,
                   int resultado, const char* titulo) {
    e.CompactSel = compactacion;
    VelocidadCompetente(e, h, V, Vcomp, erosiona);
    v.AgregarHallazgo(erosiona ? hayErosion : noHayErosion);
    v.MostrarResultado(resultado, titulo, Vcomp);
}

constexpr const char* ErosionCauce = "- Hay erosión del cauce por acción de la corriente";
constexpr const char* SinErosionCauce = "- No hay erosión del cauce por acción de la corriente ";

const TextosLechoVivo CauceLleno = {
    "- Sólo transporte de fondo a cauce lleno",
    "- Hay transporte en suspensión a cauce lleno",
    3,
    "Transporte sólido total \n\ra cauce lleno",
    "- Hay probabilidad de acorazamiento a cauce lleno",
    "- No hay probabilidad de acorazamiento a cauce lleno",
};
const TextosLechoVivo CauceDiseno = {
    "- Sólo transporte de fondo en el cauce",
    "- Hay transporte en suspensión en el cauce",
    6,
    "Transporte sólido total \n\ren el cauce",
    "- Hay probabilidad de acorazamiento en el cauce",
    "- No hay probabilidad de acorazamiento en el cauce",
};
const TextosLechoVivo PlanicieDiseno = {
    "- Sólo transporte de fondo en la planicie",
    "- Hay transporte en suspensión en la planicie",
    9,
    "Transporte sólido total \n\ren la planicie",
    "- Hay probabilidad de acorazamiento en la planicie",
    "- No hay probabilidad de acorazamiento en la planicie",
};

} // namespace

void PasosSedimento(EstadoMotor& e, Notificador& n, VistaMotor& v) {
    const Registro lleno{e.TransporteLlMostrado, e.SoloFondoLl, e.AcorazaLlMostrado, e.AcorazaLl};
    lleno.Borrar();
    e.ErosionaLl = false;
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
        if (e.LechoVivoM &&
            LechoVivoConTextos(e, n, v, e.UsUll, e.Vll, e.dz0, e.Qsll, true, CauceLleno, lleno))
            return;
    } else {
        LechoCohesivo(e, v, e.CompactM, e.dz0, e.Vll, e.Vcompll, e.ErosionaM, ErosionCauce,
                      SinErosionCauce, 4, "Velocidad competente a cauce lleno");
        e.ErosionaLl = e.ErosionaM;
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
    const Registro cauce{e.TransporteCauceMostrado, e.SoloFondoCauce, e.AcorazaCauceMostrado,
                         e.AcorazaCauce};
    const Registro planicie{e.TransportePlanicieMostrado, e.SoloFondoPlanicie,
                            e.AcorazaPlanicieMostrado, e.AcorazaPlanicie};
    cauce.Borrar();
    planicie.Borrar();
    e.ErosionaCauce = false;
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
        if (e.LechoVivoM &&
            LechoVivoConTextos(e, n, v, e.UsUm, e.Vm, e.Ym, e.Qsm, false, CauceDiseno, cauce))
            return;
    } else {
        LechoCohesivo(e, v, e.CompactM, e.Ym, e.Vm, e.Vcompm, e.ErosionaM, ErosionCauce,
                      SinErosionCauce, 7, "Velocidad competente en el cauce");
        e.ErosionaCauce = e.ErosionaM;
    }
    if (e.FalloCalculo)
        return;

    if (!e.CohesivoP) {
        // the channel regime flags are wanted even when the channel is cohesive
        RegimenCauce(e);
        RegimenPlanicie(e);
        v.MostrarResultado(8, "Velocidad crítica de \n\rarrastre en la planicie", e.Vcp);
        if (e.LechoVivoP &&
            LechoVivoConTextos(e, n, v, e.UsUp, e.Vp, e.Yp, e.Qsp, false, PlanicieDiseno, planicie))
            return;
    } else {
        LechoCohesivo(e, v, e.CompactP, e.Yp, e.Vp, e.Vcompp, e.ErosionaP,
                      "- Hay erosión de la planicie por acción de la corriente",
                      "- No hay erosión de la planicie por acción de la corriente ", 10,
                      "Velocidad competente en la planicie");
    }
}

void CalculosDeBaseMotor(EstadoMotor& e, Notificador& n, VistaMotor& v) {
    if (!e.CohesivoM) {
        RegimenCauce(e);
        if (e.LechoVivoM) {
            TransporteSolido(e, e.UsUm, e.Vm, e.Ym, e.Qsm);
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
            if (e.LechoVivoP) {
                TransporteSolido(e, e.UsUp, e.Vp, e.Yp, e.Qsp);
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
