#include "graphs/svg_seccion.h"

#include "graphs/xml_texto.h"

#include <cstdio>
#include <string>

namespace sokav {

namespace {

// Letters are set at this share of the line height, the usual ratio of a sans-serif face;
// the baseline falls at this share of the letter size below the top of the line.
constexpr double LetraPorLinea = 0.85;
constexpr double LineaBase = 0.93;

std::string Color(ColorRgb c) {
    char b[8];
    std::snprintf(b, sizeof b, "#%02x%02x%02x", c.r, c.g, c.b);
    return b;
}

std::string Numero(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.2f", v);
    std::string s = b;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.')
        s.pop_back();
    return s;
}

void Escribir(std::string& s, const Primitiva& p) {
    using C = Primitiva::Clase;
    const auto& q = p.puntos;
    switch (p.clase) {
    case C::Rectangulo:
        // The outline runs along the pixels inside the corner just outside it.
        s += "  <rect x=\"" + Numero(q[0].x + 0.5) + "\" y=\"" + Numero(q[0].y + 0.5) +
             "\" width=\"" + std::to_string(q[1].x - q[0].x - 1) + "\" height=\"" +
             std::to_string(q[1].y - q[0].y - 1) + "\" fill=\"#ffffff\" stroke=\"" +
             Color(p.color) + "\"/>\n";
        break;
    case C::Linea:
        s += "  <line x1=\"" + std::to_string(q[0].x) + "\" y1=\"" + std::to_string(q[0].y) +
             "\" x2=\"" + std::to_string(q[1].x) + "\" y2=\"" + std::to_string(q[1].y) +
             "\" stroke=\"" + Color(p.color) + "\"/>\n";
        break;
    case C::Poligonal: {
        s += "  <polyline points=\"";
        for (size_t i = 0; i < q.size(); ++i) {
            if (i)
                s += ' ';
            s += std::to_string(q[i].x) + "," + std::to_string(q[i].y);
        }
        s += "\" fill=\"none\" stroke=\"" + Color(p.color) + "\"/>\n";
        break;
    }
    case C::Texto: {
        const double letra = p.altoLetra * LetraPorLinea;
        s += "  <text x=\"" + std::to_string(q[0].x) + "\" y=\"" +
             Numero(q[0].y + letra * LineaBase) + "\" font-size=\"" + Numero(letra) + "\" fill=\"" +
             Color(p.color) + "\">" + EscaparXml(p.texto) + "</text>\n";
        break;
    }
    }
}

} // namespace

std::string SvgDeSeccion(const DibujoSeccion& dibujo, const std::string& titulo) {
    const std::string ancho = std::to_string(AnchoLienzoGrafico);
    const std::string alto = std::to_string(AltoLienzoGrafico);
    std::string s =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
        ancho + "\" height=\"" + alto + "\" viewBox=\"0 0 " + ancho + " " + alto +
        "\" font-family=\"Liberation Sans, Arial, Helvetica, Nimbus Sans, sans-serif\">\n";
    if (!titulo.empty())
        s += "  <title>" + EscaparXml(titulo) + "</title>\n";
    s += "  <rect x=\"0\" y=\"0\" width=\"" + ancho + "\" height=\"" + alto +
         "\" fill=\"#ffffff\"/>\n";
    if (!titulo.empty())
        Escribir(s, TituloGrafico(titulo));
    s += "  <g stroke-width=\"1\" shape-rendering=\"crispEdges\">\n";
    for (const Primitiva& p : dibujo.primitivas)
        Escribir(s, p);
    s += "  </g>\n</svg>\n";
    return s;
}

} // namespace sokav
