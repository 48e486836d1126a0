#include "graphs/dibujo_seccion.h"

#include "units/formatos.h"

#include <algorithm>
#include <cmath>

namespace sokav {

namespace {

// The plot area and the steps of the scales.
constexpr int Izquierda = 50, Derecha = 400, Arriba = 60, Abajo = 220;
constexpr int AnchoTrazado = Derecha - Izquierda; // 350
constexpr int AltoTrazado = Abajo - Arriba;       // 160
constexpr int PasoX = 70, PasoY = 40;
constexpr int LargoMarca = 8;
constexpr int AltoEtiqueta = 8, AltoLeyenda = 12, AltoEncabezado = 15, AltoTitulo = 16;

Primitiva Rectangulo(int x1, int y1, int x2, int y2) {
    return {Primitiva::Clase::Rectangulo, {{x1, y1}, {x2, y2}}, Negro, {}, 0};
}

Primitiva Linea(int x1, int y1, int x2, int y2, ColorRgb color = Negro) {
    return {Primitiva::Clase::Linea, {{x1, y1}, {x2, y2}}, color, {}, 0};
}

Primitiva Texto(int x, int y, std::string texto, int alto) {
    return {Primitiva::Clase::Texto, {{x, y}}, Negro, std::move(texto), alto};
}

EscalaGrafico Escala(const SeccionGrafico& s) {
    EscalaGrafico e;
    e.xmin = e.xmax = s.original[0].x;
    for (const Poligonal* p : {&s.original, &s.erosionada})
        for (const PuntoMetros& q : *p) {
            e.xmin = std::min(e.xmin, q.x);
            e.xmax = std::max(e.xmax, q.x);
        }
    // The original bed may fall outside: the height scale follows the eroded section.
    e.ymin = e.ymax = s.erosionada[0].y;
    for (const PuntoMetros& q : s.erosionada) {
        e.ymin = std::min(e.ymin, q.y);
        e.ymax = std::max(e.ymax, q.y);
    }
    e.xspan = e.xmax - e.xmin;
    e.yspan = e.ymax - e.ymin;
    if (e.xspan == 0)
        e.xspan = 1;
    if (e.yspan == 0)
        e.yspan = 1;
    return e;
}

int Columna(const EscalaGrafico& e, long double x) {
    return Izquierda + RedondearPixel(AnchoTrazado * (x - e.xmin) / e.xspan);
}

int Fila(const EscalaGrafico& e, long double y) {
    return Abajo - RedondearPixel(AltoTrazado * (y - e.ymin) / e.yspan);
}

Primitiva Trazo(const EscalaGrafico& e, const Poligonal& p, ColorRgb color) {
    Primitiva t{Primitiva::Clase::Poligonal, {}, color, {}, 0};
    for (const PuntoMetros& q : p)
        t.puntos.push_back({Columna(e, q.x), Fila(e, q.y)});
    return t;
}

} // namespace

int RedondearPixel(long double v) {
    if (std::isnan(v))
        return 0;
    constexpr long double Limite = 30000;
    v = std::clamp(v, -Limite, Limite);
    // The process keeps the default rounding mode, which sends halves to the even neighbour.
    return static_cast<int>(std::nearbyint(v));
}

std::string TextoEtiquetaGrafico(long double valor) {
    std::string t = FormatoFijo(valor, 2);
    if (t.size() < 6)
        t.insert(0, 6 - t.size(), ' ');
    t.resize(6);
    t.erase(0, t.find_first_not_of(' '));
    return t;
}

SeccionGrafico ConstruirSeccion(TipoGrafico tipo, long double D, double Bm, double Bp, double Ym,
                                double Yp) {
    const long double bm = Bm, bp = Bp, ym = Ym, yp = Yp;
    SeccionGrafico s;
    s.original = {{{0, ym}, {0, yp}, {bp, yp}, {bp, 0}, {bp + bm, 0}, {bp + bm, ym}}};
    if (EsDesplazamientoLateral(tipo))
        s.erosionada = {{{0, ym}, {0, yp}, {bp - D, yp}, {bp - D, 0}, {bp + bm, 0}, {bp + bm, ym}}};
    else
        s.erosionada = {{{0, ym}, {0, yp}, {bp, yp}, {bp, -D}, {bp + bm, -D}, {bp + bm, ym}}};
    return s;
}

DibujoSeccion DibujarSeccion(TipoGrafico tipo, long double D, double Bm, double Bp, double Ym,
                             double Yp) {
    DibujoSeccion d;
    d.tipo = tipo;
    d.valor = D;
    d.seccion = ConstruirSeccion(tipo, D, Bm, Bp, Ym, Yp);
    const EscalaGrafico e = d.escala = Escala(d.seccion);
    auto& p = d.primitivas;

    p.push_back(Rectangulo(10, 45, 430, 290));
    p.push_back(Rectangulo(Izquierda, Arriba, Derecha, Abajo));

    for (int i = 0; i <= 5; ++i) {
        const int x = Izquierda + PasoX * i;
        if (i >= 1 && i <= 4) {
            p.push_back(Linea(x, Abajo, x, Abajo - LargoMarca));
            p.push_back(Linea(x, Arriba, x, Arriba + LargoMarca));
        }
        p.push_back(
            Texto(x - 8, 222, TextoEtiquetaGrafico(e.xmin + i * e.xspan / 5), AltoEtiqueta));
    }
    for (int j = 0; j <= 4; ++j) {
        const int y = Abajo - PasoY * j;
        if (j >= 1 && j <= 3) {
            p.push_back(Linea(Izquierda, y, Izquierda + LargoMarca, y));
            p.push_back(Linea(Derecha, y, Derecha - LargoMarca, y));
        }
        p.push_back(Texto(20, y - 8, TextoEtiquetaGrafico(e.ymin + j * e.yspan / 4), AltoEtiqueta));
    }

    p.push_back(Texto(175, 237, "Distancia Lateral (m)", AltoLeyenda));
    p.push_back(Texto(20, 68, "Z  (m)", AltoLeyenda));

    if (e.ymin * e.ymax < 0) {
        const int y = Fila(e, 0);
        p.push_back(Linea(Izquierda, y, Derecha, y));
    }
    if (e.xmin * e.xmax < 0) {
        const int x = Columna(e, 0);
        p.push_back(Linea(x, Arriba, x, Abajo));
        p.push_back(Texto(x - 8, 48, TextoEtiquetaGrafico(0), AltoEtiqueta));
    }

    p.push_back(Trazo(e, d.seccion.erosionada, Verde));
    p.push_back(Trazo(e, d.seccion.original, Rojo));

    p.push_back(Texto(25, 250, EncabezadoGrafico(tipo), AltoEncabezado));

    p.push_back(Texto(315, 250, "Sección Original", AltoLeyenda));
    p.push_back(Linea(280, 255, 310, 255, Rojo));
    p.push_back(Texto(315, 270, "Magnitud de la Erosión", AltoLeyenda));
    p.push_back(Linea(280, 275, 310, 275, Verde));
    return d;
}

DibujoSeccion DibujarSeccion(TipoGrafico tipo, long double D, const EstadoMotor& e) {
    return DibujarSeccion(tipo, D, e.Bm, e.Bp, e.Ym, e.Yp);
}

Primitiva TituloGrafico(const std::string& titulo) {
    return Texto(116, 8, titulo, AltoTitulo);
}

} // namespace sokav
