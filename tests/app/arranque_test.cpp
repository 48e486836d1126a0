// What a person sees right after the program starts.

#include "persona_formulario.h"

#include <cmath>

namespace sokav::prueba {
namespace {

using Arranque = PersonaFormulario;

TEST_F(Arranque, MuestraLosValoresDeInicioEnSusUnidades) {
    const struct {
        const char* campo;
        const char* texto;
        const char* unidad;
    } casos[] = {
        {"euBm", "2000", "m"},
        {"euBp", "10", "km"},
        {"eudz0", "10", "m"},
        {"euI0", "3", "cm/km"},
        {"euAng", "70", "°"},
        {"eunm", "0.025", "m^(-1/3) . s"},
        {"eunp", "0.06", "m^-1/3 . s"},
        {"euTa", "20", "°C"},
        {"euRhoSm", "2650", "kg/m³"},
        {"eud50m", "0.25", "mm"},
        {"eud90m", "2", "mm"},
        {"eud50p", "0.25", "mm"},
        {"eud90p", "2", "mm"},
        {"euGama", "18", "kN/m³"},
        {"euCe", "18", "kPa"},
        {"euPhi", "30", "°"},
        {"euQd", "5.5E+4", "m³/s"},
        {"euBe", "1000", "m"},
        {"euBs", "10", "m"},
        {"euBi", "3", "m"},
        {"euPcm", "0.07", "m"},
        {"euThetar", "30", "°"},
        {"euRc", "5000", "m"},
        {"euAd", "1E+6", "km²"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        EXPECT_EQ(Texto(c.campo), c.texto);
        EXPECT_EQ(Unidad(c.campo), c.unidad);
    }
    EXPECT_EQ(Estado(), "OK");
    EXPECT_FALSE(EstadoRojo());
    EXPECT_FALSE(f.Modificado);
}

TEST_F(Arranque, LosAngulosLleganAlMotorComoGradosExactos) {
    EXPECT_EQ(f.Cantidad("euAng").AsFloat(), 70.0L);
    EXPECT_EQ(f.Cantidad("euPhi").AsFloat(), 30.0L);
    EXPECT_DOUBLE_EQ(f.Motor.Ang, 70.0 * M_PI / 180.0);
    EXPECT_DOUBLE_EQ(f.Motor.Phi, 30.0 * M_PI / 180.0);
    EXPECT_NEAR(f.Motor.Ang, 1.2217304763960306, 1e-16);
    EXPECT_NEAR(f.Motor.Phi, 0.5235987755982989, 1e-16);
}

TEST_F(Arranque, LaCohesionSeGuardaEnKilopascales) {
    EXPECT_EQ(f.Motor.Ce, 18.0);
    const struct {
        const char* unidad;
        long double muestra;
    } casos[] = {{"Pa", 18000}, {"hPa", 180}, {"kgf/m²", 1834.862}, {"tonf/m²", 1.835}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.unidad);
        f.ElegirUnidad("euCe", c.unidad);
        EXPECT_NEAR(static_cast<double>(f.Cantidad("euCe").AsFloat()),
                    static_cast<double>(c.muestra), 1e-9);
        // back in kPa, up to the digits the other unit showed
        f.ElegirUnidad("euCe", "kPa");
        EXPECT_NEAR(static_cast<double>(f.Cantidad("euCe").BaseValue()), 18.0, 0.002);
        f.Escribir("euCe", "18");
    }
}

TEST_F(Arranque, ElPesoUnitarioSeMuestraEnToneladasFuerza) {
    f.ElegirUnidad("euGama", "N/m³");
    EXPECT_EQ(f.Cantidad("euGama").AsFloat(), 18000.0L);
    f.ElegirUnidad("euGama", "kN/m³");
    f.ElegirUnidad("euGama", "kgf/m³");
    EXPECT_EQ(Texto("euGama"), "1834.848");
    f.ElegirUnidad("euGama", "kN/m³");
    f.ElegirUnidad("euGama", "tonf/m³");
    EXPECT_EQ(Texto("euGama"), "1.835");
}

TEST_F(Arranque, OcultaLoQueNoAplicaSinCurvaNiConfluencia) {
    EXPECT_FALSE(Visible("euRc"));
    EXPECT_FALSE(Visible("euAd"));
    EXPECT_FALSE(Visible("euThetar"));
    EXPECT_FALSE(f.Etiqueta("lblRg").Visible());
    EXPECT_FALSE(f.Lista("cbRg").Visible());
    // channel of sand, cohesive flood plain
    EXPECT_TRUE(Visible("eud50m"));
    EXPECT_TRUE(Visible("eud90m"));
    EXPECT_FALSE(f.Lista("cbCm").Visible());
    EXPECT_FALSE(f.Etiqueta("lblCm").Visible());
    EXPECT_FALSE(Visible("eud50p"));
    EXPECT_FALSE(Visible("eud90p"));
    EXPECT_TRUE(f.Lista("cbCp").Visible());
    EXPECT_TRUE(f.Etiqueta("lblCp").Visible());
    EXPECT_EQ(f.Lista("cbCm").Text(), "Firme");
    EXPECT_EQ(f.Lista("cbCp").Text(), "Firme");
    EXPECT_EQ(f.Lista("cbRg").Text(), "Moderada");
    EXPECT_TRUE(f.Opcion("rbSin").Checked());
    EXPECT_TRUE(f.Casilla("cBSp").Checked());
}

TEST_F(Arranque, PrimeraPestanaActivaSinResaltarYRutaDelModelo) {
    ASSERT_EQ(f.Pestanas().size(), 14u);
    EXPECT_EQ(f.PestanaActiva(), 0);
    EXPECT_EQ(f.Pestanas()[0]->Caption(), "Geometría");
    EXPECT_EQ(f.Pestanas()[6]->Caption(), "Sokav. Generalizada");
    EXPECT_EQ(f.Pestanas()[13]->Caption(), "Reporte");
    for (const TPestana* p : f.Pestanas())
        EXPECT_FALSE(p->Resaltada()) << p->Nombre();
    EXPECT_EQ(f.RutaModelo, "/opt/sokav/ModeloRep.rtf");
    EXPECT_TRUE(persona.Mensajes.empty());
    EXPECT_TRUE(persona.Preguntas.empty());
}

TEST_F(Arranque, CadaCampoTieneSuListaYSusOpciones) {
    // The five width fields offer exactly metres and kilometres.
    for (const char* c : {"euBm", "euBp", "euRc", "euBe", "euBs"}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(f.Cantidad(c).Nombres(), (std::vector<std::string>{"m", "km"}));
    }
    EXPECT_EQ(f.Cantidad("euTa").Nombres(), (std::vector<std::string>{"°C", "°F", "°K"}));
    EXPECT_EQ(f.Cantidad("euDB_B").Nombres(), (std::vector<std::string>{"m/año", "cm/año"}));
    EXPECT_EQ(f.Cantidad("eurm").Nombres(), (std::vector<std::string>{"-"}));
    // results are read-only, inputs editable
    for (const char* c : {"euQll", "euVll", "euRho", "euNu", "eurm", "euSedResultado3",
                          "euForzResultado10", "euDHM_g_L", "euDB_S", "euDHM_c_C"})
        EXPECT_TRUE(f.Cantidad(c).ReadOnly()) << c;
    for (const char* c : {"euBm", "eunm", "euTa", "eud50m", "euQd", "euBe", "euPcm"})
        EXPECT_FALSE(f.Cantidad(c).ReadOnly()) << c;
    // display options
    EXPECT_TRUE(f.Cantidad("euBm").FullAccuracy());
    EXPECT_TRUE(f.Cantidad("euBm").BlankWhenNull());
    EXPECT_FALSE(f.Cantidad("eunm").FullAccuracy());
    EXPECT_EQ(f.Cantidad("eud50m").DecimalPlaces(), 6);
    EXPECT_EQ(f.Cantidad("euForzResultado1").DecimalPlaces(), 2);
    EXPECT_EQ(f.Cantidad("euQd").SciMax(), 10000.0L);
    // the diameters accept 0.06 mm to 10000 km, shown in mm
    EXPECT_TRUE(f.Cantidad("eud90p").UseRange());
    EXPECT_NEAR(static_cast<double>(f.Cantidad("eud90p").BoundLower()), 0.06, 1e-12);
    EXPECT_FALSE(f.Cantidad("euQd").UseRange());
    // labels
    EXPECT_EQ(Caption("euBs"), "Ancho del estribo ó\r\nextensión del espigón");
    EXPECT_EQ(Caption("eurm"), "Relación de contracción\n\rpara el cauce");
    EXPECT_EQ(f.Casilla("cbAcumular").Caption(),
              "Acumular los efectos de las erosiones Generalizada, Por Confluencia y Lateral");
    EXPECT_EQ(f.Boton("Button8").Caption(), "Imprimir");
    EXPECT_EQ(f.Boton("Button3").Caption(), "Sección Transversal");
}

TEST_F(Arranque, NombresDesconocidosNoSeConfunden) {
    EXPECT_THROW(f.Cantidad("euNada"), std::out_of_range);
    EXPECT_THROW(f.Casilla("euBm"), std::out_of_range);
    EXPECT_THROW(f.Lista("cBSm"), std::out_of_range);
    EXPECT_THROW(f.Pulsar("euBm"), std::out_of_range);
}

} // namespace
} // namespace sokav::prueba
