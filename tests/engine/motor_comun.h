#pragma once
// Shared by the engine tests: the start-up study and recorders for what the engine
// shows.

#include "engine/motor.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace sokav::prueba {

struct NotificadorGrabado : Notificador {
    std::vector<std::string> mensajes;
    void MostrarMensaje(const std::string& texto) override { mensajes.push_back(texto); }
};

struct VistaGrabada : VistaMotor {
    std::vector<std::string> hallazgos;
    std::map<int, std::pair<std::string, double>> resultados; // visible result edits
    std::vector<std::string> estados;                         // status panel, in order
    const EstadoMotor* motor = nullptr;

    void MostrarEstado() override {
        if (motor)
            estados.push_back(EstadoDelPanel(*motor).Texto);
    }
    void OcultarResultados() override { resultados.clear(); }
    void MostrarResultado(int numero, const std::string& titulo, double valor) override {
        resultados[numero] = {titulo, valor};
    }
    void AgregarHallazgo(const std::string& linea) override { hallazgos.push_back(linea); }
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

// Water, rating curve and the Sedimento tab's engine steps, as the cascade runs them.
inline void HastaSedimento(EstadoMotor& e, Notificador& n) {
    IniciarRecalculo(e);
    CurvaDeDescarga(e);
    PropiedadesAgua(e);
    VistaMotor nada;
    PasosSedimento(e, n, nada);
}

} // namespace sokav::prueba
