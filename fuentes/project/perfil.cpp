#include "project/perfil.h"

#include "units/cp1252.h"
#include "units/entero_texto.h"
#include "units/formatos.h"

#include <charconv>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>

namespace sokav {

namespace {

bool EsBlanco(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// [a, b) without the blanks at both ends.
void Recortar(std::string_view s, size_t& a, size_t& b) {
    while (a < b && EsBlanco(s[a]))
        ++a;
    while (b > a && EsBlanco(s[b - 1]))
        --b;
}

std::string Plegar(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        c = static_cast<char>(MinusculaCp1252(static_cast<unsigned char>(c)));
    return r;
}

bool IgualesSinCaso(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (MinusculaCp1252(static_cast<unsigned char>(a[i])) !=
            MinusculaCp1252(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// One line of the file: [inicio, fin) is its text without the line break, siguiente
// the first byte of the next line.
struct Linea {
    size_t inicio, fin, siguiente;
};

Linea LineaEn(const std::string& s, size_t pos) {
    const void* nl = std::memchr(s.data() + pos, '\n', s.size() - pos);
    if (!nl)
        return {pos, s.size(), s.size()};
    const size_t p = static_cast<const char*>(nl) - s.data();
    size_t fin = p;
    if (fin > pos && s[fin - 1] == '\r')
        --fin;
    return {pos, fin, p + 1};
}

// A header is a line whose first non-blank character is "[" and which holds a "]";
// the name lies between the "[" and the last "]".
bool EsCabecera(const std::string& s, size_t a, size_t b, size_t& nombreA, size_t& nombreB) {
    if (a >= b || s[a] != '[')
        return false;
    size_t cierre = b;
    while (cierre > a + 1 && s[cierre - 1] != ']')
        --cierre;
    if (cierre <= a + 1)
        return false;
    nombreA = a + 1;
    nombreB = cierre - 1;
    Recortar(s, nombreA, nombreB);
    return true;
}

std::string_view SinBlancos(std::string_view t) {
    size_t a = 0, b = t.size();
    Recortar(t, a, b);
    return t.substr(a, b - a);
}

std::string SinSaltos(std::string v) {
    for (char& c : v)
        if (c == '\r' || c == '\n')
            c = ' ';
    return v;
}

} // namespace

Perfil::Perfil(std::string bytes) : bytes_(std::move(bytes)) {}

void Perfil::Indexar() const {
    if (indexado_)
        return;
    secciones_.clear();
    Seccion* actual = nullptr;
    size_t pos = 0;
    const size_t n = bytes_.size();
    while (pos < n) {
        const Linea l = LineaEn(bytes_, pos);
        size_t a = l.inicio, b = l.fin, na = 0, nb = 0;
        Recortar(bytes_, a, b);
        if (EsCabecera(bytes_, a, b, na, nb)) {
            if (actual)
                actual->fin = l.inicio;
            auto [it, nueva] =
                secciones_.try_emplace(Plegar(std::string_view(bytes_).substr(na, nb - na)));
            // A repeated section name adds nothing: the first one is the section.
            actual = nueva ? &it->second : nullptr;
            if (actual) {
                actual->inicio = l.siguiente;
                actual->fin = n;
                actual->insercion = l.siguiente;
                if (l.siguiente == n && l.fin == n)
                    actual->insercion = n;
            }
        } else if (actual && a < b) {
            actual->insercion = l.siguiente;
        }
        pos = l.siguiente;
    }
    indexado_ = true;
}

const Perfil::Seccion* Perfil::BuscarSeccion(std::string_view seccionCp) const {
    Indexar();
    auto it = secciones_.find(Plegar(seccionCp));
    return it == secciones_.end() ? nullptr : &it->second;
}

std::optional<Perfil::Ubicacion> Perfil::BuscarClave(const Seccion& s,
                                                     std::string_view claveCp) const {
    size_t pos = s.inicio;
    while (pos < s.fin) {
        const Linea l = LineaEn(bytes_, pos);
        const void* igual = std::memchr(bytes_.data() + l.inicio, '=', l.fin - l.inicio);
        if (igual) {
            const size_t p = static_cast<const char*>(igual) - bytes_.data();
            size_t ka = l.inicio, kb = p;
            Recortar(bytes_, ka, kb);
            if (ka < kb && IgualesSinCaso(std::string_view(bytes_).substr(ka, kb - ka), claveCp)) {
                size_t va = p + 1, vb = l.fin;
                Recortar(bytes_, va, vb);
                return Ubicacion{va, vb};
            }
        }
        pos = l.siguiente;
    }
    return std::nullopt;
}

std::string_view Perfil::FinDeLinea() const {
    const size_t p = bytes_.find('\n');
    if (p == std::string::npos || (p > 0 && bytes_[p - 1] == '\r'))
        return "\r\n";
    return "\n";
}

std::optional<std::string> Perfil::LeerTexto(std::string_view seccion,
                                             std::string_view clave) const {
    const Seccion* s = BuscarSeccion(Utf8ACp1252(seccion));
    if (!s)
        return std::nullopt;
    auto u = BuscarClave(*s, Utf8ACp1252(clave));
    if (!u)
        return std::nullopt;
    std::string_view v = std::string_view(bytes_).substr(u->inicio, u->fin - u->inicio);
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    return Cp1252AUtf8(v);
}

double Perfil::LeerReal(std::string_view seccion, std::string_view clave, double defecto) const {
    auto t = LeerTexto(seccion, clave);
    if (!t)
        return defecto;
    return LeerRealPerfil(*t).value_or(defecto);
}

int Perfil::LeerEntero(std::string_view seccion, std::string_view clave, int defecto) const {
    auto t = LeerTexto(seccion, clave);
    if (!t)
        return defecto;
    return LeerEnteroPerfil(*t).value_or(defecto);
}

bool Perfil::LeerBool(std::string_view seccion, std::string_view clave, bool defecto) const {
    return LeerEntero(seccion, clave, defecto ? 1 : 0) != 0;
}

void Perfil::EscribirTexto(std::string_view seccion, std::string_view clave,
                           std::string_view valor) {
    const std::string seccionCp = SinSaltos(Utf8ACp1252(seccion));
    const std::string claveCp = SinSaltos(Utf8ACp1252(clave));
    const std::string valorCp = SinSaltos(Utf8ACp1252(valor));
    const std::string fin(FinDeLinea());
    const Seccion* s = BuscarSeccion(seccionCp);
    if (s) {
        if (auto u = BuscarClave(*s, claveCp)) {
            bytes_.replace(u->inicio, u->fin - u->inicio, valorCp);
        } else {
            std::string linea;
            if (s->insercion > 0 && bytes_[s->insercion - 1] != '\n')
                linea += fin;
            linea += claveCp + "=" + valorCp + fin;
            bytes_.insert(s->insercion, linea);
        }
    } else {
        std::string bloque;
        if (!bytes_.empty() && bytes_.back() != '\n')
            bloque += fin;
        bloque += "[" + seccionCp + "]" + fin + claveCp + "=" + valorCp + fin;
        bytes_ += bloque;
    }
    indexado_ = false;
}

void Perfil::EscribirReal(std::string_view seccion, std::string_view clave, double valor) {
    EscribirTexto(seccion, clave, FormatoGeneral(valor));
}

void Perfil::EscribirEntero(std::string_view seccion, std::string_view clave, int valor) {
    EscribirTexto(seccion, clave, std::to_string(valor));
}

void Perfil::EscribirBool(std::string_view seccion, std::string_view clave, bool valor) {
    EscribirTexto(seccion, clave, valor ? "1" : "0");
}

Perfil AbrirPerfil(const std::string& ruta) {
    std::error_code ec;
    // Only regular files: a device or a pipe could block or never end.
    if (ruta.empty() || !std::filesystem::is_regular_file(ruta, ec))
        return Perfil();
    try {
        std::ifstream f(ruta, std::ios::binary);
        if (!f)
            return Perfil();
        std::string bytes;
        const auto tam = std::filesystem::file_size(ruta, ec);
        if (!ec)
            bytes.reserve(static_cast<size_t>(tam));
        char bloque[65536];
        while (f.read(bloque, sizeof bloque) || f.gcount() > 0)
            bytes.append(bloque, static_cast<size_t>(f.gcount()));
        return Perfil(std::move(bytes));
    } catch (const std::bad_alloc&) {
        return Perfil();
    } catch (const std::length_error&) {
        return Perfil();
    }
}

std::optional<double> LeerRealPerfil(std::string_view t) {
    t = SinBlancos(t);
    // The grammar is checked here: the converter alone would also take "inf" and "nan".
    if (!EsNumeroDecimal(t))
        return std::nullopt;
    std::string_view cuerpo = t[0] == '+' ? t.substr(1) : t;
    double v = 0;
    auto [p, ec] = std::from_chars(cuerpo.data(), cuerpo.data() + cuerpo.size(), v);
    if (ec != std::errc() || p != cuerpo.data() + cuerpo.size())
        return std::nullopt;
    return v;
}

std::optional<int> LeerEnteroPerfil(std::string_view t) {
    return EnteroDeTexto(SinBlancos(t), true);
}

} // namespace sokav
