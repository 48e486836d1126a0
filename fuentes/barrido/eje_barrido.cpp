#include "barrido/eje_barrido.h"

#include <charconv>
#include <cmath>

namespace sokav {

namespace {

double LeerNumero(std::string_view t, std::string_view todo, const char* que) {
    double x = 0;
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), x);
    if (t.empty() || ec != std::errc() || p != t.data() + t.size() || !std::isfinite(x))
        throw ErrorBarrido(std::string(que) + " no es un número en el barrido '" +
                           std::string(todo) + "'");
    return x;
}

} // namespace

EjeBarrido LeerEjeBarrido(std::string_view texto) {
    const std::string forma =
        "el barrido '" + std::string(texto) + "' debe tener la forma CONTROL=DESDE:HASTA:N";
    const size_t igual = texto.find('=');
    if (igual == std::string_view::npos || igual == 0)
        throw ErrorBarrido(forma);
    EjeBarrido e;
    e.control = std::string(texto.substr(0, igual));
    std::string_view resto = texto.substr(igual + 1);
    if (resto.starts_with("log:")) {
        e.logaritmico = true;
        resto.remove_prefix(4);
    }
    std::vector<std::string_view> partes;
    while (true) {
        const size_t p = resto.find(':');
        partes.push_back(resto.substr(0, p));
        if (p == std::string_view::npos)
            break;
        resto.remove_prefix(p + 1);
    }
    if (partes.size() != 3)
        throw ErrorBarrido(forma);
    e.desde = LeerNumero(partes[0], texto, "DESDE");
    e.hasta = LeerNumero(partes[1], texto, "HASTA");
    int n = 0;
    auto [p, ec] = std::from_chars(partes[2].data(), partes[2].data() + partes[2].size(), n);
    if (partes[2].empty() || ec != std::errc() || p != partes[2].data() + partes[2].size() ||
        n < 1 || n > MaximoCasos)
        throw ErrorBarrido("N debe ser un entero entre 1 y " + std::to_string(MaximoCasos) +
                           " en el barrido '" + std::string(texto) + "'");
    e.pasos = n;
    if (e.logaritmico && !(e.desde > 0 && e.hasta > 0))
        throw ErrorBarrido("un barrido log: necesita DESDE y HASTA mayores que cero: '" +
                           std::string(texto) + "'");
    return e;
}

std::vector<double> ValoresEje(const EjeBarrido& e) {
    std::vector<double> v;
    v.reserve(e.pasos);
    if (e.pasos == 1) {
        v.push_back(e.desde);
        return v;
    }
    const double n = e.pasos - 1;
    for (int i = 0; i < e.pasos; ++i) {
        const double t = i / n;
        if (i == e.pasos - 1)
            v.push_back(e.hasta);
        else if (e.logaritmico)
            v.push_back(e.desde * std::pow(e.hasta / e.desde, t));
        else
            v.push_back(e.desde + (e.hasta - e.desde) * t);
    }
    return v;
}

std::string TextoTecleado(double valor) {
    char buf[64];
    auto [fin, ec] = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::general, 15);
    if (ec != std::errc())
        return "0";
    return std::string(buf, fin);
}

} // namespace sokav
