// The unsaved-changes mark and the question on closing.

#include "persona_formulario.h"

namespace sokav::prueba {
namespace {

using Modificado = PersonaFormulario;

TEST_F(Modificado, ArrancarYCerrarNoPreguntaNada) {
    EXPECT_TRUE(f.PedirCierre());
    EXPECT_TRUE(f.Cerrada());
    EXPECT_TRUE(persona.Preguntas.empty());
}

TEST_F(Modificado, CambiarLaUnidadDeUnAnchoMarcaElEstudio) {
    f.ElegirUnidad("euBm", "km");
    EXPECT_EQ(Texto("euBm"), "2");
    EXPECT_TRUE(f.Modificado);

    EXPECT_FALSE(f.PedirCierre()) << "No keeps the window";
    EXPECT_EQ(persona.Preguntas,
              (std::vector<std::string>{"Hay cambios sin guardar.  Seguro que desea salir?"}));
    EXPECT_FALSE(f.Cerrada());
    EXPECT_TRUE(f.Modificado);

    persona.Respuestas.push_back(true);
    f.SalirExecute();
    EXPECT_TRUE(f.Cerrada());
    EXPECT_EQ(persona.Preguntas.size(), 2u);
}

TEST_F(Modificado, QueGestosMarcanElEstudio) {
    const struct {
        const char* que;
        std::function<void(TMainForm&)> gesto;
        bool marca;
    } casos[] = {
        {"cbRg", [](TMainForm& f) { f.ElegirItem("cbRg", 2); }, true},
        {"cbCp", [](TMainForm& f) { f.ElegirItem("cbCp", 0); }, true},
        {"cbCm", [](TMainForm& f) { f.ElegirItem("cbCm", 0); }, true},
        {"cbGen", [](TMainForm& f) { f.ElegirItem("cbGen", 0); }, false},
        {"cbLat", [](TMainForm& f) { f.ElegirItem("cbLat", 0); }, false},
        {"tabs",
         [](TMainForm& f) {
             for (const char* p : {"Disipacion", "tFluido", "Sedimento", "Forzante",
                                   "Condicionante", "Erosion", "TabSheet4", "Geometria"})
                 f.MostrarPestana(p);
         },
         false},
        {"euBm", [](TMainForm& f) { f.Escribir("euBm", "2500"); }, true},
        {"euAng", [](TMainForm& f) { f.ElegirUnidad("euAng", "rad"); }, true},
        {"eunp", [](TMainForm& f) { f.Escribir("eunp", "0.05"); }, true},
        {"euTa", [](TMainForm& f) { f.Escribir("euTa", "15"); }, true},
        {"euGama", [](TMainForm& f) { f.Escribir("euGama", "19"); }, true},
        {"euQd", [](TMainForm& f) { f.Escribir("euQd", "50000"); }, true},
        {"euBs", [](TMainForm& f) { f.Escribir("euBs", "12"); }, true},
        {"rbRadio", [](TMainForm& f) { f.Pulsar("rbRadio"); }, true},
        {"cConfluencia", [](TMainForm& f) { f.Pulsar("cConfluencia"); }, true},
        {"cEditRhoNu", [](TMainForm& f) { f.Pulsar("cEditRhoNu"); }, true},
        {"cBSm", [](TMainForm& f) { f.Pulsar("cBSm"); }, true},
        {"cBSp", [](TMainForm& f) { f.Pulsar("cBSp"); }, true},
        {"cContrae", [](TMainForm& f) { f.Pulsar("cContrae"); }, true},
        {"cPilas", [](TMainForm& f) { f.Pulsar("cPilas"); }, true},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        f.Modificado = false;
        c.gesto(f);
        EXPECT_EQ(f.Modificado, c.marca);
    }
}

TEST_F(Modificado, DensidadYViscosidadEscritasMarcanYSeLeenAlRecalcular) {
    f.Pulsar("cEditRhoNu");
    f.Modificado = false;
    f.Escribir("euRho", "1000");
    f.Escribir("euNu", "0.000001");
    EXPECT_TRUE(f.Modificado);
    EXPECT_EQ(f.Motor.Rho, 997.86) << "read only at the next Fluido recalculation";
    Ver("tFluido");
    EXPECT_EQ(f.Motor.Rho, 1000.0);
    EXPECT_TRUE(f.Modificado);
}

TEST_F(Modificado, OpcionesDeCurvaturaYConfluencia) {
    f.Pulsar("rbRadio");
    EXPECT_TRUE(Visible("euRc"));
    EXPECT_TRUE(Visible("euAd"));
    EXPECT_FALSE(f.Lista("cbRg").Visible());
    f.Pulsar("rbGrado");
    EXPECT_FALSE(Visible("euRc"));
    EXPECT_TRUE(Visible("euAd"));
    EXPECT_TRUE(f.Etiqueta("lblRg").Visible());
    EXPECT_TRUE(f.Lista("cbRg").Visible());
    EXPECT_FALSE(f.Opcion("rbRadio").Checked());
    f.Pulsar("rbSin");
    for (const char* c : {"euRc", "euAd"})
        EXPECT_FALSE(Visible(c)) << c;
    EXPECT_FALSE(f.Etiqueta("lblRg").Visible());
    EXPECT_FALSE(f.Lista("cbRg").Visible());

    f.Pulsar("cConfluencia");
    EXPECT_TRUE(Visible("euThetar"));
    f.Pulsar("cConfluencia");
    EXPECT_FALSE(Visible("euThetar"));
}

TEST_F(Modificado, LaPestanaQueSeDejaPierdeElResaltado) {
    f.MostrarPestana("Disipacion");
    EXPECT_TRUE(f.Pestana("Disipacion").Resaltada());
    EXPECT_FALSE(f.Pestana("Geometria").Resaltada());
    f.MostrarPestana("Geometria");
    EXPECT_TRUE(f.Pestana("Geometria").Resaltada());
    EXPECT_FALSE(f.Pestana("Disipacion").Resaltada());
}

TEST_F(Modificado, VolverAGeometriaOcultaElGrafico) {
    f.MostrarPestana("Disipacion");
    grafico.EsVisible = true;
    f.MostrarPestana("Geometria");
    EXPECT_FALSE(grafico.EsVisible);
    grafico.EsVisible = true;
    f.MostrarPestana("Disipacion");
    EXPECT_FALSE(grafico.EsVisible);
}

TEST_F(Modificado, CerrarVaciaLasListasDeGraficos) {
    f.MostrarPestana("Erosion");
    ASSERT_GT(f.ListaValores("lbValorGraficoG").Count(), 0);
    ASSERT_TRUE(f.PedirCierre());
    for (const char* l : {"lbValorGraficoG", "lbValorGraficoT", "lbValorGraficoLat"})
        EXPECT_EQ(f.ListaValores(l).Count(), 0) << l;
}

TEST_F(Modificado, LasNotasSeAbrenDesdeLaCarpetaDelPrograma) {
    f.Ayuda2Click();
    EXPECT_EQ(persona.Documentos, (std::vector<std::string>{"/opt/sokav/REPORTE SOKAV.PDF"}));
}

} // namespace
} // namespace sokav::prueba
