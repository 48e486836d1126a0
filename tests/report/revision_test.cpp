#include "fuente_falsa.h"

#include "report/llenar_reporte.h"
#include "report/reemplazos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace sokav {
namespace {

namespace fs = std::filesystem;
using prueba::FuenteFalsa;

// A study where every local and lateral method could apply: a curved sand channel in
// motion, a contraction that narrows it and piers.
FuenteFalsa TodoAplicable() {
    FuenteFalsa f;
    f.NombrarFaltantes = true;
    f.Marcas = {{"rbRadio", true}, {"cContrae", true}, {"cPilas", true}};
    EstadoMotor& m = f.Estado;
    m.Curvo = true;
    m.LechoVivoM = true;
    m.ConContraccion = m.ConPilas = true;
    m.rm = 0.7;
    m.RichardsonCalculado = true;
    return f;
}

struct CasoMetodo {
    const char* caso;
    std::function<void(EstadoMotor&)> cambio;
    std::string dietz;      // identifier 72
    std::string richardson; // identifier 69
};

// The window keeps a 0 in the fields of Dietz and Richardson when they were not worked
// out; the report says they do not apply, as it does for the other methods of its table.
TEST(Revision, DietzYRichardsonQueNoSeCalcularonNoSeAplican) {
    const CasoMetodo casos[] = {
        {"todo aplica", [](EstadoMotor&) {}, "<euDHM_c_D>", "<euDB_R>"},
        {"cauce cohesivo", [](EstadoMotor& m) { m.CohesivoM = true; }, " N/A", " N/A"},
        {"Richardson sin transporte de fondo",
         [](EstadoMotor& m) { m.RichardsonCalculado = false; }, "<euDHM_c_D>", " N/A"},
        {"cohesivo con la marca de Richardson de otro estudio",
         [](EstadoMotor& m) {
             m.CohesivoM = true;
             m.LechoVivoM = false;
         },
         " N/A", " N/A"},
        {"tramo recto", [](EstadoMotor& m) { m.Curvo = false; }, "<euDHM_c_D>", " N/A"},
        {"sin contracción local", [](EstadoMotor& m) { m.rm = 1; }, " N/A", "<euDB_R>"},
    };
    for (const auto& c : casos) {
        FuenteFalsa f = TodoAplicable();
        c.cambio(f.Estado);
        EXPECT_EQ(TextoDeIdentificador(72, f), c.dietz) << c.caso;
        EXPECT_EQ(TextoDeIdentificador(69, f), c.richardson) << c.caso;
    }

    // Ahmad and Liu still apply to a cohesive channel, and so do the piers.
    FuenteFalsa f = TodoAplicable();
    f.Estado.CohesivoM = true;
    EXPECT_EQ(TextoDeIdentificador(70, f), "<euDHM_c_A>");
    EXPECT_EQ(TextoDeIdentificador(71, f), "<euDHM_c_L>");
    EXPECT_EQ(TextoDeIdentificador(73, f), "<euDHM_c_B>");
}

// The shipped template puts them in the rows named after the methods.
TEST(Revision, ElModeloDiceNAEnLasFilasDeDietzYRichardson) {
    FuenteFalsa f = FuenteFalsa::Estudio();
    f.Textos["euDHM_c_D"] = "0 m";
    f.Textos["euDB_R"] = "0 m/año";
    f.Estado.CohesivoM = true;
    f.Marcas["cBSm"] = true;
    std::string salida;
    LlenarReporte((fs::path(SOKAV_DIR_BINARIOS) / "ModeloRep.rtf").string(), salida, f);
    for (const std::string fila : {"Por contracci\\'f3n (Dietz)\\cell", "Richardson\\cell"}) {
        const auto p = salida.find(fila);
        ASSERT_NE(p, std::string::npos) << fila;
        const auto celda = salida.find("\\qr\\f0\\fs20 ", p);
        ASSERT_NE(celda, std::string::npos) << fila;
        const auto inicio = celda + std::string("\\qr\\f0\\fs20 ").size();
        EXPECT_EQ(salida.substr(inicio, salida.find("\\cell", inicio) - inicio), " N/A") << fila;
    }
}

// The full-bank transport is worked out only when the bed moves at full bank; at a
// design flow that moves a bed still at full bank the field holds a figure of an
// earlier study, which the report must not print. A design flow that leaves the bed at
// rest does not undo the full-bank transport the Sedimento tab showed.
TEST(Revision, ElTransporteACauceLlenoSoloCuandoElLechoSeMueveACauceLleno) {
    struct Caso {
        bool aguasClarasLl, lechoVivoM;
        std::string esperado;
    };
    const Caso casos[] = {
        {false, true, "<euSedResultado3>"},
        {true, true, " N/A "},
        {true, false, " N/A "},
        {false, false, "<euSedResultado3>"},
    };
    for (const auto& c : casos) {
        FuenteFalsa f;
        f.NombrarFaltantes = true;
        f.Estado.AguasClarasLl = c.aguasClarasLl;
        f.Estado.LechoVivoM = c.lechoVivoM;
        EXPECT_EQ(TextoDeIdentificador(27, f), c.esperado)
            << c.aguasClarasLl << " " << c.lechoVivoM;
        // The design-flow transport follows the design flow alone.
        EXPECT_EQ(TextoDeIdentificador(36, f), c.lechoVivoM ? "<euForzResultado6>" : " N/A ");
    }
}

} // namespace
} // namespace sokav
