#pragma once
// The number a graph-list entry carries: a copy of one scour result taken when the
// list was rebuilt, so that drawing it later shows what the tab showed then, not what
// the engine holds after some input changed.

namespace sokav {

class TValor {
  public:
    explicit TValor(long double valor) : valor_(valor) {}
    long double Valor() const { return valor_; }

  private:
    const long double valor_;
};

} // namespace sokav
