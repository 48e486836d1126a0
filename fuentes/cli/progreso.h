#pragma once
// A progress bar on the error stream for long sweeps: drawn only when that stream is a
// terminal and the run has already taken more than a second, so that short runs and
// scripts see nothing extra.

#include <chrono>
#include <iosfwd>

namespace sokav {

class BarraProgreso {
  public:
    BarraProgreso(std::ostream& salida, bool esTerminal, long long total);
    ~BarraProgreso();
    // `hechos` cases of `total` are done.
    void Avanzar(long long hechos);
    // Clears the bar's line, if one was drawn.
    void Terminar();
    bool Dibujada() const { return dibujada_; }

  private:
    using Reloj = std::chrono::steady_clock;
    std::ostream& salida_;
    bool activa_;
    long long total_;
    Reloj::time_point inicio_;
    Reloj::time_point ultimo_{};
    bool dibujada_ = false;
};

} // namespace sokav
