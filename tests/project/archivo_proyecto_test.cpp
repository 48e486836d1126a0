#include "app/main_form.h"
#include "project/archivo_proyecto.h"
#include "project/perfil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace sokav {
namespace {

namespace fs = std::filesystem;

const std::string kFiltro = "Archivos Sokav|*.skv|Todos|*.*";

class Proyecto : public ::testing::Test {
  protected:
    void SetUp() override {
        carpeta = fs::temp_directory_path() /
                  ("sokav_proyecto_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(carpeta);
        fs::create_directories(carpeta);
        form.FormCreate();
    }
    void TearDown() override { fs::remove_all(carpeta); }

    std::string Ruta(const std::string& nombre) const { return (carpeta / nombre).string(); }
    static std::string Leer(const std::string& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    static void Escribir(const std::string& p, const std::string& s) {
        std::ofstream f(p, std::ios::binary);
        f << s;
    }
    void Grabar(const std::string& ruta) {
        persona.Archivos.push_back(ruta);
        GrabarArchivoExecute(form);
    }
    void Cargar(const std::string& ruta) {
        persona.Archivos.push_back(ruta);
        CargarArchivoExecute(form);
    }
    double Base(const char* nombre) {
        return static_cast<double>(form.Cantidad(nombre).BaseValue());
    }

    fs::path carpeta;
    PersonaGuionada persona;
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria reporte;
    TMainForm form{persona, grafico, reporte};
};

TEST_F(Proyecto, ANewFileHoldsTheFortyKeysInTheSevenSectionsInOrder) {
    form.Modificado = true;
    Grabar(Ruta("nuevo.skv"));
    EXPECT_FALSE(form.Modificado);
    EXPECT_TRUE(persona.Preguntas.empty());
    ASSERT_EQ(persona.FiltrosPedidos.size(), 1u);
    EXPECT_EQ(persona.FiltrosPedidos[0].filtro, kFiltro);
    EXPECT_EQ(persona.FiltrosPedidos[0].extension, "skv");
    EXPECT_TRUE(persona.FiltrosPedidos[0].grabar);

    // Walk the file line by line against the table of keys.
    const std::string bytes = Leer(Ruta("nuevo.skv"));
    std::vector<std::string> lineas;
    size_t pos = 0;
    while (pos < bytes.size()) {
        const size_t fin = bytes.find("\r\n", pos);
        ASSERT_NE(fin, std::string::npos) << "every line ends with CR LF";
        lineas.push_back(bytes.substr(pos, fin - pos));
        pos = fin + 2;
    }
    const char* secciones[] = {"[Geometr\xED"
                               "a]",
                               "[Disipaci\xF3n]",
                               "[Fluido]",
                               "[Sedimento]",
                               "[Forzante]",
                               "[Condicionante]",
                               "[Erosi\xF3n]"};
    size_t i = 0, s = 0;
    std::string_view seccionActual;
    for (const ClaveProyecto& k : ClavesProyecto()) {
        if (k.seccion != seccionActual) {
            seccionActual = k.seccion;
            ASSERT_LT(i, lineas.size());
            EXPECT_EQ(lineas[i++], secciones[s++]);
        }
        ASSERT_LT(i, lineas.size());
        EXPECT_EQ(lineas[i].substr(0, lineas[i].find('=')), k.clave);
        ++i;
    }
    EXPECT_EQ(i, lineas.size());
    EXPECT_EQ(s, 7u);
    EXPECT_EQ(ClavesProyecto().size(), 40u);

    const Perfil p(bytes);
    EXPECT_EQ(p.LeerTexto("Geometría", "euBm"), "2000");
    EXPECT_EQ(p.LeerTexto("Geometría", "euBp"), "10000");
    EXPECT_EQ(p.LeerTexto("Geometría", "euI0"), "3E-5");
    EXPECT_EQ(p.LeerTexto("Geometría", "rbSin"), "1");
    EXPECT_EQ(p.LeerTexto("Geometría", "rbRadio"), "0");
    EXPECT_EQ(p.LeerTexto("Geometría", "euAng"), "1.22173047639603");
    EXPECT_EQ(p.LeerTexto("Sedimento", "cbCm"), "1");
    EXPECT_EQ(p.LeerTexto("Sedimento", "eud50m"), "0.00025");
    EXPECT_EQ(p.LeerTexto("Forzante", "euQd"), "55000");
    EXPECT_EQ(p.LeerTexto("Erosión", "euPcp"), "0.07");
}

TEST_F(Proyecto, ATemperatureShownInFahrenheitIsStoredInCelsius) {
    form.ElegirUnidad("euTa", 1);
    EXPECT_EQ(form.Cantidad("euTa").TextoVisible(), "68");
    Grabar(Ruta("f.skv"));
    EXPECT_EQ(Perfil(Leer(Ruta("f.skv"))).LeerTexto("Fluido", "euTa"), "20");
}

TEST_F(Proyecto, SavingOverAFileAsksAndKeepsItsOtherContent) {
    const std::string ruta = Ruta("viejo.skv");
    const std::string ajeno = "; escrito a mano\r\n[Notas]\r\nautor = Ana\r\n";
    Escribir(ruta, ajeno + "[Forzante]\r\nEUQD=1\r\nextra=sí\r\n");
    form.Escribir("euQd", "3000");
    ASSERT_TRUE(form.Modificado);

    // No writes nothing and keeps the mark.
    persona.Respuestas.push_back(false);
    Grabar(ruta);
    ASSERT_EQ(persona.Preguntas.size(), 1u);
    EXPECT_EQ(persona.Preguntas[0], "El archivo " + ruta +
                                        "ya existe.\n\r \xC2\xBF"
                                        "Desea sobreescribirlo?");
    EXPECT_EQ(Leer(ruta), ajeno + "[Forzante]\r\nEUQD=1\r\nextra=sí\r\n");
    EXPECT_TRUE(form.Modificado);

    persona.Respuestas.push_back(true);
    Grabar(ruta);
    const std::string despues = Leer(ruta);
    EXPECT_EQ(despues.substr(0, ajeno.size()), ajeno);
    EXPECT_NE(despues.find("[Forzante]\r\nEUQD=3000\r\nextra=sí\r\n"), std::string::npos);
    EXPECT_FALSE(form.Modificado);
    EXPECT_EQ(Perfil(despues).LeerReal("Geometría", "euBm", 0), 2000);
}

TEST_F(Proyecto, CancellingADialogChangesNothing) {
    form.Modificado = true;
    GrabarArchivoExecute(form);
    CargarArchivoExecute(form);
    EXPECT_TRUE(form.Modificado);
    EXPECT_EQ(persona.FiltrosPedidos.size(), 2u);
    EXPECT_FALSE(persona.FiltrosPedidos[1].grabar);
    EXPECT_EQ(persona.FiltrosPedidos[1].filtro, kFiltro);
    EXPECT_EQ(Base("euBm"), 2000);
    EXPECT_TRUE(fs::is_empty(carpeta));
}

TEST_F(Proyecto, AFailedSaveNamesTheFileAndLeavesItAndTheMarkAsTheyWere) {
    // A folder where the file should be: nothing can be written there, even as root.
    const std::string ruta = Ruta("carpeta.skv");
    fs::create_directories(ruta);
    form.Modificado = true;
    persona.Respuestas.push_back(true);
    Grabar(ruta);
    ASSERT_EQ(persona.Mensajes.size(), 1u);
    EXPECT_EQ(persona.Mensajes[0], "Unable to write to " + ruta);
    EXPECT_TRUE(form.Modificado);
    EXPECT_TRUE(fs::is_directory(ruta));

    const std::string imposible = "/proc/sokav/estudio.skv";
    Grabar(imposible);
    ASSERT_EQ(persona.Mensajes.size(), 2u);
    EXPECT_EQ(persona.Mensajes[1], "Unable to write to " + imposible);
    EXPECT_TRUE(form.Modificado);
}

TEST_F(Proyecto, AnUnreadableTypedValueStopsTheSaveBeforeTheFileIsTouched) {
    const std::string ruta = Ruta("a.skv");
    Escribir(ruta, "[Forzante]\r\neuQd=1\r\n");
    form.Teclear("euQd", "1..5");
    form.Modificado = true;
    persona.Mensajes.clear();
    persona.Respuestas.push_back(true);
    Grabar(ruta);
    ASSERT_EQ(persona.Mensajes.size(), 1u);
    EXPECT_EQ(persona.Mensajes[0], "'1..5' is not a valid floating point value");
    EXPECT_EQ(Leer(ruta), "[Forzante]\r\neuQd=1\r\n");
    EXPECT_TRUE(form.Modificado);
}

TEST_F(Proyecto, SavedAndLoadedAgainGivesTheSameInputs) {
    form.Escribir("euBm", "123.456");
    form.Escribir("euQd", "4321");
    form.Pulsar("rbGrado");
    form.ElegirItem("cbRg", 2);
    form.Pulsar("cConfluencia");
    form.Escribir("euThetar", "37.5");
    form.Pulsar("cContrae");
    form.Pulsar("cBSm");
    form.ElegirItem("cbCm", 0);
    form.ElegirUnidad("euBe", 1);
    form.Escribir("euBe", "0.75");
    Grabar(Ruta("ida.skv"));

    PersonaGuionada otra;
    TMainForm segundo(otra, grafico, reporte);
    segundo.FormCreate();
    otra.Archivos.push_back(Ruta("ida.skv"));
    CargarArchivoExecute(segundo);
    EXPECT_TRUE(otra.Mensajes.empty());
    EXPECT_FALSE(segundo.Modificado);
    for (const ClaveProyecto& k : ClavesProyecto()) {
        switch (k.tipo) {
        case TipoClave::Real:
            // The file holds doubles: equal there, the inputs are the same.
            EXPECT_EQ(static_cast<double>(segundo.Cantidad(k.clave).BaseValue()),
                      static_cast<double>(form.Cantidad(k.clave).BaseValue()))
                << k.clave;
            break;
        case TipoClave::Opcion:
            EXPECT_EQ(segundo.Opcion(k.clave).Checked(), form.Opcion(k.clave).Checked()) << k.clave;
            break;
        case TipoClave::Casilla:
            EXPECT_EQ(segundo.Casilla(k.clave).Checked(), form.Casilla(k.clave).Checked())
                << k.clave;
            break;
        case TipoClave::Indice:
            EXPECT_EQ(segundo.Lista(k.clave).ItemIndex(), form.Lista(k.clave).ItemIndex())
                << k.clave;
            break;
        }
    }
    EXPECT_EQ(Base("euBe"), 750);
    // The options ran their handlers on the way in.
    EXPECT_TRUE(segundo.Lista("cbRg").Visible());
    EXPECT_FALSE(segundo.Cantidad("euRc").Visible());
    EXPECT_TRUE(segundo.Cantidad("euThetar").Visible());
    EXPECT_FALSE(segundo.Cantidad("eud50m").Visible());
}

TEST_F(Proyecto, ABendWithAllThreeKeysAtZeroIsUncheckedWithoutRunningABendHandler) {
    form.Pulsar("rbRadio");
    ASSERT_TRUE(form.Cantidad("euRc").Visible());
    const std::string ruta = Ruta("curva.skv");
    Escribir(ruta, "[geometr\xCD"
                   "a]\nrbSin=0\nrbRadio=0\n");
    Cargar(ruta);
    EXPECT_FALSE(form.Opcion("rbSin").Checked());
    EXPECT_FALSE(form.Opcion("rbRadio").Checked());
    EXPECT_FALSE(form.Opcion("rbGrado").Checked());
    EXPECT_TRUE(form.Cantidad("euRc").Visible());
    EXPECT_TRUE(form.Cantidad("euAd").Visible());
}

TEST_F(Proyecto, AbsentEmptyAndMalformedFilesLoadWithoutAMessage) {
    const std::string vacio = Ruta("vacio.skv");
    Escribir(vacio, "");
    const std::string coma = Ruta("coma.skv");
    Escribir(coma, "[Geometr\xED"
                   "a]\r\neuBm=2000,5\r\nrbSin=si\r\ncbRg=7\r\n[Forzante]\r\neuQd=1e9x\r\n");
    std::string basura;
    for (int i = 0; i < 100000; ++i)
        basura += static_cast<char>((i * 7919) % 256);
    const std::string binario = Ruta("binario.skv");
    Escribir(binario, basura);

    for (const std::string& ruta :
         {Ruta("no_existe.skv"), vacio, coma, binario, carpeta.string()}) {
        form.Escribir("euBm", "2000");
        form.Modificado = true;
        Cargar(ruta);
        EXPECT_EQ(Base("euBm"), 0) << ruta;
        EXPECT_EQ(Base("euQd"), 0) << ruta;
        EXPECT_FALSE(form.Opcion("rbSin").Checked()) << ruta;
        EXPECT_FALSE(form.Modificado) << ruta;
        EXPECT_EQ(form.Cantidad("euBm").TextoVisible(), "0") << ruta;
    }
    EXPECT_EQ(form.Lista("cbRg").ItemIndex(), 0) << "a missing index reads as item 0";
    EXPECT_TRUE(persona.Mensajes.empty());
}

TEST_F(Proyecto, AnIndexOutsideTheListSelectsNothing) {
    const std::string ruta = Ruta("indice.skv");
    Escribir(ruta, "[Sedimento]\r\ncbCm=$2\r\ncbCp=3\r\n");
    Cargar(ruta);
    EXPECT_EQ(form.Lista("cbCm").ItemIndex(), 2);
    EXPECT_EQ(form.Lista("cbCp").ItemIndex(), -1);
}

TEST_F(Proyecto, LoadingRecomputesTheTabsAsAPersonsChangesWould) {
    const std::string ruta = Ruta("puente.skv");
    Escribir(ruta, Leer(std::string(SOKAV_DIR_FUENTE) + "/ejemplos/puente.skv"));
    Cargar(ruta);
    EXPECT_TRUE(form.Casilla("cContrae").Checked());
    EXPECT_TRUE(form.Casilla("cPilas").Checked());
    EXPECT_EQ(Base("euBe"), 250);
    EXPECT_EQ(Base("euQd"), 4000);
    EXPECT_EQ(form.Motor.Qd, 4000) << "the Forzante tab ran with the loaded discharge";
    EXPECT_EQ(form.Panel1().Caption(), "OK");
    EXPECT_FALSE(form.Modificado);
}

} // namespace
} // namespace sokav
