// Zero, negative, huge and non-finite inputs: every run of the chain either ends
// through the arithmetic fault or a validity flag, and never leaves a non-finite
// number in the engine state.

#include "motor_comun.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>

using namespace sokav;
using namespace sokav::prueba;

namespace {

struct Campo {
    const char* nombre;
    double EstadoMotor::*puntero;
};

const Campo Entradas[] = {
    {"Bm", &EstadoMotor::Bm},     {"Bp", &EstadoMotor::Bp},       {"dz0", &EstadoMotor::dz0},
    {"I0", &EstadoMotor::I0},     {"nm", &EstadoMotor::nm},       {"np", &EstadoMotor::np},
    {"Ta", &EstadoMotor::Ta},     {"RhoSm", &EstadoMotor::RhoSm}, {"RhoSp", &EstadoMotor::RhoSp},
    {"d50m", &EstadoMotor::d50m}, {"d90m", &EstadoMotor::d90m},   {"d50p", &EstadoMotor::d50p},
    {"d90p", &EstadoMotor::d90p}, {"Qd", &EstadoMotor::Qd},       {"Be", &EstadoMotor::Be},
};

// Typed density and viscosity (the override of the water properties).
const Campo Agua[] = {{"Rho", &EstadoMotor::Rho}, {"Nu", &EstadoMotor::Nu}};

const double Valores[] = {0,
                          -1,
                          1e-300,
                          -1e-300,
                          1e300,
                          -1e300,
                          std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};

bool TodoFinito(const EstadoMotor& e, bool aguaEscrita, std::string& cual) {
    const Campo calculados[] = {
        {"Vll", &EstadoMotor::Vll},         {"Deltam", &EstadoMotor::Deltam},
        {"Deltap", &EstadoMotor::Deltap},   {"Dsm", &EstadoMotor::Dsm},
        {"Dsp", &EstadoMotor::Dsp},         {"ThetaCm", &EstadoMotor::ThetaCm},
        {"ThetaCp", &EstadoMotor::ThetaCp}, {"UstarCm", &EstadoMotor::UstarCm},
        {"UstarCp", &EstadoMotor::UstarCp}, {"UsUll", &EstadoMotor::UsUll},
        {"Vcll", &EstadoMotor::Vcll},       {"Vcompll", &EstadoMotor::Vcompll},
        {"Ws", &EstadoMotor::Ws},           {"Ym", &EstadoMotor::Ym},
        {"Yp", &EstadoMotor::Yp},           {"Vm", &EstadoMotor::Vm},
        {"Vp", &EstadoMotor::Vp},           {"UsUm", &EstadoMotor::UsUm},
        {"UsUp", &EstadoMotor::UsUp},       {"Ustm", &EstadoMotor::Ustm},
        {"Ustp", &EstadoMotor::Ustp},       {"Ustgm", &EstadoMotor::Ustgm},
        {"Vcm", &EstadoMotor::Vcm},         {"Vcp", &EstadoMotor::Vcp},
        {"Vcompm", &EstadoMotor::Vcompm},   {"Vcompp", &EstadoMotor::Vcompp},
        {"rm", &EstadoMotor::rm},
    };
    for (const Campo& c : calculados)
        if (!std::isfinite(e.*c.puntero)) {
            cual = c.nombre;
            return false;
        }
    if (!aguaEscrita && !(std::isfinite(e.Rho) && std::isfinite(e.Nu))) {
        cual = "Rho/Nu";
        return false;
    }
    for (long double q : {e.Qsll, e.Qsm, e.Qsp})
        if (!std::isfinite(static_cast<double>(q))) {
            cual = "Qs";
            return false;
        }
    for (int i = 0; i < PuntosCurva; ++i)
        if (!std::isfinite(e.QCurva[i]) || !std::isfinite(e.YCurva[i])) {
            cual = "curva";
            return false;
        }
    return true;
}

// Checks that every shown result is finite as well.
struct VistaFinita : VistaMotor {
    bool finito = true;
    void MostrarResultado(int, const std::string&, double valor) override {
        finito = finito && std::isfinite(valor);
    }
};

// The cascade as the handlers run it, each step stopping on its check or a fault.
void Cascada(EstadoMotor& e, bool aguaEscrita, VistaFinita& v) {
    NotificadorGrabado n;
    IniciarRecalculo(e);
    try {
        CurvaDeDescarga(e);
        if (!e.ManningOk)
            return;
        if (!aguaEscrita) {
            PropiedadesAgua(e);
            if (!e.TempOk)
                return;
        }
        PasosSedimento(e, n, v);
        if (e.FalloCalculo)
            return;
        PasosForzante(e, n, v);
        if (e.FalloCalculo)
            return;
        e.ConContraccion = true;
        CalculosDeBaseMotor(e, n, v);
    } catch (const FalloAritmetico&) {
    }
}

void Probar(const Campo& campo, bool aguaEscrita, bool cohesivos) {
    for (double valor : Valores) {
        EstadoMotor e = EntradasArranque();
        e.CohesivoM = cohesivos;
        e.CohesivoP = !cohesivos;
        if (aguaEscrita) {
            e.Rho = 998.2;
            e.Nu = 1.0e-6;
        }
        e.*campo.puntero = valor;
        VistaFinita v;
        Cascada(e, aguaEscrita, v);
        std::string cual;
        EXPECT_TRUE(TodoFinito(e, aguaEscrita, cual))
            << campo.nombre << " = " << valor << ": " << cual;
        EXPECT_TRUE(v.finito) << campo.nombre << " = " << valor;
    }
}

} // namespace

TEST(EntradasMalas, NeverLeaveNonFiniteNumbers) {
    for (bool cohesivos : {false, true}) {
        for (const Campo& c : Entradas)
            Probar(c, false, cohesivos);
        for (const Campo& c : Agua)
            Probar(c, true, cohesivos);
    }
}
