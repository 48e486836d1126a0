#pragma once
// A small JSON writer for the snapshot that sokav-calc prints. Numbers are written so
// that they read back to the same double; infinities and NaN, which JSON cannot hold,
// become the strings "Infinity", "-Infinity" and "NaN". Strings are UTF-8; bytes that
// are not valid UTF-8 become U+FFFD so the output is always valid JSON.

#include <string>
#include <string_view>
#include <vector>

namespace sokav {

// The shortest text that reads back to the same double, as a JSON value.
std::string NumeroJson(double x);
// A JSON string literal with its quotes.
std::string TextoJson(std::string_view utf8);

class EscritorJson {
  public:
    // Objects and arrays open and close in pairs; inside an object every value is
    // preceded by Clave. Arrays whose elements are all scalars stay on one line.
    void AbrirObjeto();
    void CerrarObjeto();
    void AbrirLista();
    void CerrarLista();
    void Clave(std::string_view nombre);
    void Numero(double x);
    void Entero(long long x);
    void Logico(bool b);
    void Texto(std::string_view utf8);
    void Nulo();

    // The finished document, ending with a line break.
    std::string Resultado() const { return salida_ + "\n"; }

  private:
    struct Nivel {
        bool objeto;
        bool vacio = true;
        bool enLinea = false; // an array written on one line
    };
    void AntesDeValor(bool compuesto);
    void Sangria();
    void Escalar(const std::string& literal);

    std::string salida_;
    std::vector<Nivel> niveles_;
    bool tras_clave_ = false;
};

} // namespace sokav
