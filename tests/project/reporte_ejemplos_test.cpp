// The filled report of every example study, opened in a real word processor: each value
// and finding of the study is there, accents and unit symbols intact.

#include "app/main_form.h"
#include "app/reporte_pestana.h"
#include "project/archivo_proyecto.h"
#include "project/perfil.h"
#include "report/conversion_rtf.h"
#include "report/reemplazos.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace sokav {
namespace {

namespace fs = std::filesystem;

struct ReporteDeEjemplo {
    std::string rtf;
    std::vector<std::string> textos; // every value and finding, as a person reads them
};

ReporteDeEjemplo Llenar(const fs::path& ejemplo) {
    PersonaGuionada persona;
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria vista;
    TMainForm f(persona, grafico, vista, std::string(SOKAV_DIR_BINARIOS) + "/");
    f.FormCreate();
    CargarProyecto(f, AbrirPerfil(ejemplo.string()));
    f.MostrarPestana("TabSheet5");
    EXPECT_FALSE(f.Motor.FalloCalculo) << ejemplo;
    EXPECT_TRUE(persona.Mensajes.empty()) << ejemplo;
    EXPECT_EQ(vista.Contenido, f.FlujoReporte) << ejemplo;

    ReporteDeEjemplo r{f.FlujoReporte, {}};
    const FuenteReporteFormulario fuente(f);
    std::vector<int> numeros;
    for (int n = 1; n <= 75; ++n)
        numeros.push_back(n);
    for (int n = 100; n <= 116; ++n)
        numeros.push_back(n);
    for (int n : numeros) {
        std::string t = TextoDeIdentificador(n, fuente);
        if (t.size() >= 4 && t.compare(t.size() - 4, 4, "\\par") == 0)
            t.erase(t.size() - 4);
        const auto inicio = t.find_first_not_of(' ');
        if (inicio == std::string::npos)
            continue;
        r.textos.push_back(t.substr(inicio, t.find_last_not_of(' ') - inicio + 1));
    }
    return r;
}

TEST(ReporteEjemplos, AbrenEnUnProcesadorDeTextosConTodosSusValores) {
    if (!prueba::HayLibreOffice())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    std::map<std::string, ReporteDeEjemplo> ejemplos;
    std::map<std::string, std::string> rtfs;
    for (const auto& e : fs::directory_iterator(fs::path(SOKAV_DIR_FUENTE) / "ejemplos"))
        if (e.path().extension() == ".skv") {
            const std::string nombre = e.path().stem().string();
            ejemplos[nombre] = Llenar(e.path());
            rtfs[nombre] = ejemplos[nombre].rtf;
        }
    ASSERT_FALSE(ejemplos.empty());

    const fs::path carpeta =
        fs::temp_directory_path() / ("sokav_ejemplos_" + std::to_string(::getpid()));
    fs::remove_all(carpeta);
    const auto textos = prueba::TextosConLibreOffice(rtfs, carpeta);
    fs::remove_all(carpeta);

    for (const auto& [nombre, ejemplo] : ejemplos) {
        auto it = textos.find(nombre);
        ASSERT_NE(it, textos.end()) << "LibreOffice did not convert " << nombre;
        const std::string& texto = it->second;
        EXPECT_NE(texto.find("Reporte de erosión del lecho"), std::string::npos) << nombre;
        for (const auto& t : ejemplo.textos)
            EXPECT_NE(texto.find(t), std::string::npos) << nombre << ": " << t;
        EXPECT_EQ(texto.find("[$"), std::string::npos) << nombre;
    }
}

} // namespace
} // namespace sokav
