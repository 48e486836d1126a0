#include "graphs/grafico_barrido.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <regex>

namespace sokav {
namespace {

TEST(MarcasEje, RoundStepsThatCoverTheRange) {
    struct Caso {
        double min, max;
        std::vector<double> marcas;
    };
    const Caso casos[] = {
        {0, 10, {0, 2, 4, 6, 8, 10}},
        {1000, 8000, {0, 2000, 4000, 6000, 8000}},
        {0.00012, 0.00049, {0.0001, 0.0002, 0.0003, 0.0004, 0.0005}},
        {-3, 2.5, {-3, -2, -1, 0, 1, 2, 3}},
        {5, 5, {4.4, 4.6, 4.8, 5, 5.2, 5.4, 5.6}},
        {0, 0, {-1, -0.5, 0, 0.5, 1}},
    };
    for (const Caso& c : casos) {
        const auto m = MarcasEje(c.min, c.max);
        ASSERT_EQ(m.size(), c.marcas.size()) << c.min << " " << c.max;
        for (size_t i = 0; i < m.size(); ++i)
            EXPECT_NEAR(m[i], c.marcas[i], 1e-12 * (1 + std::fabs(c.marcas[i])));
    }
}

TEST(GraficoBarridoSvg, EscapesTextAndWritesNumbersWithAPoint) {
    DatosGraficoBarrido d;
    d.titulo = "A & B <c>";
    d.ejeX = "Caudal [m³/s]";
    d.ejeY = "Resultado [m]";
    d.series.push_back({"euDHM_g_L", "L \"1\"", {{{0, 0.5}, {1, 1.5}}, {{3, 2}}}});
    // A desktop program runs under the person's locale; a decimal comma must not reach
    // the document.
    std::setlocale(LC_NUMERIC, "es_ES.UTF-8");
    const std::string svg = GraficoBarridoSvg(d);
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_NE(svg.find("A &amp; B &lt;c&gt;"), std::string::npos);
    EXPECT_NE(svg.find("L &quot;1&quot;"), std::string::npos);
    const std::regex puntos(R"x(points="([^"]*)")x");
    const std::regex numeros(R"x(-?\d+\.\d\d,-?\d+\.\d\d( -?\d+\.\d\d,-?\d+\.\d\d)*)x");
    int vistas = 0;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), puntos);
         it != std::sregex_iterator(); ++it, ++vistas)
        EXPECT_TRUE(std::regex_match((*it)[1].str(), numeros)) << (*it)[1].str();
    EXPECT_EQ(vistas, 2);
    // Two runs: the gap is not bridged, and the lone point gets a mark.
    size_t polilineas = 0;
    for (size_t p = svg.find("<polyline"); p != std::string::npos; p = svg.find("<polyline", p + 1))
        ++polilineas;
    EXPECT_EQ(polilineas, 2u);
    EXPECT_NE(svg.find("<circle"), std::string::npos);
}

} // namespace
} // namespace sokav
