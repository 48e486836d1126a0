#include "cli/json.h"

#include "units/cp1252.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace sokav {

std::string NumeroJson(double x) {
    if (std::isnan(x))
        return "\"NaN\"";
    if (std::isinf(x))
        return x > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    char buf[64];
    auto [fin, ec] = std::to_chars(buf, buf + sizeof buf, x);
    if (ec != std::errc())
        return "0";
    return std::string(buf, fin);
}

std::string TextoJson(std::string_view s) {
    std::string r = "\"";
    size_t i = 0;
    const size_t n = s.size();
    while (i < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            switch (c) {
            case '"':
                r += "\\\"";
                break;
            case '\\':
                r += "\\\\";
                break;
            case '\n':
                r += "\\n";
                break;
            case '\r':
                r += "\\r";
                break;
            case '\t':
                r += "\\t";
                break;
            case '\b':
                r += "\\b";
                break;
            case '\f':
                r += "\\f";
                break;
            default:
                if (c < 0x20 || c == 0x7F) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    r += buf;
                } else {
                    r += static_cast<char>(c);
                }
            }
            ++i;
            continue;
        }
        // Copy a well-formed UTF-8 sequence as it is; anything else is U+FFFD.
        char32_t cp = 0;
        const int largo = SecuenciaUtf8(s, i, cp);
        if (largo > 0) {
            r.append(s.substr(i, largo));
            i += largo;
        } else {
            r += "\xEF\xBF\xBD";
            ++i;
        }
    }
    r += '"';
    return r;
}

void EscritorJson::Sangria() {
    salida_ += '\n';
    salida_.append(niveles_.size() * 2, ' ');
}

void EscritorJson::AntesDeValor(bool compuesto) {
    if (tras_clave_) {
        tras_clave_ = false;
        return;
    }
    if (niveles_.empty())
        return;
    Nivel& n = niveles_.back();
    if (!n.vacio)
        salida_ += n.enLinea ? ", " : ",";
    if (n.enLinea && compuesto) {
        // A nested object or list ends the one-line form of this array.
        n.enLinea = false;
    }
    if (!n.enLinea)
        Sangria();
    n.vacio = false;
}

void EscritorJson::AbrirObjeto() {
    AntesDeValor(true);
    salida_ += '{';
    niveles_.push_back({true});
}

void EscritorJson::CerrarObjeto() {
    const bool vacio = niveles_.back().vacio;
    niveles_.pop_back();
    if (!vacio)
        Sangria();
    salida_ += '}';
}

void EscritorJson::AbrirLista() {
    AntesDeValor(true);
    salida_ += '[';
    niveles_.push_back({false, true, true});
}

void EscritorJson::CerrarLista() {
    const Nivel n = niveles_.back();
    niveles_.pop_back();
    if (!n.vacio && !n.enLinea)
        Sangria();
    salida_ += ']';
}

void EscritorJson::Clave(std::string_view nombre) {
    AntesDeValor(false);
    salida_ += TextoJson(nombre);
    salida_ += ": ";
    tras_clave_ = true;
}

void EscritorJson::Escalar(const std::string& literal) {
    AntesDeValor(false);
    salida_ += literal;
}

void EscritorJson::Numero(double x) {
    Escalar(NumeroJson(x));
}
void EscritorJson::Entero(long long x) {
    Escalar(std::to_string(x));
}
void EscritorJson::Logico(bool b) {
    Escalar(b ? "true" : "false");
}
void EscritorJson::Texto(std::string_view s) {
    Escalar(TextoJson(s));
}
void EscritorJson::Nulo() {
    Escalar("null");
}

} // namespace sokav
