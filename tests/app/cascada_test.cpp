// Showing the input tabs: what each one computes and shows.

#include "persona_formulario.h"

namespace sokav::prueba {
namespace {

using Cascada = PersonaFormulario;

TEST_F(Cascada, DisipacionMuestraElCauceLlenoYLaCurva) {
    Ver("Disipacion");
    EXPECT_NEAR(f.Motor.QCurva[f.Motor.Nll], 20203.95, 0.005);
    EXPECT_NEAR(f.Motor.Vll, 1.0102, 0.00005);
    // a field holds the number its text shows
    EXPECT_EQ(Texto("euQll"), "2.02E+4");
    EXPECT_EQ(Texto("euVll"), "1.01");
    EXPECT_EQ(f.Cantidad("euQll").BaseValue(), 20200.0L);

    const auto& curva = f.Chart1().Series1();
    ASSERT_EQ(curva.size(), 51u);
    EXPECT_EQ(curva[0].Etiqueta, "0");
    EXPECT_EQ(curva[0].X, 0.0);
    EXPECT_EQ(curva[50].Etiqueta, "50");
    EXPECT_NEAR(curva[50].X, 106458.87, 0.005);
    EXPECT_EQ(curva[50].Y, 20.0);
    ASSERT_EQ(f.Chart1().Series2().size(), 1u);
    EXPECT_EQ(f.Chart1().Series2()[0].Etiqueta, "Caudal lleno\r20,203.95 @ 10.00");
    EXPECT_EQ(f.Chart1().Series2()[0].Y, 10.0);
    EXPECT_EQ(Estado(), "OK");
}

TEST_F(Cascada, FluidoMuestraDensidadYViscosidad) {
    Ver("tFluido");
    EXPECT_EQ(Texto("euRho"), "997.86");
    EXPECT_NEAR(f.Motor.Nu, 1.00702e-6, 1e-11);
    f.Escribir("euTa", "10");
    EXPECT_EQ(Texto("euRho"), "999.59");
    EXPECT_TRUE(f.Modificado);
}

TEST_F(Cascada, SedimentoMuestraUmbralRegimenYHallazgos) {
    Ver("Sedimento");
    EXPECT_NEAR(f.Motor.Deltam, 1.65568, 1e-5);
    EXPECT_NEAR(f.Motor.Ws, 0.034076, 1e-6);
    EXPECT_EQ(Lineas("MsgsS"),
              (std::vector<std::string>{"- Lecho vivo a cauce lleno",
                                        "- Sólo transporte de fondo a cauce lleno",
                                        "- No hay probabilidad de acorazamiento a cauce lleno"}));
    const struct {
        const char* campo;
        const char* caption;
        const char* texto;
    } vistos[] = {
        {"euSedResultado1",
         "Velocidad de corte crítica de \n\riniciación del movimiento en el cauce", "0.013"},
        {"euSedResultado2", "Velocidad crítica \n\rde arrastre a cauce lleno", "0.248"},
        {"euSedResultado3", "Transporte sólido total \n\ra cauce lleno", nullptr},
    };
    for (const auto& v : vistos) {
        SCOPED_TRACE(v.campo);
        EXPECT_TRUE(Visible(v.campo));
        EXPECT_EQ(Caption(v.campo), v.caption);
        if (v.texto) {
            EXPECT_EQ(Texto(v.campo), v.texto);
        }
    }
    EXPECT_NEAR(static_cast<double>(f.Cantidad("euSedResultado3").BaseValue()), 139.31, 0.005);
    EXPECT_FALSE(Visible("euSedResultado4"));
    EXPECT_FALSE(Visible("euSedResultado5"));
    EXPECT_FALSE(f.Modificado);
}

TEST_F(Cascada, CauceCohesivoMuestraSoloLaVelocidadCompetente) {
    f.Pulsar("cBSm");
    EXPECT_FALSE(Visible("eud50m"));
    EXPECT_FALSE(Visible("eud90m"));
    EXPECT_TRUE(f.Lista("cbCm").Visible());
    EXPECT_TRUE(f.Etiqueta("lblCm").Visible());
    EXPECT_TRUE(Visible("euSedResultado4"));
    EXPECT_EQ(Caption("euSedResultado4"), "Velocidad competente a cauce lleno");
    for (const char* c :
         {"euSedResultado1", "euSedResultado2", "euSedResultado3", "euSedResultado5"})
        EXPECT_FALSE(Visible(c)) << c;
    EXPECT_EQ(Lineas("MsgsS").size(), 1u);
}

TEST_F(Cascada, LasCompactacionesSeLeenSinRecalcularLaPlanicie) {
    Ver("Sedimento");
    const auto hallazgos = Lineas("MsgsS");
    f.ElegirItem("cbCp", 2);
    EXPECT_EQ(f.Motor.CompactP, 1) << "cbCp has no change handler";
    f.ElegirItem("cbCm", 0);
    EXPECT_EQ(f.Motor.CompactM, 0) << "cbCm recomputes the Sedimento tab";
    EXPECT_EQ(f.Motor.CompactP, 2);
    EXPECT_EQ(Lineas("MsgsS"), hallazgos);
    EXPECT_TRUE(f.Modificado) << "both are kept in the project file";
}

TEST_F(Cascada, ForzanteEscribeLosHallazgosEnOrden) {
    Ver("Forzante");
    EXPECT_EQ(Lineas("MsgsF"), (std::vector<std::string>{
                                   "- Lecho vivo en cauce",
                                   "- Hay transporte en suspensión en el cauce",
                                   "- No hay probabilidad de acorazamiento en el cauce",
                                   "- No hay erosión de la planicie por acción de la corriente ",
                               }));
    const struct {
        const char* campo;
        const char* caption;
        const char* texto;
    } vistos[] = {
        {"euForzResultado1", "Tirante en el cauce", "15.21"},
        {"euForzResultado2", "Tirante en la planicie", "5.21"},
        {"euForzResultado3", "Velocidad de flujo en el cauce", "1.34"},
        {"euForzResultado4", "Velocidad de flujo en la planicie", "0.27"},
        {"euForzResultado5", "Velocidad crítica de \n\rarastre en el cauce", "0.27"},
        {"euForzResultado6", "Transporte sólido total \n\ren el cauce", "2118.4"},
        {"euForzResultado10", "Velocidad competente en la planicie", "1.3"},
    };
    for (const auto& v : vistos) {
        SCOPED_TRACE(v.campo);
        EXPECT_TRUE(Visible(v.campo));
        EXPECT_EQ(Caption(v.campo), v.caption);
        EXPECT_EQ(Texto(v.campo), v.texto);
    }
    for (const char* c : {"euForzResultado7", "euForzResultado8", "euForzResultado9"})
        EXPECT_FALSE(Visible(c)) << c;
    EXPECT_NEAR(f.Motor.Ym, 15.2141, 0.0001);
}

TEST_F(Cascada, CondicionanteCalculaLaRelacionDeContraccion) {
    f.Pulsar("cContrae");
    Ver("Condicionante");
    EXPECT_EQ(f.Motor.rm, 0.5);
    EXPECT_EQ(Texto("eurm"), "0.5");
    EXPECT_TRUE(Visible("eurm"));
    EXPECT_TRUE(Visible("euBe"));
    EXPECT_FALSE(Visible("euBi"));
    EXPECT_FALSE(Visible("euBs")) << "hidden from the first contraction update on";

    // Be within 0.0001 of Bm counts as no contraction at all
    f.Escribir("euBe", "1999.9");
    EXPECT_EQ(f.Motor.rm, 1.0);
    f.Escribir("euBe", "1999.7");
    EXPECT_NEAR(f.Motor.rm, 0.99985, 1e-12);

    f.Pulsar("cContrae");
    EXPECT_FALSE(Visible("euBe"));
    EXPECT_FALSE(Visible("eurm"));
    f.Pulsar("cPilas");
    EXPECT_TRUE(Visible("euBi"));
}

TEST_F(Cascada, ElCauceLlenoSeRedibujaSoloAlRecalcular) {
    Ver("Disipacion");
    f.Escribir("eudz0", "5");
    EXPECT_EQ(f.Chart1().Series2()[0].Y, 10.0) << "a Geometría input alone recomputes nothing";
    Ver("Disipacion");
    EXPECT_EQ(f.Chart1().Series2()[0].Y, 5.0);
}

TEST_F(Cascada, ElMotorAvisaConUnaVentanaCuandoShieldsQuedaFueraDeRango) {
    f.Pulsar("cEditRhoNu");
    EXPECT_FALSE(f.Cantidad("euNu").ReadOnly());
    f.Escribir("euNu", "0.0001");
    Ver("Sedimento");
    ASSERT_GE(persona.Mensajes.size(), 2u);
    EXPECT_EQ(persona.Mensajes[0], " Argumento de curva de Shields es menor que 1");
    EXPECT_EQ(persona.Mensajes[1], "Error en Shields");

    // unchecking recomputes the water from the temperature last read
    persona.Mensajes.clear();
    f.Pulsar("cEditRhoNu");
    EXPECT_TRUE(f.Cantidad("euNu").ReadOnly());
    EXPECT_NEAR(static_cast<double>(f.Cantidad("euNu").BaseValue()), 1.007e-6, 1e-9);
}

} // namespace
} // namespace sokav::prueba
