// The gestures a person makes and what each one reaches.

#include "persona_formulario.h"

namespace sokav::prueba {
namespace {

using Verbos = PersonaFormulario;

TEST_F(Verbos, ElegirUnaEntradaOPulsarSuBotonDibujaEsaEntrada) {
    Ver("Erosion");
    TListaGrafico& g = f.ListaValores("lbValorGraficoG");
    ASSERT_GE(g.Count(), 2);
    f.PulsarListaGrafico("lbValorGraficoG", 1);
    EXPECT_TRUE(grafico.EsVisible);
    EXPECT_EQ(grafico.Titulo, "Erosión Generalizada - " + g.Entradas()[1].Texto);
    EXPECT_EQ(grafico.UltimoTipo, 0);
    EXPECT_EQ(grafico.UltimoValor, g.Entradas()[1].Valor->Valor);

    grafico.EsVisible = false;
    f.PulsarBoton("Button7");
    EXPECT_TRUE(grafico.EsVisible);
    EXPECT_EQ(grafico.Dibujos, 2);
    EXPECT_EQ(grafico.Titulo, "Erosión Generalizada - " + g.Entradas()[1].Texto);
}

TEST_F(Verbos, UnaListaVaciaNoAbreNingunGrafico) {
    Ver("TabSheet2");
    ASSERT_EQ(f.ListaValores("lbValorGraficoConf").Count(), 0) << "no confluence";
    f.PulsarBoton("Button4");
    f.PulsarListaGrafico("lbValorGraficoConf", -1);
    EXPECT_EQ(grafico.Dibujos, 0);
    EXPECT_FALSE(grafico.EsVisible);
}

TEST_F(Verbos, TeclearRecalculaAlInstanteYSalirDaFormato) {
    Ver("Forzante");
    f.Teclear("euQd", "10000.00");
    EXPECT_EQ(Texto("euQd"), "10000.00") << "still as typed";
    EXPECT_NEAR(f.Motor.Ym, 6.5457, 0.0001) << "in-bank design depth";
    EXPECT_EQ(f.Motor.Yp, 0.0);
    f.Salir("euQd");
    EXPECT_EQ(Texto("euQd"), "1E+4");
}

TEST_F(Verbos, EnUnResultadoNoSeEscribe) {
    Ver("Disipacion");
    f.Escribir("euQll", "5");
    EXPECT_EQ(Texto("euQll"), "2.02E+4");
    EXPECT_FALSE(f.Modificado);
    // but its unit can be changed
    f.ElegirUnidad("euQll", "l/s");
    EXPECT_EQ(Texto("euQll"), "2.02E+7");
}

TEST_F(Verbos, PulsarUnaOpcionYaMarcadaNoHaceNada) {
    f.Pulsar("rbSin");
    EXPECT_FALSE(f.Modificado);
    EXPECT_TRUE(f.Opcion("rbSin").Checked());
}

// A click on the active tab of the window does nothing; the driver that reports a tab
// asks for it to be shown again, which runs its handler on the inputs of now. The
// Geometría widths have no change handler, so only a show brings them in.
TEST_F(Verbos, MostrarDeNuevoLaPestanaActivaLaRecalcula) {
    Ver("Disipacion");
    const std::string antes = Texto("euQll");
    f.Escribir("euBm", "500");
    f.MostrarPestana("Disipacion");
    EXPECT_EQ(Texto("euQll"), antes);
    EXPECT_EQ(f.Motor.Bm, 2000);

    f.MostrarPestanaDeNuevo("Disipacion");
    EXPECT_EQ(f.Motor.Bm, 500);
    EXPECT_NE(Texto("euQll"), antes);
    EXPECT_TRUE(f.Pestana("Disipacion").Resaltada()) << "still the active, highlighted tab";
    EXPECT_FALSE(f.Pestana("Geometria").Resaltada());

    // Another tab: the same as moving to it.
    f.MostrarPestanaDeNuevo("Forzante");
    EXPECT_EQ(f.Pestanas().at(f.PestanaActiva())->Nombre(), "Forzante");
    EXPECT_FALSE(f.Pestana("Disipacion").Resaltada());
    EXPECT_TRUE(f.Pestana("Forzante").Resaltada());
}

} // namespace
} // namespace sokav::prueba
