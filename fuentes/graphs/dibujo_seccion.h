#pragma once
// The cross-section picture of the graph window as a list of primitives in pixels of the
// window's 442 × 297 client area (origin top left, y downwards). Every position, colour and
// text is decided here; the window's painter and the SVG writer only copy them out.

#include "engine/estado_motor.h"
#include "graphs/listas_graficos.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace sokav {

inline constexpr int AnchoLienzoGrafico = 442;
inline constexpr int AltoLienzoGrafico = 297;

// A point of the section in metres: x across the valley from the outer edge of the flood
// plain, y upwards from the unscoured channel bed.
struct PuntoMetros {
    long double x = 0, y = 0;
    bool operator==(const PuntoMetros&) const = default;
};

// P1 to P6: top of the flood-plain edge, flood-plain level, the bank, the channel bed
// under the bank, the bed at the far side, top of the far side.
using Poligonal = std::array<PuntoMetros, 6>;

struct SeccionGrafico {
    Poligonal original;   // before scour
    Poligonal erosionada; // after the selected method's value
};

// The two polylines for a graph kind and value D (metres, or metres of bank retreat for the
// lateral kind) over the channel and flood-plain widths and design-flow depths.
SeccionGrafico ConstruirSeccion(TipoGrafico tipo, long double D, double Bm, double Bp, double Ym,
                                double Yp);

struct PuntoPixel {
    int x = 0, y = 0;
    bool operator==(const PuntoPixel&) const = default;
};

struct ColorRgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const ColorRgb&) const = default;
};
inline constexpr ColorRgb Negro{0, 0, 0};
inline constexpr ColorRgb Rojo{255, 0, 0};
inline constexpr ColorRgb Verde{0, 128, 0};

struct Primitiva {
    enum class Clase {
        Rectangulo, // outlined in black and filled white; puntos: top-left and the
                    // bottom-right corner just outside it
        Linea,      // puntos: both ends
        Poligonal,  // puntos: every vertex in order
        Texto,      // puntos: top-left corner of the text
    };
    Clase clase = Clase::Linea;
    std::vector<PuntoPixel> puntos;
    ColorRgb color = Negro;
    std::string texto; // UTF-8
    int altoLetra = 0; // height of the text's line in pixels
    bool operator==(const Primitiva&) const = default;
};

// The scales of a drawing: ranges of x over both polylines and of y over the eroded one,
// each span replaced by 1 when it is 0.
struct EscalaGrafico {
    long double xmin = 0, xmax = 0, ymin = 0, ymax = 0, xspan = 1, yspan = 1;
};

struct DibujoSeccion {
    TipoGrafico tipo = TipoGrafico::Generalizada;
    long double valor = 0;
    SeccionGrafico seccion;
    EscalaGrafico escala;
    std::vector<Primitiva> primitivas; // in drawing order
};

// The whole picture: frame and plot area, ticks and labels, axis captions, zero lines, the
// eroded polyline in green then the original in red over it, heading and legend.
DibujoSeccion DibujarSeccion(TipoGrafico tipo, long double D, double Bm, double Bp, double Ym,
                             double Yp);
// The same over the engine state as it stands (Bm, Bp, Ym, Yp).
DibujoSeccion DibujarSeccion(TipoGrafico tipo, long double D, const EstadoMotor& e);

// A scale label: two decimals right-aligned in six characters, cut to six, leading blanks
// removed (12.5 -> "12.50", 1234.567 -> "1234.5").
std::string TextoEtiquetaGrafico(long double valor);

// Nearest whole pixel, halves to the even neighbour; numbers off the picture by far are held
// at ±30000 (and one that is not a number at 0) so that the writers always get a pixel.
int RedondearPixel(long double v);

// The window's title as drawn with a picture that leaves the window (copied or saved): at
// the title label's place, in its letter height.
Primitiva TituloGrafico(const std::string& titulo);

} // namespace sokav
