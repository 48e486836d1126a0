// The cross-section picture: the two polylines, the scales and every primitive at the pixel
// where the graph window draws it.

#include "graphs/dibujo_seccion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace sokav {

// Readable failures: a primitive as one line.
void PrintTo(const Primitiva& p, std::ostream* os) {
    static const char* clases[] = {"Rectangulo", "Linea", "Poligonal", "Texto"};
    *os << clases[static_cast<int>(p.clase)] << "(";
    for (const PuntoPixel& q : p.puntos)
        *os << q.x << "," << q.y << " ";
    *os << "rgb " << int(p.color.r) << "/" << int(p.color.g) << "/" << int(p.color.b);
    if (p.clase == Primitiva::Clase::Texto)
        *os << " '" << p.texto << "' h" << p.altoLetra;
    *os << ")";
}

void PrintTo(const PuntoPixel& p, std::ostream* os) {
    *os << "(" << p.x << "," << p.y << ")";
}

namespace {

using C = Primitiva::Clase;

Primitiva Rect(int x1, int y1, int x2, int y2) {
    return {C::Rectangulo, {{x1, y1}, {x2, y2}}, Negro, {}, 0};
}
Primitiva Lin(int x1, int y1, int x2, int y2, ColorRgb c = Negro) {
    return {C::Linea, {{x1, y1}, {x2, y2}}, c, {}, 0};
}
Primitiva Txt(int x, int y, const char* t, int h) {
    return {C::Texto, {{x, y}}, Negro, t, h};
}
Primitiva Pol(std::vector<PuntoPixel> p, ColorRgb c) {
    return {C::Poligonal, std::move(p), c, {}, 0};
}

std::vector<Primitiva> DeClase(const DibujoSeccion& d, C clase) {
    std::vector<Primitiva> r;
    std::copy_if(d.primitivas.begin(), d.primitivas.end(), std::back_inserter(r),
                 [clase](const Primitiva& p) { return p.clase == clase; });
    return r;
}

std::vector<std::string> Textos(const DibujoSeccion& d) {
    std::vector<std::string> r;
    for (const Primitiva& p : DeClase(d, C::Texto))
        r.push_back(p.texto);
    return r;
}

bool Tiene(const DibujoSeccion& d, const Primitiva& p) {
    return std::find(d.primitivas.begin(), d.primitivas.end(), p) != d.primitivas.end();
}

// Lines that span the whole plot area: the zero lines (tick marks are 8 pixels long).
std::vector<Primitiva> LineasCero(const DibujoSeccion& d) {
    std::vector<Primitiva> r;
    for (const Primitiva& p : DeClase(d, C::Linea))
        if ((p.puntos[0].x == 50 && p.puntos[1].x == 400) ||
            (p.puntos[0].y == 60 && p.puntos[1].y == 220))
            r.push_back(p);
    return r;
}

TEST(DibujoSeccion, WholePictureOfAGeneralizedScourPrimitiveByPrimitive) {
    // Channel 100 m, flood plain 200 m, depths 5 m and 2 m, scour 3 m: x from 0 to 300,
    // y from -3 to 5, so one metre across is 350/300 pixels and one metre up 20 pixels.
    const DibujoSeccion d = DibujarSeccion(TipoGrafico::Generalizada, 3, 100, 200, 5, 2);
    const std::vector<Primitiva> esperado = {
        Rect(10, 45, 430, 290),
        Rect(50, 60, 400, 220),
        Txt(42, 222, "0.00", 8),
        Lin(120, 220, 120, 212),
        Lin(120, 60, 120, 68),
        Txt(112, 222, "60.00", 8),
        Lin(190, 220, 190, 212),
        Lin(190, 60, 190, 68),
        Txt(182, 222, "120.00", 8),
        Lin(260, 220, 260, 212),
        Lin(260, 60, 260, 68),
        Txt(252, 222, "180.00", 8),
        Lin(330, 220, 330, 212),
        Lin(330, 60, 330, 68),
        Txt(322, 222, "240.00", 8),
        Txt(392, 222, "300.00", 8),
        Txt(20, 212, "-3.00", 8),
        Lin(50, 180, 58, 180),
        Lin(400, 180, 392, 180),
        Txt(20, 172, "-1.00", 8),
        Lin(50, 140, 58, 140),
        Lin(400, 140, 392, 140),
        Txt(20, 132, "1.00", 8),
        Lin(50, 100, 58, 100),
        Lin(400, 100, 392, 100),
        Txt(20, 92, "3.00", 8),
        Txt(20, 52, "5.00", 8),
        Txt(175, 237, "Distancia Lateral (m)", 12),
        Txt(20, 68, "Z  (m)", 12),
        Lin(50, 160, 400, 160),
        // 350 × 200 / 300 = 233.3 pixels to the bank.
        Pol({{50, 60}, {50, 120}, {283, 120}, {283, 220}, {400, 220}, {400, 60}}, Verde),
        Pol({{50, 60}, {50, 120}, {283, 120}, {283, 160}, {400, 160}, {400, 60}}, Rojo),
        Txt(25, 250, "EROSION GENERALIZADA", 15),
        Txt(315, 250, "Sección Original", 12),
        Lin(280, 255, 310, 255, Rojo),
        Txt(315, 270, "Magnitud de la Erosión", 12),
        Lin(280, 275, 310, 275, Verde),
    };
    ASSERT_EQ(d.primitivas.size(), esperado.size());
    for (size_t i = 0; i < esperado.size(); ++i)
        EXPECT_EQ(d.primitivas[i], esperado[i]) << "primitive " << i;
    EXPECT_EQ(Verde, (ColorRgb{0, 128, 0}));
    EXPECT_EQ(Rojo, (ColorRgb{255, 0, 0}));
}

TEST(DibujoSeccion, InBankFlowLowersTheBedBelowAFloodPlainAtBedLevel) {
    const DibujoSeccion d = DibujarSeccion(TipoGrafico::Contraccion, 2, 100, 200, 4, 0);
    EXPECT_EQ(d.escala.ymin, -2);
    EXPECT_EQ(d.escala.ymax, 4);
    // Row of y = 0: 220 - R(160 × 2 / 6) = 220 - 53.
    EXPECT_EQ(LineasCero(d), std::vector<Primitiva>{Lin(50, 167, 400, 167)});
    const auto trazos = DeClase(d, C::Poligonal);
    ASSERT_EQ(trazos.size(), 2u);
    EXPECT_EQ(trazos[0].puntos,
              (std::vector<PuntoPixel>{
                  {50, 60}, {50, 167}, {283, 167}, {283, 220}, {400, 220}, {400, 60}}));
    EXPECT_EQ(trazos[1].puntos[3], (PuntoPixel{283, 167}));
    EXPECT_TRUE(Tiene(d, Txt(25, 250, "EROSION POR CONTRACCION", 15)));
}

TEST(DibujoSeccion, NoScourDrawsBothSectionsAlikeWithoutAZeroLine) {
    const DibujoSeccion d = DibujarSeccion(TipoGrafico::TalwegCurvatura, 0, 100, 200, 5, 2);
    EXPECT_EQ(d.escala.ymin, 0);
    const auto trazos = DeClase(d, C::Poligonal);
    ASSERT_EQ(trazos.size(), 2u);
    EXPECT_EQ(trazos[0].puntos, trazos[1].puntos);
    EXPECT_EQ(trazos[0].color, Verde);
    EXPECT_EQ(trazos[1].color, Rojo);
    EXPECT_TRUE(LineasCero(d).empty());
    EXPECT_EQ(Textos(d)[6], "0.00"); // first height label
}

TEST(DibujoSeccion, BankRetreatBeyondTheFloodPlainDrawsTheVerticalZeroLine) {
    // 250 m of retreat over a 200 m flood plain: the bank ends 50 m left of the valley edge.
    const DibujoSeccion d = DibujarSeccion(TipoGrafico::Lateral, 250, 100, 200, 5, 2);
    EXPECT_EQ(d.seccion.erosionada[2], (PuntoMetros{-50, 2}));
    EXPECT_EQ(d.seccion.erosionada[3], (PuntoMetros{-50, 0}));
    EXPECT_EQ(d.seccion.erosionada[4], (PuntoMetros{300, 0}));
    EXPECT_EQ(d.escala.xmin, -50);
    EXPECT_EQ(d.escala.xspan, 350);
    // x = 0 is 50 m of 350 from the left: column 100.
    EXPECT_EQ(LineasCero(d), std::vector<Primitiva>{Lin(100, 60, 100, 220)});
    EXPECT_TRUE(Tiene(d, Txt(92, 48, "0.00", 8)));
    const auto trazos = DeClase(d, C::Poligonal);
    EXPECT_EQ(trazos[0].puntos,
              (std::vector<PuntoPixel>{
                  {100, 60}, {100, 156}, {50, 156}, {50, 220}, {400, 220}, {400, 60}}));
    EXPECT_EQ(trazos[1].puntos[2], (PuntoPixel{300, 156}));
    const auto textos = Textos(d);
    const std::vector<std::string> ejeX(textos.begin(), textos.begin() + 6);
    EXPECT_EQ(ejeX,
              (std::vector<std::string>{"-50.00", "20.00", "90.00", "160.00", "230.00", "300.00"}));
    EXPECT_TRUE(Tiene(d, Txt(25, 250, "EROSION LATERAL", 15)));
}

TEST(DibujoSeccion, FlatSectionTakesAHeightSpanOfOne) {
    const DibujoSeccion d = DibujarSeccion(TipoGrafico::OndaSedimento, 0, 100, 200, 0, 0);
    EXPECT_EQ(d.escala.yspan, 1);
    const auto textos = Textos(d);
    const std::vector<std::string> ejeY(textos.begin() + 6, textos.begin() + 11);
    EXPECT_EQ(ejeY, (std::vector<std::string>{"0.00", "0.25", "0.50", "0.75", "1.00"}));
    for (const Primitiva& t : DeClase(d, C::Poligonal))
        for (const PuntoPixel& q : t.puntos)
            EXPECT_EQ(q.y, 220);
    EXPECT_TRUE(LineasCero(d).empty());
}

TEST(DibujoSeccion, ZeroWidthValleyTakesAWidthSpanOfOne) {
    const DibujoSeccion d = DibujarSeccion(TipoGrafico::Generalizada, 1, 0, 0, 2, 0);
    EXPECT_EQ(d.escala.xspan, 1);
    for (const Primitiva& t : DeClase(d, C::Poligonal))
        for (const PuntoPixel& q : t.puntos)
            EXPECT_EQ(q.x, 50);
}

TEST(DibujoSeccion, LocalScourLowersTheBedUnderItsOwnHeading) {
    const DibujoSeccion d = DibujarSeccion(TipoGrafico::Local, 3, 100, 200, 5, 2);
    EXPECT_EQ(d.seccion.erosionada[3], (PuntoMetros{200, -3}));
    EXPECT_EQ(d.seccion.erosionada[4], (PuntoMetros{300, -3}));
    EXPECT_EQ(d.seccion.erosionada[2], (PuntoMetros{200, 2}));
    EXPECT_TRUE(Tiene(d, Txt(25, 250, "EROSION LOCAL", 15)));
}

TEST(DibujoSeccion, PixelHalvesGoToTheEvenNeighbour) {
    // Across 700 m, one metre is half a pixel: a 1 m flood plain puts the bank on column
    // 50.5 (drawn at 50), a 3 m one on 51.5 (drawn at 52).
    for (auto [bp, columna] : {std::pair{1.0, 50}, {3.0, 52}, {5.0, 52}, {7.0, 54}}) {
        const DibujoSeccion d = DibujarSeccion(TipoGrafico::Generalizada, 1, 700 - bp, bp, 2, 1);
        EXPECT_EQ(DeClase(d, C::Poligonal)[1].puntos[2].x, columna) << bp;
    }
    struct Caso {
        long double v;
        int pixel;
    };
    const Caso casos[] = {{0.5L, 0},        {1.5L, 2},
                          {2.5L, 2},        {-0.5L, 0},
                          {-1.5L, -2},      {2.4999L, 2},
                          {2.5001L, 3},     {1e12L, 30000},
                          {-1e12L, -30000}, {std::numeric_limits<long double>::quiet_NaN(), 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(RedondearPixel(c.v), c.pixel) << static_cast<double>(c.v);
}

TEST(DibujoSeccion, ScaleLabelTexts) {
    struct Caso {
        long double v;
        const char* texto;
    };
    const Caso casos[] = {
        {12.5L, "12.50"},     {-0.5L, "-0.50"},     {0, "0.00"},          {1234.567L, "1234.5"},
        {99.994L, "99.99"},   {0.005L, "0.01"},     {-1234.5L, "-1234."}, {123456.789L, "123456"},
        {999.999L, "1000.0"}, {-12.345L, "-12.35"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TextoEtiquetaGrafico(c.v), c.texto) << static_cast<double>(c.v);
}

TEST(DibujoSeccion, EngineStateGivesTheWidthsAndDepthsAsHeld) {
    EstadoMotor e;
    e.Bm = 100;
    e.Bp = 200;
    e.Ym = 5;
    e.Yp = 2;
    const DibujoSeccion a = DibujarSeccion(TipoGrafico::Confluencia, 1.25L, e);
    const DibujoSeccion b = DibujarSeccion(TipoGrafico::Confluencia, 1.25L, 100, 200, 5, 2);
    EXPECT_EQ(a.primitivas, b.primitivas);
    EXPECT_EQ(a.valor, 1.25L);
    EXPECT_EQ(a.tipo, TipoGrafico::Confluencia);
}

} // namespace
} // namespace sokav
