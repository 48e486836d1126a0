#include "cli/json.h"
#include "ejecutar.h"
#include "lector_json.h"
#include "units/cp1252.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace sokav {
namespace {

using prueba::Calc;

// Scripts read the error of a failed run as one line, even when the argument it names
// holds a line break.
TEST(Revision, AnErrorNamingAnArgumentWithALineBreakStaysOnOneLine) {
    struct Caso {
        std::vector<std::string> argumentos;
        int estado;
    };
    const Caso casos[] = {
        {{"-a", "mostrar=Geo\nmetria"}, 2},
        {{"--pestana", "Tab\r\nSheet5"}, 2},
        {{"-a", "escribir=eu\nBm:3"}, 2},
        {{"--pestana", "Geometria", "--reporte", "/no/existe/a\nb.rtf"}, 1},
    };
    for (const auto& c : casos) {
        const auto r = Calc(c.argumentos);
        EXPECT_EQ(r.estado, c.estado) << c.argumentos.back();
        ASSERT_FALSE(r.err.empty()) << c.argumentos.back();
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        EXPECT_EQ(r.err.find('\r'), std::string::npos) << r.err;
        EXPECT_EQ(r.err.rfind("sokav-calc: ", 0), 0u) << r.err;
    }
}

// JSON output and Windows-1252 files read UTF-8 the same way: only well-formed
// sequences are characters. JSON marks each stray byte, the code page one "?" per
// broken sequence.
TEST(Revision, JsonAndTheCodePageAgreeOnWhatIsAWellFormedCharacter) {
    const std::string r = "\xEF\xBF\xBD";
    struct Caso {
        const char* nombre;
        std::string texto, json, cp1252;
    };
    const Caso casos[] = {
        {"two bytes", "\xC3\xB1", "\xC3\xB1", "\xF1"},
        {"three bytes", "\xE2\x82\xAC", "\xE2\x82\xAC", "\x80"},
        {"four bytes", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80", "?"},
        {"overlong", "\xC0\xAF", r + r, "?"},
        {"surrogate", "\xED\xA0\x80", r + r + r, "?"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r, "?"},
        {"cut", "\xE2\x82", r + r, "?"},
        {"stray continuation", "\x80", r, "?"},
        {"lead byte F8", "\xF8", r, "?"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(TextoJson(c.texto + "z"), "\"" + c.json + "z\"") << c.nombre;
        EXPECT_EQ(Utf8ACp1252(c.texto + "z"), c.cp1252 + "z") << c.nombre;
    }
}

// A coarse bed still at full bank but moving at the design flow: the full-bank
// transport field keeps the figure of the start-up study, and the report must not
// show it as this study's.
TEST(Revision, TheReportDoesNotShowAFullBankTransportLeftFromTheStartUpStudy) {
    const std::string reporte = "/tmp/sokav_revision_" + std::to_string(::getpid()) + ".rtf";
    const auto r = Calc({prueba::Ejemplo("inicio.skv"), "-a", "escribir=eud50m:4", "-a",
                         "escribir=eud90m:30", "--json", "--reporte", reporte});
    ASSERT_EQ(r.estado, 0) << r.err;
    const auto j = prueba::LeerJson(r.out);
    ASSERT_TRUE(j["motor"]["AguasClarasLl"].Log());
    ASSERT_TRUE(j["motor"]["LechoVivoM"].Log());
    ASSERT_FALSE(j["controles"]["euSedResultado3"]["visible"].Log());
    const std::string rtf = prueba::LeerArchivo(reporte);
    std::remove(reporte.c_str());
    const std::string fila = "Transporte s\\'f3lido total a cauce lleno\\cell";
    const auto p = rtf.find(fila);
    ASSERT_NE(p, std::string::npos);
    const auto celda = rtf.find("\\qr\\f0\\fs20 ", p) + std::string("\\qr\\f0\\fs20 ").size();
    EXPECT_EQ(rtf.substr(celda, rtf.find("\\cell", celda) - celda), " N/A ");
}

} // namespace
} // namespace sokav
