#include "cli/progreso.h"

#include <ostream>
#include <string>

namespace sokav {

namespace {
constexpr int Ancho = 30;
constexpr auto Espera = std::chrono::seconds(1);
constexpr auto Intervalo = std::chrono::milliseconds(100);
} // namespace

BarraProgreso::BarraProgreso(std::ostream& salida, bool esTerminal, long long total)
    : salida_(salida), activa_(esTerminal && total > 1), total_(total), inicio_(Reloj::now()) {}

BarraProgreso::~BarraProgreso() {
    Terminar();
}

void BarraProgreso::Avanzar(long long hechos) {
    // Looking at the clock every case would cost more than it tells: every 64 cases.
    if (!activa_ || (hechos & 63) != 0)
        return;
    const auto ahora = Reloj::now();
    if (ahora - inicio_ < Espera || (dibujada_ && ahora - ultimo_ < Intervalo))
        return;
    ultimo_ = ahora;
    const int lleno = static_cast<int>(Ancho * hechos / total_);
    const int porcentaje = static_cast<int>(100 * hechos / total_);
    salida_ << "\r[" << std::string(lleno, '#') << std::string(Ancho - lleno, ' ') << "] "
            << porcentaje << " % (" << hechos << "/" << total_ << " casos)" << std::flush;
    dibujada_ = true;
}

void BarraProgreso::Terminar() {
    if (dibujada_)
        salida_ << "\r\033[K" << std::flush;
    dibujada_ = false;
    activa_ = false;
}

} // namespace sokav
