// The findings of the report repeat what the tabs said in the same evaluation, although
// the design flow re-runs the transport and armouring checks of full bank, the flood
// plain those of the channel, and the scour evaluation that builds the report re-runs
// them again.

#include "app/main_form.h"
#include "app/reporte_pestana.h"
#include "units/cp1252.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace sokav {
namespace {

namespace fs = std::filesystem;

// A report row and the memo whose lines it repeats: the row gives one of `textos` when
// the memo holds it, and nothing when the tab showed none of them.
struct FilaHallazgo {
    int id;
    const char* memo;
    std::vector<std::string> textos;
};

const std::vector<FilaHallazgo>& Filas() {
    static const std::vector<FilaHallazgo> filas = {
        {100, "MsgsS", {"- Aguas claras a cauce lleno", "- Lecho vivo a cauce lleno"}},
        {101,
         "MsgsS",
         {"- Sólo transporte de fondo a cauce lleno",
          "- Hay transporte en suspensión a cauce lleno"}},
        {102,
         "MsgsS",
         {"- Sólo transporte de fondo a cauce lleno",
          "- Hay transporte en suspensión a cauce lleno"}},
        {103,
         "MsgsS",
         {"- Hay probabilidad de acorazamiento a cauce lleno",
          "- No hay probabilidad de acorazamiento a cauce lleno"}},
        {104,
         "MsgsS",
         {"- Hay erosión del cauce por acción de la corriente",
          "- No hay erosión del cauce por acción de la corriente"}},
        {105, "MsgsF", {"- Aguas claras en cauce", "- Lecho vivo en cauce"}},
        {106,
         "MsgsF",
         {"- Sólo transporte de fondo en el cauce", "- Hay transporte en suspensión en el cauce"}},
        {107,
         "MsgsF",
         {"- Hay probabilidad de acorazamiento en el cauce",
          "- No hay probabilidad de acorazamiento en el cauce"}},
        {108,
         "MsgsF",
         {"- Hay erosión del cauce por acción de la corriente",
          "- No hay erosión del cauce por acción de la corriente"}},
        {109,
         "MsgsF",
         {"- Sólo transporte de fondo en la planicie",
          "- Hay transporte en suspensión en la planicie"}},
        {110,
         "MsgsF",
         {"- Hay probabilidad de acorazamiento en la planicie",
          "- No hay probabilidad de acorazamiento en la planicie"}},
        {111,
         "MsgsF",
         {"- Hay erosión de la planicie por acción de la corriente",
          "- No hay erosión de la planicie por acción de la corriente"}},
        {112, "MsgsEG", {"- Hay acorazamiento en el cauce", "- No hay acorazamiento en el cauce"}},
        {113,
         "MsgsEG",
         {"- Hay acorazamiento en la planicie", "- No hay acorazamiento en la planicie"}},
        {114, "MsgsEOS", {"- Hay barras en el cauce"}},
        {115, "MsgsEOS", {"- Hay dunas en el cauce"}},
        {116,
         "mSGSel",
         {"- Hay erosión lateral por avance de meandro", "- Hay erosión lateral en cauce recto"}},
    };
    return filas;
}

// Transport figures: the report prints the field when its tab showed it, else " N/A ".
const std::map<int, const char*> kFigurasTransporte = {
    {27, "euSedResultado3"}, {36, "euForzResultado6"}, {39, "euForzResultado9"}};

std::string SinBlancosFinales(std::string s) {
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

// A window of its own for each study, on a template that lists the findings and the
// transport figures, "|" after each.
class Sesion {
  public:
    explicit Sesion(const fs::path& carpeta) : f{persona, grafico, vista, (carpeta / "").string()} {
        std::string modelo;
        for (const auto& fila : Filas())
            modelo += "[$" + std::to_string(fila.id) + "]|";
        for (const auto& [id, _] : kFigurasTransporte)
            modelo += "[$" + std::to_string(id) + "]|";
        std::ofstream(carpeta / "ModeloRep.rtf", std::ios::binary) << modelo;
        f.FormCreate();
    }

    PersonaGuionada persona;
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria vista;
    TMainForm f;

    void IrA(const char* pestana) {
        if (f.Pestanas().at(f.PestanaActiva())->Nombre() == pestana)
            f.MostrarPestana("Geometria");
        f.MostrarPestana(pestana);
    }

    // The report's fields, in the template's order.
    std::vector<std::string> Reporte() {
        IrA("TabSheet5");
        std::vector<std::string> campos;
        const std::string reporte = Cp1252AUtf8(f.FlujoReporte);
        std::size_t inicio = 0;
        for (std::size_t p; (p = reporte.find('|', inicio)) != std::string::npos; inicio = p + 1)
            campos.push_back(reporte.substr(inicio, p - inicio));
        return campos;
    }

    // Builds the report and compares each finding and transport figure with what the
    // tabs of the same evaluation show.
    void ComprobarReporte() {
        const std::vector<std::string> campos = Reporte();
        ASSERT_FALSE(f.Motor.FalloCalculo);
        ASSERT_TRUE(persona.Mensajes.empty());
        ASSERT_EQ(campos.size(), Filas().size() + kFigurasTransporte.size());
        std::size_t i = 0;
        for (const auto& fila : Filas()) {
            std::string esperado;
            for (const auto& linea : f.Memo(fila.memo).Lines())
                for (const auto& texto : fila.textos)
                    // the scour tabs write their findings without the dash
                    if (SinBlancosFinales(linea) == texto || "- " + linea == texto)
                        esperado = texto + "\\par";
            EXPECT_EQ(campos[i++], esperado) << "[$" << fila.id << "]";
        }
        FuenteReporteFormulario fuente(f);
        for (const auto& [id, campo] : kFigurasTransporte) {
            const std::string esperado =
                f.Cantidad(campo).Visible() ? fuente.TextoConUnidad(campo) : " N/A ";
            EXPECT_EQ(campos[i++], esperado) << "[$" << id << "]";
        }
    }

    void Grava() {
        IrA("Sedimento");
        f.Escribir("eud50m", "4");
        f.Escribir("eud90m", "30");
    }
    void Cantos() {
        IrA("Sedimento");
        f.Escribir("eud50m", "20");
        f.Escribir("eud90m", "50");
    }
    void PlanicieArenosa() {
        IrA("Sedimento");
        f.Pulsar("cBSp");
        f.Escribir("eud50p", "0.25");
        f.Escribir("eud90p", "2");
    }
    void CauceCohesivoBlando() {
        IrA("Sedimento");
        f.Pulsar("cBSm");
        f.ElegirItem("cbCm", 0);
    }
    void Acumulando() {
        IrA("Erosion");
        f.Pulsar("cbAcumular");
    }
};

class HallazgosPestanas : public ::testing::Test {
  protected:
    fs::path carpeta = fs::temp_directory_path() /
                       ("sokav_hallazgos_" + std::to_string(::getpid()) + "_" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override {
        fs::remove_all(carpeta);
        fs::create_directories(carpeta);
    }
    void TearDown() override { fs::remove_all(carpeta); }
};

struct Estudio {
    const char* nombre;
    std::function<void(Sesion&)> preparar;
};

// Each study shows a different way the working flags drift from the tabs: at start-up
// the design flow suspends what full bank only rolls; coarse gravel rests at full bank
// and moves and armours at the design flow, finer gravel the other way round with a
// design flow within the banks; a sandy flood plain rechecks transport and
// armouring with its own flow after the channel; a boulder bed rests throughout; the
// accumulation re-runs the design-flow checks for a lowered bed, so the flood plain's
// armouring lands on the channel's flag; a bend adds the Richardson rate, which
// computes transport twice more; a soft cohesive channel erodes at full bank but not at
// a design flow within the banks, and stops eroding once the accumulation deepens it.
TEST_F(HallazgosPestanas, CadaHallazgoDiceLoQueMostroSuPestana) {
    const Estudio estudios[] = {
        {"arranque", [](Sesion&) {}},
        {"grava", [](Sesion& s) { s.Grava(); }},
        {"grava fina que se mueve a cauce lleno y no con un caudal menor",
         [](Sesion& s) {
             s.IrA("Sedimento");
             s.f.Escribir("eud50m", "3");
             s.f.Escribir("eud90m", "10");
             s.IrA("Forzante");
             s.f.Escribir("euQd", "10000");
         }},
        {"grava con planicie arenosa",
         [](Sesion& s) {
             s.Grava();
             s.PlanicieArenosa();
         }},
        {"arena con planicie arenosa", [](Sesion& s) { s.PlanicieArenosa(); }},
        {"cantos en aguas claras", [](Sesion& s) { s.Cantos(); }},
        {"cantos en aguas claras con planicie arenosa",
         [](Sesion& s) {
             s.Cantos();
             s.PlanicieArenosa();
         }},
        {"acumulando con planicie arenosa",
         [](Sesion& s) {
             s.PlanicieArenosa();
             s.Acumulando();
         }},
        {"cauce cohesivo blando con caudal dentro del cauce",
         [](Sesion& s) {
             s.CauceCohesivoBlando();
             s.IrA("Forzante");
             s.f.Escribir("euQd", "10000");
         }},
        {"cantos en aguas claras con planicie arenosa, acumulando",
         [](Sesion& s) {
             s.Cantos();
             s.PlanicieArenosa();
             s.Acumulando();
         }},
        {"grava en curva",
         [](Sesion& s) {
             s.Grava();
             s.IrA("Geometria");
             s.f.Pulsar("rbRadio");
         }},
        {"cauce cohesivo blando que deja de erosionarse al acumular",
         [](Sesion& s) {
             s.CauceCohesivoBlando();
             s.IrA("Forzante");
             s.f.Escribir("euQd", "8600");
             s.Acumulando();
         }},
    };
    for (const auto& e : estudios) {
        SCOPED_TRACE(e.nombre);
        Sesion s(carpeta);
        e.preparar(s);
        s.ComprobarReporte();
    }
}

// What the start-up report says, as the tabs show it: full bank only rolls its sand,
// the design flow suspends it.
TEST_F(HallazgosPestanas, ArranqueFondoACauceLlenoYSuspensionEnElCauce) {
    Sesion s(carpeta);
    const std::vector<std::string> campos = s.Reporte();
    ASSERT_EQ(campos.size(), Filas().size() + kFigurasTransporte.size());
    std::map<int, std::string> porId;
    std::size_t i = 0;
    for (const auto& fila : Filas())
        porId[fila.id] = campos[i++];
    for (const auto& [id, _] : kFigurasTransporte)
        porId[id] = campos[i++];
    const std::map<int, std::string> esperados = {
        {100, "- Lecho vivo a cauce lleno\\par"},
        {101, "- Sólo transporte de fondo a cauce lleno\\par"},
        {102, "- Sólo transporte de fondo a cauce lleno\\par"},
        {103, "- No hay probabilidad de acorazamiento a cauce lleno\\par"},
        {104, ""},
        {105, "- Lecho vivo en cauce\\par"},
        {106, "- Hay transporte en suspensión en el cauce\\par"},
        {107, "- No hay probabilidad de acorazamiento en el cauce\\par"},
        {108, ""},
        {109, ""},
        {110, ""},
        {111, "- No hay erosión de la planicie por acción de la corriente\\par"},
        {112, "- No hay acorazamiento en el cauce\\par"},
        {27, "139.31 kg/s"},
        {36, "2118.4 kg/s"},
        {39, " N/A "},
    };
    for (const auto& [id, texto] : esperados)
        EXPECT_EQ(porId[id], texto) << "[$" << id << "]";
}

} // namespace
} // namespace sokav
