#pragma once
// The start-up study as engine inputs, and the hydraulic and sediment chain that a
// recalculation runs on it: shared by the engine and scour tests and the benchmarks.

#include "engine/motor.h"

#include <string>

namespace sokav::prueba {

struct SinMensajes : Notificador {
    void MostrarMensaje(const std::string&) override {}
};

// The inputs a new study starts with.
inline EstadoMotor EntradasArranque() {
    EstadoMotor e;
    e.Bm = 2000;
    e.Bp = 10000;
    e.dz0 = 10;
    e.I0 = 0.00003;
    e.Rc = 5000;
    e.Ad = 1000000;
    e.Thetar = 30;
    e.Ang = 1.2217304763960306;
    e.nm = 0.025;
    e.np = 0.06;
    e.Ta = 20;
    e.RhoSm = 2650;
    e.RhoSp = 2650;
    e.CohesivoM = false;
    e.CohesivoP = true;
    e.d50m = 0.00025;
    e.d90m = 0.002;
    e.d50p = 0.00025;
    e.d90p = 0.002;
    e.CompactM = 1;
    e.CompactP = 1;
    e.Gama = 18;
    e.Ce = 18;
    e.Phi = 0.5235987755982989;
    e.Qd = 55000;
    e.Be = 1000;
    e.Bi = 3;
    return e;
}

// The start-up study with a bridge (contraction and piers) in a bend given by its radius.
inline EstadoMotor EntradasPuenteEnCurva() {
    EstadoMotor e = EntradasArranque();
    e.Curvo = true;
    e.ConContraccion = true;
    e.ConPilas = true;
    return e;
}

// Rating curve, water, Sedimento and Forzante steps and the base calculations, as the
// cascade runs them up to the contraction ratio.
inline void CadenaHidraulica(EstadoMotor& e, Notificador& n) {
    VistaMotor sinVista;
    IniciarRecalculo(e);
    CurvaDeDescarga(e);
    PropiedadesAgua(e);
    PasosSedimento(e, n, sinVista);
    PasosForzante(e, n, sinVista);
    CalculosDeBaseMotor(e, n, sinVista);
}

} // namespace sokav::prueba
