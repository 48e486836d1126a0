#include "app/main_form.h"
#include "cli/instantanea.h"
#include "ejecutar.h"
#include "lector_json.h"
#include "project/archivo_proyecto.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace sokav {
namespace {

namespace fs = std::filesystem;
using prueba::Calc;
using prueba::Ejemplo;
using prueba::LeerJson;

std::vector<std::string> Lineas(const std::string& s) {
    std::vector<std::string> r;
    size_t pos = 0;
    while (pos < s.size()) {
        size_t fin = s.find('\n', pos);
        if (fin == std::string::npos)
            fin = s.size();
        r.push_back(s.substr(pos, fin - pos));
        pos = fin + 1;
    }
    return r;
}

class Carpeta : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("sokav_calc_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Ruta(const std::string& n) const { return (dir / n).string(); }
    fs::path dir;
};

TEST(Calc, EachExampleGivesAValidSnapshotOfTheStudyItHolds) {
    struct Caso {
        const char* archivo;
        double Bm, Qd;
        bool contrae, pilas, radio, confluencia, cohesivo;
    };
    const Caso casos[] = {
        {"inicio.skv", 2000, 55000, false, false, false, false, false},
        {"puente.skv", 300, 4000, true, true, false, false, false},
        {"cauce_cohesivo.skv", 80, 600, false, false, false, false, true},
        {"curva_confluencia.skv", 300, 4000, false, false, true, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.archivo);
        const auto r = Calc({Ejemplo(c.archivo), "--json"});
        ASSERT_EQ(r.estado, 0) << r.err;
        EXPECT_EQ(r.err, "");
        const auto j = LeerJson(r.out);
        EXPECT_EQ(j["panel"]["texto"].Txt(), "OK");
        EXPECT_FALSE(j["panel"]["rojo"].Log());
        EXPECT_FALSE(j["modificado"].Log());
        const auto& m = j["motor"];
        EXPECT_EQ(m["Bm"].Num(), c.Bm);
        EXPECT_EQ(m["Qd"].Num(), c.Qd);
        EXPECT_EQ(m["ConContraccion"].Log(), c.contrae);
        EXPECT_EQ(m["ConPilas"].Log(), c.pilas);
        EXPECT_EQ(m["Curvo"].Log(), c.radio);
        EXPECT_EQ(m["ConConfluencia"].Log(), c.confluencia);
        EXPECT_EQ(m["CohesivoM"].Log(), c.cohesivo);
        EXPECT_FALSE(m["FalloCalculo"].Log());
        EXPECT_EQ(m["YCurva"].Lis().size(), 51u);
        EXPECT_EQ(m["QCurva"].Lis().size(), 51u);
        for (const char* entero : {"Nll", "GradoCurva", "CompactM", "CompactP", "CompactSel"})
            EXPECT_EQ(m[entero].literal.find_first_of(".eE"), std::string::npos) << entero;
        const auto& ctl = j["controles"];
        EXPECT_EQ(ctl["euBm"]["valor"].Num(), c.Bm);
        EXPECT_EQ(ctl["euQd"]["valor"].Num(), c.Qd);
        EXPECT_EQ(ctl["cContrae"]["marcado"].Log(), c.contrae);
        EXPECT_EQ(ctl["rbRadio"]["marcado"].Log(), c.radio);
        EXPECT_EQ(ctl["euRc"]["visible"].Log(), c.radio);
        EXPECT_EQ(ctl["euThetar"]["visible"].Log(), c.confluencia);
        EXPECT_EQ(ctl["eud50m"]["visible"].Log(), !c.cohesivo);
        // The scour evaluation ran: the graph lists hold what the scour tabs offer.
        EXPECT_FALSE(ctl["lbValorGraficoT"]["entradas"].Lis().empty());
    }
}

TEST(Calc, TheStartUpStudyIsWhatTheProgramShowsWithoutAFile) {
    const auto conArchivo = Calc({Ejemplo("inicio.skv"), "--json"});
    const auto sinArchivo = Calc({"--json"});
    ASSERT_EQ(sinArchivo.estado, 0);
    EXPECT_EQ(conArchivo.out, sinArchivo.out);
}

TEST(Calc, ControlsCarryTheFieldsOfTheirKind) {
    const auto r = Calc({"--json", "--pestana", "Condicionante"});
    ASSERT_EQ(r.estado, 0) << r.err;
    // The caption's line feed and carriage return stay as the two escaped characters.
    EXPECT_NE(r.out.find("\"Relaci\xC3\xB3n de contracci\xC3\xB3n\\n\\rpara el cauce\""),
              std::string::npos);
    const auto j = LeerJson(r.out);
    const auto& c = j["controles"];
    EXPECT_EQ(c["euBp"]["tipo"].Txt(), "cantidad");
    EXPECT_EQ(c["euBp"]["texto"].Txt(), "10");
    EXPECT_EQ(c["euBp"]["valor"].Num(), 10000);
    EXPECT_EQ(c["euBp"]["unidad"].Txt(), "km");
    EXPECT_EQ(c["euBp"]["titulo"].Txt(), "Ancho superficial de la planicie de inundacion");
    EXPECT_TRUE(c["euBp"]["visible"].Log());
    EXPECT_FALSE(c["euBp"]["solo_lectura"].Log());
    EXPECT_TRUE(c["eurm"]["solo_lectura"].Log());
    EXPECT_EQ(c["rbSin"]["tipo"].Txt(), "opcion");
    EXPECT_TRUE(c["rbSin"]["marcado"].Log());
    EXPECT_EQ(c["rbSin"]["titulo"].Txt(), "Sin");
    EXPECT_EQ(c["cBSp"]["tipo"].Txt(), "casilla");
    EXPECT_EQ(c["cBSp"]["titulo"].Txt(), "Cohesivo");
    EXPECT_EQ(c["cbCm"]["tipo"].Txt(), "lista");
    EXPECT_EQ(c["cbCm"]["elementos"][2].Txt(), "Dura");
    EXPECT_EQ(c["cbCm"]["indice"].Num(), 1);
    EXPECT_EQ(c["lblRg"]["tipo"].Txt(), "etiqueta");
    EXPECT_FALSE(c["lblRg"]["visible"].Log());
    EXPECT_EQ(c["MsgsF"]["tipo"].Txt(), "memo");
    EXPECT_FALSE(c["MsgsF"]["lineas"].Lis().empty());
    EXPECT_EQ(c["lbValorGraficoG"]["tipo"].Txt(), "grafico");
    // Only the cascade up to the tab shown ran: no scour yet.
    EXPECT_TRUE(c["lbValorGraficoG"]["entradas"].Lis().empty());
    EXPECT_EQ(j["motor"]["DHM_t_L"].Num(), 0);
}

// The same gestures on a form in this process and through the command line give the
// same snapshot: sokav-calc adds nothing of its own between the person and the form.
TEST(Calc, ActionsReproduceAPersonsGestures) {
    const auto r = Calc({Ejemplo("puente.skv"), "--json", "-a", "escribir=euQd:5e3", "-a",
                         "marcar=cbAcumular", "-a", "mostrar=Erosion", "-a", "elegir=cbGen:1", "-a",
                         "unidad=euTa:1", "--pestana", "TabSheet4"});
    ASSERT_EQ(r.estado, 0) << r.err;
    const auto j = LeerJson(r.out);
    EXPECT_EQ(j["controles"]["euQd"]["valor"].Num(), 5000);
    EXPECT_EQ(j["controles"]["euQd"]["texto"].Txt(), "5000");
    EXPECT_TRUE(j["controles"]["cbAcumular"]["marcado"].Log());
    EXPECT_EQ(j["controles"]["cbGen"]["indice"].Num(), 1);
    EXPECT_EQ(j["controles"]["euTa"]["unidad"].Txt(), "°F");
    EXPECT_EQ(j["motor"]["Qd"].Num(), 5000);
    EXPECT_TRUE(j["motor"]["Acumular"].Log());
    EXPECT_TRUE(j["modificado"].Log());

    PersonaGuionada persona;
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria reporte;
    TMainForm form(persona, grafico, reporte);
    form.FormCreate();
    persona.Archivos.push_back(Ejemplo("puente.skv"));
    form.Modificado = true;
    CargarArchivoExecute(form);
    form.Escribir("euQd", "5e3");
    form.Pulsar("cbAcumular");
    form.MostrarPestana("Erosion");
    form.ElegirItem("cbGen", 1);
    form.ElegirUnidad("euTa", 1);
    form.MostrarPestana("TabSheet4");
    EXPECT_EQ(r.out, InstantaneaJson(form));
}

TEST(Calc, EachExampleShowsWhatTheFormShowsForThatFile) {
    for (const char* archivo :
         {"inicio.skv", "puente.skv", "cauce_cohesivo.skv", "curva_confluencia.skv"}) {
        const auto r = Calc({Ejemplo(archivo), "--json"});
        ASSERT_EQ(r.estado, 0) << r.err;
        PersonaGuionada persona;
        VentanaGraficoMemoria grafico;
        VistaReporteMemoria reporte;
        TMainForm form(persona, grafico, reporte);
        form.FormCreate();
        persona.Archivos.push_back(Ejemplo(archivo));
        CargarArchivoExecute(form);
        form.MostrarPestana("TabSheet5");
        EXPECT_EQ(r.out, InstantaneaJson(form)) << archivo;
    }
}

TEST(Calc, CheckBoxesEndAsAskedAndRadioButtonsAreClicked) {
    const auto r =
        Calc({"--json", "--pestana", "Geometria", "-a", "marcar=cBSp", "-a", "desmarcar=cContrae",
              "-a", "marcar=cConfluencia", "-a", "marcar=rbGrado"});
    ASSERT_EQ(r.estado, 0) << r.err;
    const auto c = LeerJson(r.out)["controles"];
    EXPECT_TRUE(c["cBSp"]["marcado"].Log()) << "already ticked: no click";
    EXPECT_FALSE(c["cContrae"]["marcado"].Log());
    EXPECT_TRUE(c["cConfluencia"]["marcado"].Log());
    EXPECT_TRUE(c["euThetar"]["visible"].Log());
    EXPECT_TRUE(c["rbGrado"]["marcado"].Log());
    EXPECT_FALSE(c["rbSin"]["marcado"].Log());
    EXPECT_TRUE(c["cbRg"]["visible"].Log());
}

TEST(Calc, UsageErrorsGiveOneLineAndStatusTwo) {
    const std::vector<std::vector<std::string>> casos = {
        {"--desconocida"},
        {"-x"},
        {"--pestana", "Informe"},
        {"--pestana"},
        {"-a"},
        {"-a", "volar=euBm"},
        {"-a", "mostrar=Nada"},
        {"-a", "escribir=euBm"},
        {"-a", "escribir=noexiste:3"},
        {"-a", "escribir=euQll:3"},
        {"-a", "marcar=euBm"},
        {"-a", "desmarcar=rbSin"},
        {"-a", "elegir=cbCm:x"},
        {"-a", "elegir=cbCm:-1"},
        {"-a", "elegir=cbCm:3"},
        {"-a", "elegir=euBm:0"},
        {"-a", "unidad=euTa:3"},
        {"-a", "cargar="},
        {"uno.skv", "dos.skv"},
    };
    for (const auto& args : casos) {
        const auto r = Calc(args);
        EXPECT_EQ(r.estado, 2) << args.back();
        EXPECT_EQ(r.out, "") << args.back();
        const auto lineas = Lineas(r.err);
        ASSERT_EQ(lineas.size(), 1u) << r.err;
        EXPECT_EQ(lineas[0].rfind("sokav-calc: ", 0), 0u) << lineas[0];
    }
}

TEST(Calc, MessageBoxesGoToStandardErrorAndTheRunGoesOn) {
    const auto r =
        Calc({"-a", "escribir=euQd:1..5", "-a", "escribir=eud50m:0.01", "--pestana", "Sedimento"});
    EXPECT_EQ(r.estado, 0);
    const auto lineas = Lineas(r.err);
    ASSERT_GE(lineas.size(), 2u) << r.err;
    EXPECT_EQ(lineas[0], "mensaje: '1..5' is not a valid floating point value");
    for (const auto& l : lineas)
        EXPECT_EQ(l.rfind("mensaje: ", 0), 0u) << l;
    EXPECT_NE(r.out.find("Estado: "), std::string::npos);
}

TEST(Calc, TheSummaryShowsTheStatusAndTheVisibleResults) {
    const auto r = Calc({Ejemplo("puente.skv")});
    ASSERT_EQ(r.estado, 0) << r.err;
    EXPECT_NE(r.out.find("Estado: OK\n"), std::string::npos);
    EXPECT_NE(r.out.find("Pestaña activa: Reporte\n"), std::string::npos);
    EXPECT_NE(r.out.find("  Caudal a cauce lleno: "), std::string::npos);
    EXPECT_NE(r.out.find("  Relación de contracción para el cauce: 0.833\n"), std::string::npos);
    EXPECT_NE(r.out.find("Sokav. Local\n"), std::string::npos);
    EXPECT_NE(r.out.find("(CSU): "), std::string::npos);
}

TEST_F(Carpeta, SavingAndLoadingFromTheCommandLine) {
    const std::string f = Ruta("estudio");
    auto r =
        Calc({Ejemplo("curva_confluencia.skv"), "-a", "grabar=" + f, "--pestana", "Geometria"});
    ASSERT_EQ(r.estado, 0) << r.err;
    EXPECT_EQ(prueba::LeerArchivo(f + ".skv"),
              prueba::LeerArchivo(Ejemplo("curva_confluencia.skv")))
        << "the default extension is added and the values come back unchanged";
    r = Calc({"--json", "-a", "cargar=" + f, "--pestana", "Geometria"});
    ASSERT_EQ(r.estado, 0) << r.err;
    EXPECT_TRUE(LeerJson(r.out)["controles"]["rbRadio"]["marcado"].Log());
    EXPECT_FALSE(LeerJson(r.out)["modificado"].Log());
}

TEST_F(Carpeta, AStudyThatCannotBeWrittenIsReportedAndLeftIntact) {
    // A folder in place of the file, and a path under /proc: neither can be written,
    // whoever runs the test.
    const std::string enCarpeta = Ruta("carpeta.skv");
    fs::create_directories(enCarpeta + "/dentro");
    for (const std::string& destino : {enCarpeta, std::string("/proc/sokav.skv")}) {
        const auto r = Calc({"--json", "-a", "escribir=euBm:5", "-a", "grabar=" + destino});
        EXPECT_EQ(r.estado, 1);
        EXPECT_EQ(r.err, "mensaje: Unable to write to " + destino + "\n");
        EXPECT_TRUE(LeerJson(r.out)["modificado"].Log()) << "the mark stays";
    }
    EXPECT_TRUE(fs::is_directory(enCarpeta + "/dentro"));
}

TEST_F(Carpeta, TheReportIsWrittenWhereAsked) {
    const std::string f = Ruta("reporte.rtf");
    auto r = Calc({Ejemplo("puente.skv"), "--reporte", f});
    ASSERT_EQ(r.estado, 0) << r.err;
    const std::string rtf = prueba::LeerArchivo(f);
    EXPECT_EQ(rtf.rfind("{\\rtf", 0), 0u);
    EXPECT_EQ(rtf.find("[$"), std::string::npos) << "every identifier was replaced";

    // A template that is not there is the program's message, and no report is written.
    r = Calc({"--plantilla", Ruta("no_hay.rtf"), "--reporte", Ruta("vacio.rtf")});
    EXPECT_EQ(r.estado, 1);
    EXPECT_EQ(r.err.rfind("mensaje: ", 0), 0u) << r.err;
    EXPECT_FALSE(fs::exists(Ruta("vacio.rtf")));

    // A report that cannot be written stops the run.
    r = Calc({"--reporte", "/proc/sokav.rtf"});
    EXPECT_EQ(r.estado, 1);
    EXPECT_NE(r.err.find("Unable to write to /proc/sokav.rtf"), std::string::npos);
}

TEST(Calc, HelpIsPrintedOnRequest) {
    const auto r = Calc({"--ayuda"});
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.out.rfind("Uso: sokav-calc", 0), 0u);
}

} // namespace
} // namespace sokav
