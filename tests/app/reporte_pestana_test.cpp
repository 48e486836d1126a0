// The Reporte tab as a person meets it: showing it builds the report from the current
// inputs; a stopped evaluation says so in the report; template faults reach the error box.

#include "app/main_form.h"
#include "app/reporte_pestana.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace sokav {
namespace {

namespace fs = std::filesystem;

// A form whose program folder is a fresh temporary one, so each test chooses its own
// template; `ModeloReal()` puts the shipped template there.
class PestanaReporte : public ::testing::Test {
  protected:
    fs::path carpeta = fs::temp_directory_path() /
                       ("sokav_pestana_" + std::to_string(::getpid()) + "_" +
                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    PersonaGuionada persona;
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria vista;
    TMainForm f{persona, grafico, vista, (carpeta / "").string()};

    void SetUp() override {
        fs::remove_all(carpeta);
        fs::create_directories(carpeta);
        f.FormCreate();
    }
    void TearDown() override { fs::remove_all(carpeta); }

    void Modelo(const std::string& bytes) {
        std::ofstream(carpeta / "ModeloRep.rtf", std::ios::binary) << bytes;
    }
    void ModeloReal() {
        fs::copy_file(fs::path(SOKAV_DIR_BINARIOS) / "ModeloRep.rtf", carpeta / "ModeloRep.rtf",
                      fs::copy_options::overwrite_existing);
    }
    // Shows the Reporte tab afresh, as a person does by coming back to it.
    void VerReporte() {
        if (f.Pestanas().at(f.PestanaActiva())->Nombre() == "TabSheet5")
            f.MostrarPestana("Geometria");
        f.MostrarPestana("TabSheet5");
    }
};

TEST_F(PestanaReporte, ValoresConSusUnidadesTalComoSeVen) {
    Modelo("[$1]|[$13]|[$4]|[$5]|[$6]|[$17]|[$18]|[$20]|[$21]|[$80]|[$0]");
    f.Escribir("euBm", "12.5");
    VerReporte();
    EXPECT_EQ(
        f.FlujoReporte,
        "12.5 m|20 \xB0"
        "C|3 cm/km|N/A|N/A|Diametro medio 0.25 mm|Diametro 90% 2 mm|Compactaci\xF3n Firme| | | ");
    EXPECT_EQ(vista.Contenido, f.FlujoReporte);
    EXPECT_TRUE(vista.SoloLectura);
    EXPECT_TRUE(persona.Mensajes.empty());

    // A change of display unit shows in the report as on the screen.
    f.ElegirUnidad("euTa", "°F");
    f.ElegirUnidad("euBm", "km");
    VerReporte();
    // The report shows the number as the edit shows it, rounded to its decimals.
    EXPECT_EQ(f.FlujoReporte.substr(0, 15), "0.013 km|68 \xB0"
                                            "F|");
}

TEST_F(PestanaReporte, LechoCohesivoYCurvatura) {
    Modelo("[$25]|[$49]|[$17]|[$18]|[$5]|[$114]|[$116]");
    f.Pulsar("cBSm");
    f.Pulsar("rbGrado");
    f.ElegirItem("cbRg", 1);
    VerReporte();
    const std::string inicio = " N/A | N/A|Compactaci\xF3n Firme| |Grado de Curvatura Severa||";
    ASSERT_EQ(f.FlujoReporte.substr(0, inicio.size()), inicio);
    const std::string lateral = f.FlujoReporte.substr(inicio.size());
    EXPECT_TRUE(lateral == "- Hay erosi\xF3n lateral por avance de meandro\\par" ||
                lateral == "- Hay erosi\xF3n lateral en cauce recto\\par")
        << lateral;
}

TEST_F(PestanaReporte, MostrarDosVecesDaLoMismoYUnCambioSeVe) {
    ModeloReal();
    VerReporte();
    const std::string primero = f.FlujoReporte;
    ASSERT_FALSE(primero.empty());
    EXPECT_EQ(primero.find("[$"), std::string::npos);
    VerReporte();
    EXPECT_EQ(f.FlujoReporte, primero); // emptied before each fill, never accumulated
    EXPECT_EQ(vista.Contenido, primero);

    f.MostrarPestana("Forzante");
    f.Escribir("euQd", "30000");
    VerReporte();
    EXPECT_NE(f.FlujoReporte, primero);
    EXPECT_NE(f.FlujoReporte.find("30000 m\xB3/s"), std::string::npos);
    EXPECT_EQ(vista.Contenido, f.FlujoReporte);
}

// A stopped evaluation still gives a report, and it says so: the stop paragraph names
// the tab and the cause, and every result the evaluation did not reach reads N/A rather
// than a figure of the earlier inputs.
TEST_F(PestanaReporte, UnaEvaluacionDetenidaDiceDondeYPorQueYNoMuestraCifrasViejas) {
    Modelo("[$117]|[$13]|[$11]|[$25]|[$49]");
    VerReporte();
    const std::string completo = f.FlujoReporte;
    ASSERT_EQ(completo.rfind("|20 \xB0"
                             "C|20200 m\xB3/s|",
                             0),
              0u)
        << completo;
    ASSERT_EQ(completo.find("N/A"), std::string::npos) << completo;

    f.MostrarPestana("tFluido");
    f.Escribir("euTa", "150");
    VerReporte();
    EXPECT_TRUE(f.Motor.FalloCalculo);
    EXPECT_EQ(f.FlujoReporte,
              "{\\b El \xFAltimo c\xE1lculo se detuvo en la pesta\xF1"
              "a Fluido: Temperatura fuera "
              "de rango. Los resultados que no lleg\xF3 a calcular figuran como N/A.}\\par "
              "|150 \xB0"
              // Row 25 has its own "not applicable" form, with a blank on each side.
              "C|20200 m\xB3/s| N/A | N/A");
    EXPECT_EQ(vista.Contenido, f.FlujoReporte);
    EXPECT_TRUE(vista.SoloLectura);

    f.MostrarPestana("tFluido");
    f.Escribir("euTa", "20");
    VerReporte();
    EXPECT_EQ(f.FlujoReporte, completo);
}

TEST_F(PestanaReporte, UnFalloAritmeticoSeNombraEnElReporte) {
    Modelo("[$117]|[$11]|[$30]");
    f.Escribir("euBm", "0");
    VerReporte();
    EXPECT_EQ(f.FlujoReporte,
              "{\\b El \xFAltimo c\xE1lculo se detuvo en la pesta\xF1"
              "a Disipaci\xF3n por un error "
              "de c\xE1lculo: divisi\xF3n por cero. Los resultados que no lleg\xF3 a calcular "
              "figuran como N/A.}\\par | N/A|55000 m\xB3/s");
    EXPECT_TRUE(persona.Mensajes.empty());
}

TEST_F(PestanaReporte, FallosDeLaPlantillaLleganAlCuadroDeError) {
    struct Caso {
        std::string modelo, mensaje, flujo;
    };
    const Caso casos[] = {
        {"{\\rtf1 [$3] [x] fin}",
         "Identificador de reporte [$--] no v\u00e1lido (fuentes\\Main, line 1900)",
         "{\\rtf1 10 m [x"},
        {"{\\rtf1 [$12a]}", "'12a' is not a valid integer value", "{\\rtf1 "},
    };
    for (const auto& c : casos) {
        Modelo("{\\rtf1 [$13]}");
        VerReporte();
        ASSERT_TRUE(persona.Mensajes.empty());
        Modelo(c.modelo);
        VerReporte();
        ASSERT_EQ(persona.Mensajes.size(), 1u);
        EXPECT_EQ(persona.Mensajes[0], c.mensaje);
        EXPECT_EQ(f.FlujoReporte, c.flujo);
        // The view was emptied for the new report and never got it.
        EXPECT_EQ(vista.Contenido, "");
        EXPECT_FALSE(vista.SoloLectura);
        persona.Mensajes.clear();
    }

    fs::remove(carpeta / "ModeloRep.rtf");
    VerReporte();
    ASSERT_EQ(persona.Mensajes.size(), 1u);
    EXPECT_EQ(persona.Mensajes[0], "Cannot open file " + (carpeta / "ModeloRep.rtf").string());
    EXPECT_EQ(f.FlujoReporte, "");
}

TEST_F(PestanaReporte, ImprimirConElTituloDelTrabajo) {
    ModeloReal();
    VerReporte();
    f.PulsarBoton("Button8");
    EXPECT_EQ(vista.TrabajosImpresos, std::vector<std::string>{"Impresion de Sokav"});
}

// The form as the report's source, read directly.
TEST_F(PestanaReporte, LaFuenteLeeLosControlesDelFormulario) {
    FuenteReporteFormulario fuente(f);
    EXPECT_TRUE(fuente.Marcado("rbSin"));
    EXPECT_FALSE(fuente.Marcado("rbRadio"));
    EXPECT_TRUE(fuente.Marcado("cBSp"));
    EXPECT_FALSE(fuente.Marcado("cBSm"));
    EXPECT_EQ(fuente.Seleccionado("cbCp"), 1);
    EXPECT_EQ(fuente.TextoConUnidad("euBp"), "10 km");
    // A hidden edit still gives its text.
    ASSERT_FALSE(f.Cantidad("euRc").Visible());
    EXPECT_EQ(fuente.TextoConUnidad("euRc"), f.Cantidad("euRc").TextoVisible() + " m");
    EXPECT_EQ(&fuente.Motor(), &f.Motor);
}

// A view that could not show the whole report (a damaged template) says why; the person
// reads it once the report is shown and the view is read-only again.
class VistaConAviso : public VistaReporteMemoria {
  public:
    std::string CargarRtf(const std::string& bytes) override {
        VistaReporteMemoria::CargarRtf(bytes);
        SoloLecturaAlCargar = SoloLectura;
        return "parte del reporte no se muestra";
    }
    bool SoloLecturaAlCargar = true;
};

TEST(PestanaReporteAviso, ElAvisoDeLaVistaLlegaALaPersona) {
    PersonaGuionada persona;
    VentanaGraficoMemoria grafico;
    VistaConAviso vista;
    TMainForm f(persona, grafico, vista, std::string(SOKAV_DIR_BINARIOS) + "/");
    f.FormCreate();
    f.MostrarPestana("TabSheet5");
    EXPECT_FALSE(vista.Contenido.empty());
    EXPECT_FALSE(vista.SoloLecturaAlCargar);
    EXPECT_TRUE(vista.SoloLectura);
    EXPECT_EQ(persona.Mensajes, std::vector<std::string>{"parte del reporte no se muestra"});
}

} // namespace
} // namespace sokav
