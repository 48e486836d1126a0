#pragma once
// A profile (INI) file held in memory as its own bytes. Sections and keys are found
// without regard to case (Windows-1252 letters included); the first section of a name
// and the first key of a name within it are the ones that count. A write changes only
// the value of that key, or adds the key at the end of its section, or adds the
// section at the end; every other byte stays as it was.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sokav {

class Perfil {
  public:
    Perfil() = default;
    // bytes: the file's content in Windows-1252.
    explicit Perfil(std::string bytes);

    // The value of a key, converted to UTF-8, or nothing when the section or the key is
    // missing. Blanks around the value and one pair of enclosing quotes are dropped.
    std::optional<std::string> LeerTexto(std::string_view seccion, std::string_view clave) const;

    // Typed reads: the default when the key is missing or its value does not read as
    // the type. Reals: a decimal number with "." and an optional exponent, nothing else
    // on the line, representable as a double. Integers: decimal, or hexadecimal after
    // "0x" or "$", within 32 bits. Booleans: an integer, non-zero meaning true.
    double LeerReal(std::string_view seccion, std::string_view clave, double defecto) const;
    int LeerEntero(std::string_view seccion, std::string_view clave, int defecto) const;
    bool LeerBool(std::string_view seccion, std::string_view clave, bool defecto) const;

    // Writes take UTF-8 names and values. Line breaks in a value become blanks so a
    // value can never open a new line.
    void EscribirTexto(std::string_view seccion, std::string_view clave, std::string_view valor);
    void EscribirReal(std::string_view seccion, std::string_view clave, double valor);
    void EscribirEntero(std::string_view seccion, std::string_view clave, int valor);
    void EscribirBool(std::string_view seccion, std::string_view clave, bool valor);

    const std::string& Bytes() const { return bytes_; }

  private:
    struct Seccion {
        size_t inicio = 0;    // first byte after the header line
        size_t fin = 0;       // first byte of the next header, or the end of the file
        size_t insercion = 0; // where a new key goes: after its last non-blank line
    };
    struct Ubicacion {
        size_t inicio = 0, fin = 0; // the trimmed value
    };

    void Indexar() const;
    const Seccion* BuscarSeccion(std::string_view seccionCp) const;
    std::optional<Ubicacion> BuscarClave(const Seccion& s, std::string_view claveCp) const;
    std::string_view FinDeLinea() const;

    std::string bytes_;
    mutable bool indexado_ = false;
    mutable std::unordered_map<std::string, Seccion> secciones_;
};

// Reads a whole file. An absent or unreadable file, or a folder, reads as empty: a
// profile without sections.
Perfil AbrirPerfil(const std::string& ruta);

// Text and number helpers of the profile value encodings, shared with the tests.
std::optional<double> LeerRealPerfil(std::string_view texto);
std::optional<int> LeerEnteroPerfil(std::string_view texto);

} // namespace sokav
