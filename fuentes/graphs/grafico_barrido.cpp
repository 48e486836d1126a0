#include "graphs/grafico_barrido.h"

#include "graphs/xml_texto.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace sokav {

namespace {

constexpr double Ancho = 920, Izquierda = 90, Derecha = 890, Arriba = 50, Abajo = 430;
constexpr double AltoLinea = 18;

const char* const Colores[] = {"#1f77b4", "#d62728", "#2ca02c", "#ff7f0e", "#9467bd",
                               "#8c564b", "#e377c2", "#17becf", "#7f7f7f", "#bcbd22"};
const char* const Trazos[] = {"", "6,3", "2,3", "8,3,2,3"};

std::string Fijo(double x) {
    char buf[64];
    auto [fin, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, 2);
    std::string s = ec == std::errc() ? std::string(buf, fin) : "0";
    return s == "-0.00" ? "0.00" : s;
}

// A tick label: up to 6 significant digits, "." as separator, no "-0".
std::string Marca(double x, double paso) {
    if (std::fabs(x) < paso * 1e-9)
        x = 0;
    char buf[64];
    auto [fin, ec] = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 6);
    return ec == std::errc() ? std::string(buf, fin) : "0";
}

struct Escala {
    double min, max, desde, hasta; // data range [min, max] onto pixels [desde, hasta]
    double operator()(double v) const { return desde + (v - min) / (max - min) * (hasta - desde); }
};

} // namespace

std::vector<double> MarcasEje(double minimo, double maximo, int aproximadas) {
    if (!std::isfinite(minimo) || !std::isfinite(maximo))
        return {0, 1};
    if (maximo < minimo)
        std::swap(minimo, maximo);
    if (maximo == minimo) {
        const double d = minimo == 0 ? 1 : std::fabs(minimo) * 0.1;
        minimo -= d;
        maximo += d;
    }
    const double bruto = (maximo - minimo) / std::max(1, aproximadas);
    const double potencia = std::pow(10.0, std::floor(std::log10(bruto)));
    double paso = potencia;
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * potencia >= bruto) {
            paso = m * potencia;
            break;
        }
    const double primero = std::floor(minimo / paso + 1e-9) * paso;
    std::vector<double> r;
    for (int i = 0;; ++i) {
        const double v = primero + i * paso;
        r.push_back(std::fabs(v) < paso * 1e-9 ? 0 : v);
        if (v >= maximo - paso * 1e-9 || i > 1000)
            break;
    }
    if (r.size() < 2)
        r.push_back(r.back() + paso);
    return r;
}

