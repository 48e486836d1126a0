// The SVG form of the cross-section picture: the same pixels, text that stays well formed.

#include "graphs/svg_seccion.h"

#include <gtest/gtest.h>

namespace sokav {
namespace {

size_t Cuenta(const std::string& s, const std::string& que) {
    size_t n = 0;
    for (size_t p = s.find(que); p != std::string::npos; p = s.find(que, p + 1))
        ++n;
    return n;
}

TEST(SvgSeccion, PolylinesKeepThePixelVerticesErodedFirst) {
    const DibujoSeccion d = DibujarSeccion(TipoGrafico::Generalizada, 3, 100, 200, 5, 2);
    const std::string svg = SvgDeSeccion(d);
    EXPECT_EQ(svg.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg ", 0), 0u);
    EXPECT_NE(svg.find("viewBox=\"0 0 442 297\""), std::string::npos);
    EXPECT_EQ(Cuenta(svg, "<polyline "), 2u);
    const size_t verde =
        svg.find("<polyline points=\"50,60 50,120 283,120 283,220 400,220 400,60\" fill=\"none\" "
                 "stroke=\"#008000\"/>");
    const size_t rojo =
        svg.find("<polyline points=\"50,60 50,120 283,120 283,160 400,160 400,60\" fill=\"none\" "
                 "stroke=\"#ff0000\"/>");
    ASSERT_NE(verde, std::string::npos);
    ASSERT_NE(rojo, std::string::npos);
    EXPECT_LT(verde, rojo);
    // Every primitive of the picture is there: 2 frames, 14 ticks, the zero line and 2
    // legend lines, 11 labels, 2 captions, the heading and 2 legend texts.
    EXPECT_EQ(Cuenta(svg, "<rect "), 3u); // and the white ground
    EXPECT_EQ(Cuenta(svg, "<line "), 17u);
    EXPECT_EQ(Cuenta(svg, "<text "), 16u);
    EXPECT_NE(svg.find(">Magnitud de la Erosión</text>"), std::string::npos);
    EXPECT_EQ(svg.find("<title>"), std::string::npos);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

TEST(SvgSeccion, TitleIsEscapedAndDrawnWhereTheWindowShowsIt) {
    const DibujoSeccion d = DibujarSeccion(TipoGrafico::Local, 1, 100, 200, 5, 2);
    const std::string svg = SvgDeSeccion(d, "Erosión <Local> - \"A\" & B\x01");
    EXPECT_NE(svg.find("<title>Erosión &lt;Local&gt; - &quot;A&quot; &amp; B</title>"),
              std::string::npos);
    EXPECT_NE(svg.find("<text x=\"116\" "), std::string::npos);
    EXPECT_EQ(Cuenta(svg, "&amp; B</text>"), 1u);
    EXPECT_EQ(svg.find('\x01'), std::string::npos);
}

} // namespace
} // namespace sokav
