// The menu entries the form answers itself.

#include "persona_formulario.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace sokav::prueba {
namespace {

namespace fs = std::filesystem;

// A form whose program folder holds a small report template.
class Menu : public ::testing::Test {
  protected:
    fs::path carpeta = fs::temp_directory_path() / ("sokav_menu_" + std::to_string(::getpid()));
    PersonaGuionada persona;
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria reporte;
    TMainForm f{persona, grafico, reporte, (carpeta / "").string()};

    void SetUp() override {
        fs::create_directories(carpeta);
        std::ofstream(carpeta / "ModeloRep.rtf", std::ios::binary) << "{\\rtf1 [$1]}";
        f.FormCreate();
    }
    void TearDown() override { fs::remove_all(carpeta); }
};

TEST_F(Menu, ImprimirReporteGeneraElReporteYLoImprime) {
    f.Gesto([&] { f.ImprimirReporteClick(); });
    EXPECT_TRUE(persona.Mensajes.empty());
    EXPECT_EQ(reporte.TrabajosImpresos, (std::vector<std::string>{"Impresion de Sokav"}));
    EXPECT_EQ(reporte.Contenido, "{\\rtf1 2000 m}");

    f.Escribir("euBm", "2500");
    f.Gesto([&] { f.ImprimirReporteClick(); });
    EXPECT_EQ(reporte.Contenido, "{\\rtf1 2500 m}") << "always the current study";
    EXPECT_EQ(reporte.TrabajosImpresos.size(), 2u);
}

TEST_F(Menu, ImprimirReporteConUnaEvaluacionFallidaNoImprime) {
    f.Escribir("euTa", "0");
    f.Gesto([&] { f.ImprimirReporteClick(); });
    EXPECT_TRUE(reporte.TrabajosImpresos.empty());
    EXPECT_EQ(f.Panel1().Caption(), "Temperatura fuera de rango");
}

TEST_F(Menu, SinPlantillaElErrorVaALaVentanaYNadaSeImprime) {
    fs::remove(carpeta / "ModeloRep.rtf");
    f.Gesto([&] { f.ImprimirReporteClick(); });
    EXPECT_EQ(persona.Mensajes.size(), 1u);
    EXPECT_TRUE(reporte.TrabajosImpresos.empty());
}

} // namespace
} // namespace sokav::prueba