std::string GraficoBarridoSvg(const DatosGraficoBarrido& d) {
    double xmin = std::numeric_limits<double>::infinity(), xmax = -xmin;
    double ymin = xmin, ymax = -xmin;
    for (const SerieBarrido& s : d.series)
        for (const auto& t : s.tramos)
            for (const PuntoBarrido& p : t) {
                xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
                ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
            }
    if (!std::isfinite(xmin))
        xmin = 0, xmax = 1, ymin = 0, ymax = 1;
    // Depths start at the bed: the vertical axis takes in zero when the results are all
    // of one sign, so that their sizes compare at a glance.
    if (ymin > 0)
        ymin = 0;
    if (ymax < 0)
        ymax = 0;
    const std::vector<double> mx = MarcasEje(xmin, xmax);
    const std::vector<double> my = MarcasEje(ymin, ymax);
    const Escala ex{mx.front(), mx.back(), Izquierda, Derecha};
    const Escala ey{my.front(), my.back(), Abajo, Arriba};
    const double pasoX = mx[1] - mx[0], pasoY = my[1] - my[0];

    const double alto = Abajo + 70 + AltoLinea * static_cast<double>(d.series.size()) + 10;
    std::string o;
    o += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    o += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Fijo(Ancho) + "\" height=\"" +
         Fijo(alto) + "\" viewBox=\"0 0 " + Fijo(Ancho) + " " + Fijo(alto) +
         "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    o += "<rect x=\"0\" y=\"0\" width=\"" + Fijo(Ancho) + "\" height=\"" + Fijo(alto) +
         "\" fill=\"white\"/>\n";
    o += "<text x=\"" + Fijo((Izquierda + Derecha) / 2) +
         "\" y=\"25\" text-anchor=\"middle\" font-size=\"15\" font-weight=\"bold\">" +
         EscaparXml(d.titulo) + "</text>\n";

    // Grid and ticks
    o += "<g class=\"marcas-x\" stroke=\"#dddddd\">\n";
    for (double v : mx)
        o += "<line x1=\"" + Fijo(ex(v)) + "\" y1=\"" + Fijo(Arriba) + "\" x2=\"" + Fijo(ex(v)) +
             "\" y2=\"" + Fijo(Abajo + 5) + "\"/>\n";
    o += "</g>\n<g class=\"marcas-y\" stroke=\"#dddddd\">\n";
    for (double v : my)
        o += "<line x1=\"" + Fijo(Izquierda - 5) + "\" y1=\"" + Fijo(ey(v)) + "\" x2=\"" +
             Fijo(Derecha) + "\" y2=\"" + Fijo(ey(v)) + "\"/>\n";
    o += "</g>\n<g class=\"etiquetas-x\" text-anchor=\"middle\">\n";
    for (double v : mx)
        o += "<text x=\"" + Fijo(ex(v)) + "\" y=\"" + Fijo(Abajo + 20) + "\">" + Marca(v, pasoX) +
             "</text>\n";
    o += "</g>\n<g class=\"etiquetas-y\" text-anchor=\"end\">\n";
    for (double v : my)
        o += "<text x=\"" + Fijo(Izquierda - 8) + "\" y=\"" + Fijo(ey(v) + 4) + "\">" +
             Marca(v, pasoY) + "</text>\n";
    o += "</g>\n";
    // Axes
    o += "<rect class=\"area\" x=\"" + Fijo(Izquierda) + "\" y=\"" + Fijo(Arriba) + "\" width=\"" +
         Fijo(Derecha - Izquierda) + "\" height=\"" + Fijo(Abajo - Arriba) +
         "\" fill=\"none\" stroke=\"black\"/>\n";
    o += "<text class=\"titulo-x\" x=\"" + Fijo((Izquierda + Derecha) / 2) + "\" y=\"" +
         Fijo(Abajo + 42) + "\" text-anchor=\"middle\">" + EscaparXml(d.ejeX) + "</text>\n";
    o += "<text class=\"titulo-y\" x=\"20\" y=\"" + Fijo((Arriba + Abajo) / 2) +
         "\" text-anchor=\"middle\" transform=\"rotate(-90 20 " + Fijo((Arriba + Abajo) / 2) +
         ")\">" + EscaparXml(d.ejeY) + "</text>\n";

    // Series, then the legend
    for (size_t i = 0; i < d.series.size(); ++i) {
        const SerieBarrido& s = d.series[i];
        const std::string color = Colores[i % std::size(Colores)];
        const std::string trazo = Trazos[(i / std::size(Colores)) % std::size(Trazos)];
        for (const auto& t : s.tramos) {
            std::string puntos;
            for (const PuntoBarrido& p : t) {
                if (!puntos.empty())
                    puntos += ' ';
                puntos += Fijo(ex(p.x)) + "," + Fijo(ey(p.y));
            }
            o += "<polyline class=\"serie\" data-columna=\"" + EscaparXml(s.columna) +
                 "\" fill=\"none\" stroke=\"" + color + "\" stroke-width=\"1.8\"" +
                 (trazo.empty() ? std::string() : " stroke-dasharray=\"" + trazo + "\"") +
                 " points=\"" + puntos + "\"/>\n";
            if (t.size() == 1)
                o += "<circle cx=\"" + Fijo(ex(t[0].x)) + "\" cy=\"" + Fijo(ey(t[0].y)) +
                     "\" r=\"3\" fill=\"" + color + "\"/>\n";
        }
    }
    o += "<g class=\"leyenda\">\n";
    for (size_t i = 0; i < d.series.size(); ++i) {
        const std::string color = Colores[i % std::size(Colores)];
        const std::string trazo = Trazos[(i / std::size(Colores)) % std::size(Trazos)];
        const double y = Abajo + 70 + AltoLinea * static_cast<double>(i);
        o += "<line x1=\"" + Fijo(Izquierda) + "\" y1=\"" + Fijo(y - 4) + "\" x2=\"" +
             Fijo(Izquierda + 30) + "\" y2=\"" + Fijo(y - 4) + "\" stroke=\"" + color +
             "\" stroke-width=\"1.8\"" +
             (trazo.empty() ? std::string() : " stroke-dasharray=\"" + trazo + "\"") + "/>\n";
        o += "<text x=\"" + Fijo(Izquierda + 38) + "\" y=\"" + Fijo(y) + "\">" +
             EscaparXml(d.series[i].leyenda) + "</text>\n";
    }
    o += "</g>\n</svg>\n";
    return o;
}

} // namespace sokav
