#pragma once
// Shared by the engine tests: the start-up study and recorders for what the engine
// shows.

#include "comun/estudio_arranque.h"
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
    std::map<int, std::string> sinValor; // result edits shown empty, with their captions
    const EstadoMotor* motor = nullptr;

    void MostrarEstado() override {
        if (motor)
            estados.push_back(EstadoDelPanel(*motor).Texto);
    }
    void OcultarResultados() override {
        resultados.clear();
        sinValor.clear();
    }
    void MostrarResultado(int numero, const std::string& titulo, double valor) override {
        resultados[numero] = {titulo, valor};
    }
    void MostrarSinValor(int numero, const std::string& titulo) override {
        resultados.erase(numero);
        sinValor[numero] = titulo;
    }
    void AgregarHallazgo(const std::string& linea) override { hallazgos.push_back(linea); }
};

// Water, rating curve and the Sedimento tab's engine steps, as the cascade runs them.
inline void HastaSedimento(EstadoMotor& e, Notificador& n) {
    IniciarRecalculo(e);
    CurvaDeDescarga(e);
    PropiedadesAgua(e);
    VistaMotor nada;
    PasosSedimento(e, n, nada);
}

} // namespace sokav::prueba
