// The report's section of validity notes: identifier 118 lists the notes the window
// holds as paragraphs, keeps their text out of RTF control words, and says so when
// there are none.

#include "report/advertencias_reporte.h"
#include "report/fuente_falsa.h"
#include "report/reemplazos.h"

#include <gtest/gtest.h>

using namespace sokav;

namespace {

class FuenteConNotas : public prueba::FuenteFalsa {
  public:
    std::vector<NotaValidez> Notas;
    std::vector<NotaValidez> Advertencias() const override { return Notas; }
};

TEST(SeccionAdvertencias, UnParrafoPorNotaOLaFraseSinNotas) {
    FuenteConNotas f;
    EXPECT_EQ(TextoDeIdentificador(118, f), kSinAdvertencias);

    f.Notas = {{"euDHM_c_D", "Dietz", "ys/Y = 23.04.", "Melville (1992)"},
               {"euDHM_c_C", "CSU", "Comparación: ys = 3.37 m.", "HEC-18 (2012)"}};
    EXPECT_EQ(TextoDeIdentificador(118, f),
              "- Dietz: ys/Y = 23.04. Fuente: Melville (1992).\\par "
              "- CSU: Comparación: ys = 3.37 m. Fuente: HEC-18 (2012).");
}

TEST(SeccionAdvertencias, LlavesYBarrasQuedanComoTexto) {
    EXPECT_EQ(SeccionAdvertencias({{"c", "M", "a {b} \\c", "F"}}),
              "- M: a \\{b\\} \\\\c Fuente: F.");
}

} // namespace
