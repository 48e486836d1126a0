// The input tabs in the cases the main paths do not reach: a moving flood-plain bed,
// the density override, and what a failed step leaves on the tabs behind it.

#include "persona_formulario.h"

namespace sokav::prueba {
namespace {

using Revision = PersonaFormulario;

TEST_F(Revision, PlanicieArenosaConLechoVivoAgregaSuTransporteYSuAcorazamiento) {
    f.Pulsar("cBSp");
    Ver("Forzante");
    EXPECT_EQ(Lineas("MsgsF"), (std::vector<std::string>{
                                   "- Lecho vivo en cauce",
                                   "- Hay transporte en suspensión en el cauce",
                                   "- No hay probabilidad de acorazamiento en el cauce",
                                   "- Sólo transporte de fondo en la planicie",
                                   "- No hay probabilidad de acorazamiento en la planicie",
                               }));
    EXPECT_EQ(Caption("euForzResultado8"), "Velocidad crítica de \n\rarrastre en la planicie");
    EXPECT_EQ(Caption("euForzResultado9"), "Transporte sólido total \n\ren la planicie");
    EXPECT_TRUE(Visible("euForzResultado8"));
    EXPECT_TRUE(Visible("euForzResultado9"));
    EXPECT_FALSE(Visible("euForzResultado10"));
    EXPECT_NEAR(f.Motor.Vcp, 0.0926886, 1e-6);
    EXPECT_TRUE(f.Motor.LechoVivoP);
    // the channel's grain and roughness serve the flood plain too
    EXPECT_NEAR(static_cast<double>(f.Motor.Qsp), 0.0154505, 1e-6);
    EXPECT_NEAR(static_cast<double>(f.Cantidad("euForzResultado9").BaseValue()), 40.94, 0.005);
    EXPECT_EQ(f.Motor.PasadasAcoraza, 7);
    EXPECT_FALSE(f.Motor.AcorazaM);
    EXPECT_EQ(Estado(), "OK");
}

TEST_F(Revision, ConLaDensidadEditableNadaSeRecalculaHastaQueSeVuelveACalcular) {
    Ver("tFluido");
    const long double rho = f.Cantidad("euRho").BaseValue();
    f.Pulsar("cEditRhoNu");
    EXPECT_FALSE(f.Cantidad("euRho").ReadOnly());
    EXPECT_EQ(f.Cantidad("euRho").BaseValue(), rho);

    // with the override on, a boiling temperature is not checked
    f.Escribir("euTa", "150");
    EXPECT_EQ(f.Motor.Ta, 150.0);
    Ver("Forzante");
    EXPECT_EQ(Estado(), "OK");
    EXPECT_FALSE(EstadoRojo());

    // unchecking works the water out of 150 °C, fails, and shows the values it had
    f.Pulsar("cEditRhoNu");
    EXPECT_EQ(Estado(), "Temperatura fuera de rango");
    EXPECT_TRUE(EstadoRojo());
    EXPECT_EQ(f.Cantidad("euRho").BaseValue(), rho);
    EXPECT_TRUE(f.Cantidad("euRho").ReadOnly());
}

TEST_F(Revision, TemperaturaFueraDeRangoDejaElSedimentoComoEstaba) {
    Ver("Sedimento");
    f.Escribir("euTa", "100");
    Ver("Sedimento");
    EXPECT_EQ(Estado(), "Temperatura fuera de rango");
    EXPECT_TRUE(Lineas("MsgsS").empty()) << "the findings are cleared before the water";
    EXPECT_TRUE(Visible("euSedResultado1")) << "the results are hidden only after the water";
    EXPECT_TRUE(Visible("euSedResultado3"));
}

TEST_F(Revision, SinTiranteElForzanteYElCondicionanteQuedanComoEstaban) {
    f.Pulsar("cContrae");
    Ver("Condicionante");
    ASSERT_EQ(f.Motor.rm, 0.5);
    Ver("Forzante");
    ASSERT_TRUE(Visible("euForzResultado6"));
    f.Escribir("euQd", "0");
    EXPECT_EQ(Estado(), "Error: Supero cantidad de iteraciones al calcular el tirante");
    EXPECT_TRUE(Lineas("MsgsF").empty());
    EXPECT_TRUE(Visible("euForzResultado6"));
    // no depth of the earlier discharge passes for this one's
    EXPECT_EQ(Texto("euForzResultado1"), "");

    // a wider channel is read, but the ratio waits for a design depth
    f.Escribir("euBm", "4000");
    Ver("Condicionante");
    EXPECT_EQ(f.Motor.Bm, 4000.0);
    EXPECT_EQ(f.Motor.rm, 0.5);
    EXPECT_EQ(Texto("eurm"), "");
    EXPECT_TRUE(Visible("eurm"));
}

TEST_F(Revision, ManningNegativoDeLaPlanicieSeAcepta) {
    f.Escribir("eunp", "-0.06");
    EXPECT_EQ(Estado(), "OK");
    // the flood plain's discharge counts against the channel's
    EXPECT_LT(f.Motor.QCurva[26], 21766.0);
    EXPECT_GT(f.Motor.QCurva[26], f.Motor.QCurva[f.Motor.Nll]);
}

} // namespace
} // namespace sokav::prueba
