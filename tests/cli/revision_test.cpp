#include "ejecutar.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace sokav
