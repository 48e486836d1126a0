// sokav-calc and the validity notes: the snapshot lists them with their four keys, and
// the Spanish summary prints each tab's notes after its results.

#include "ejecutar.h"
#include "lector_json.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using prueba::Calc;
using prueba::Ejemplo;
using prueba::LeerJson;

TEST(CalcAdvertencias, ElJsonLasListaConSusCuatroClaves) {
    const auto s = Calc({Ejemplo("puente.skv"), "--json"});
    ASSERT_EQ(s.estado, 0) << s.err;
    const auto j = LeerJson(s.out);
    const auto& notas = j["advertencias"].Lis();
    ASSERT_EQ(notas.size(), 6u);
    std::set<std::string> metodos;
    for (const auto& n : notas) {
        EXPECT_EQ(n.Obj().size(), 4u);
        for (const char* clave : {"control", "metodo", "texto", "fuente"})
            EXPECT_FALSE(n[clave].Txt().empty()) << clave;
        // Every note sits beside a field the snapshot shows.
        EXPECT_TRUE(j["controles"][n["control"].Txt()]["visible"].Log()) << n["control"].Txt();
        metodos.insert(n["metodo"].Txt());
    }
    EXPECT_EQ(metodos, (std::set<std::string>{"Lacey", "Blench", "Lacey (talweg o curvatura)",
                                              "Estabilidad", "Dietz", "CSU"}));
    EXPECT_EQ(notas[4]["control"].Txt(), "euDHM_c_D");
    EXPECT_NE(notas[4]["fuente"].Txt().find("Melville (1992)"), std::string::npos);

    // No scour tab was evaluated: no notes.
    const auto sin =
        LeerJson(Calc({Ejemplo("puente.skv"), "--json", "--pestana", "Geometria"}).out);
    EXPECT_TRUE(sin["advertencias"].Lis().empty());
}

TEST(CalcAdvertencias, ElResumenLasEscribeTrasCadaPestana) {
    const auto s = Calc({Ejemplo("puente.skv")});
    ASSERT_EQ(s.estado, 0) << s.err;
    const auto local = s.out.find("\nSokav. Local\n");
    const auto reporte = s.out.find("\nReporte\n");
    ASSERT_NE(local, std::string::npos);
    const auto titulo = s.out.find("  Advertencias de validez:\n", local);
    ASSERT_NE(titulo, std::string::npos);
    EXPECT_TRUE(reporte == std::string::npos || titulo < reporte);
    EXPECT_NE(s.out.find("  - Dietz: Socavación local / tirante ys/Y del estudio = 23.039", titulo),
              std::string::npos);
    EXPECT_NE(s.out.find("  - CSU: Comparación, no reemplazo", titulo), std::string::npos);
    // Before the local tab, the lateral one lists its own.
    const auto lateral = s.out.find("\nSokav. Lateral\n");
    ASSERT_NE(lateral, std::string::npos);
    const auto notaLateral = s.out.find("  - Estabilidad: ", lateral);
    EXPECT_LT(notaLateral, local);
}

} // namespace
