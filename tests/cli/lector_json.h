#pragma once
// A strict JSON reader for the tests: it refuses anything that is not JSON, so a
// snapshot that reads here is valid JSON.

#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace prueba {

struct Valor;
using Objeto = std::map<std::string, Valor>;
using Lista = std::vector<Valor>;

struct Valor {
    std::variant<std::nullptr_t, bool, double, std::string, std::shared_ptr<Lista>,
                 std::shared_ptr<Objeto>>
        v;
    std::string literal; // numbers: their text as written

    bool EsNumero() const { return std::holds_alternative<double>(v); }
    bool EsTexto() const { return std::holds_alternative<std::string>(v); }
    bool EsLogico() const { return std::holds_alternative<bool>(v); }
    double Num() const { return std::get<double>(v); }
    bool Log() const { return std::get<bool>(v); }
    const std::string& Txt() const { return std::get<std::string>(v); }
    const Lista& Lis() const { return *std::get<std::shared_ptr<Lista>>(v); }
    const Objeto& Obj() const { return *std::get<std::shared_ptr<Objeto>>(v); }
    const Valor& operator[](const std::string& k) const {
        auto it = Obj().find(k);
        if (it == Obj().end())
            throw std::out_of_range("sin clave " + k);
        return it->second;
    }
    const Valor& operator[](size_t i) const { return Lis().at(i); }
};

class Lector {
  public:
    explicit Lector(const std::string& s) : s_(s) {}
    Valor Leer() {
        Valor v = LeerValor();
        Blancos();
        if (p_ != s_.size())
            Error("texto después del valor");
        return v;
    }

  private:
    [[noreturn]] void Error(const std::string& que) {
        throw std::runtime_error("JSON no válido en " + std::to_string(p_) + ": " + que);
    }
    void Blancos() {
        while (p_ < s_.size() &&
               (s_[p_] == ' ' || s_[p_] == '\n' || s_[p_] == '\r' || s_[p_] == '\t'))
            ++p_;
    }
    bool Toma(char c) {
        Blancos();
        if (p_ < s_.size() && s_[p_] == c) {
            ++p_;
            return true;
        }
        return false;
    }
    void Espera(char c) {
        if (!Toma(c))
            Error(std::string("se esperaba ") + c);
    }
    Valor LeerValor() {
        Blancos();
        if (p_ >= s_.size())
            Error("fin inesperado");
        const char c = s_[p_];
        Valor r;
        if (c == '{') {
            ++p_;
            auto o = std::make_shared<Objeto>();
            if (!Toma('}')) {
                do {
                    Blancos();
                    std::string k = LeerTexto();
                    Espera(':');
                    if (!o->emplace(k, LeerValor()).second)
                        Error("clave repetida " + k);
                } while (Toma(','));
                Espera('}');
            }
            r.v = o;
        } else if (c == '[') {
            ++p_;
            auto l = std::make_shared<Lista>();
            if (!Toma(']')) {
                do
                    l->push_back(LeerValor());
                while (Toma(','));
                Espera(']');
            }
            r.v = l;
        } else if (c == '"') {
            r.v = LeerTexto();
        } else if (s_.compare(p_, 4, "true") == 0) {
            p_ += 4, r.v = true;
        } else if (s_.compare(p_, 5, "false") == 0) {
            p_ += 5, r.v = false;
        } else if (s_.compare(p_, 4, "null") == 0) {
            p_ += 4, r.v = nullptr;
        } else {
            r.literal = LeerNumero();
            r.v = std::strtod(r.literal.c_str(), nullptr);
        }
        return r;
    }
    std::string LeerNumero() {
        const size_t a = p_;
        auto digitos = [&] {
            const size_t d = p_;
            while (p_ < s_.size() && s_[p_] >= '0' && s_[p_] <= '9')
                ++p_;
            if (p_ == d)
                Error("se esperaba un dígito");
        };
        if (s_[p_] == '-')
            ++p_;
        if (p_ < s_.size() && s_[p_] == '0')
            ++p_;
        else
            digitos();
        if (p_ < s_.size() && s_[p_] == '.')
            ++p_, digitos();
        if (p_ < s_.size() && (s_[p_] == 'e' || s_[p_] == 'E')) {
            ++p_;
            if (p_ < s_.size() && (s_[p_] == '+' || s_[p_] == '-'))
                ++p_;
            digitos();
        }
        return s_.substr(a, p_ - a);
    }
    std::string LeerTexto() {
        if (p_ >= s_.size() || s_[p_] != '"')
            Error("se esperaba un texto");
        ++p_;
        std::string r;
        while (true) {
            if (p_ >= s_.size())
                Error("texto sin cerrar");
            const auto c = static_cast<unsigned char>(s_[p_++]);
            if (c == '"')
                return r;
            if (c < 0x20)
                Error("carácter de control sin escapar");
            if (c != '\\') {
                r += static_cast<char>(c);
                continue;
            }
            if (p_ >= s_.size())
                Error("escape cortado");
            const char e = s_[p_++];
            switch (e) {
            case '"':
                r += '"';
                break;
            case '\\':
                r += '\\';
                break;
            case '/':
                r += '/';
                break;
            case 'b':
                r += '\b';
                break;
            case 'f':
                r += '\f';
                break;
            case 'n':
                r += '\n';
                break;
            case 'r':
                r += '\r';
                break;
            case 't':
                r += '\t';
                break;
            case 'u': {
                if (p_ + 4 > s_.size())
                    Error("escape \\u cortado");
                const unsigned cp =
                    static_cast<unsigned>(std::stoul(s_.substr(p_, 4), nullptr, 16));
                p_ += 4;
                if (cp >= 0x80)
                    Error("los tests solo esperan \\u de control");
                r += static_cast<char>(cp);
                break;
            }
            default:
                Error("escape desconocido");
            }
        }
    }

    const std::string& s_;
    size_t p_ = 0;
};

inline Valor LeerJson(const std::string& s) {
    return Lector(s).Leer();
}

} // namespace prueba
