#pragma once
// The line plot of a sweep as an SVG document, written without any toolkit: results
// against the varied input, with axes, ticks, axis titles with units and a legend.
// Every number in the document is written with "." whatever the locale.

#include <string>
#include <vector>

namespace sokav {

struct PuntoBarrido {
    double x = 0, y = 0;
};

struct SerieBarrido {
    std::string columna; // the control read (kept in the document as data-columna)
    std::string leyenda;
    // Runs of consecutive cases that gave a value; a case without one breaks the line.
    std::vector<std::vector<PuntoBarrido>> tramos;
};

struct DatosGraficoBarrido {
    std::string titulo;
    std::string ejeX; // title of the horizontal axis, with its unit
    std::string ejeY; // title of the vertical axis, with its unit(s)
    std::vector<SerieBarrido> series;
};

// About `aproximadas` round tick values (1, 2 or 5 times a power of ten apart) from at
// most `minimo` up to at least `maximo`; an empty or single-valued range is widened.
std::vector<double> MarcasEje(double minimo, double maximo, int aproximadas = 6);

std::string GraficoBarridoSvg(const DatosGraficoBarrido& datos);

} // namespace sokav
