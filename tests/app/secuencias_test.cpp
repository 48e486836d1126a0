// Long runs of arbitrary gestures: whatever a person does, the form stays consistent.

#include "persona_formulario.h"

#include <cmath>
#include <random>

namespace sokav::prueba {
namespace {

using Secuencias = PersonaFormulario;

TEST_F(Secuencias, CualquierOrdenDeGestosDejaLaVentanaCoherente) {
    const char* casillas[] = {"rbSin", "rbRadio", "rbGrado",  "cConfluencia", "cEditRhoNu",
                              "cBSm",  "cBSp",    "cContrae", "cPilas",       "cbAcumular"};
    const char* listas[] = {"cbRg", "cbCm", "cbCp", "cbGen", "cbLat"};
    const char* textos[] = {"0", "1", "-3", "0.5", "2500", "1e-7", "3e5", "x", "", "7.5e"};
    std::vector<std::string> campos;
    for (const std::string& c : f.NombresCantidades())
        if (!f.Cantidad(c).ReadOnly())
            campos.push_back(c);

    std::mt19937 azar(20031);
    auto uno = [&](int n) { return static_cast<int>(azar() % static_cast<unsigned>(n)); };
    for (int paso = 0; paso < 1500; ++paso) {
        switch (uno(5)) {
        case 0:
            f.MostrarPestana(f.Pestanas()[uno(13)]->Nombre()); // the report needs a template
            break;
        case 1:
            f.Pulsar(casillas[uno(std::size(casillas))]);
            break;
        case 2: {
            TLista& l = f.Lista(listas[uno(std::size(listas))]);
            f.ElegirItem(l.Nombre(), l.Count() ? uno(l.Count()) : -1);
            break;
        }
        case 3: {
            const std::string& c = campos[uno(static_cast<int>(campos.size()))];
            f.ElegirUnidad(c, uno(static_cast<int>(f.Cantidad(c).Nombres().size())));
            break;
        }
        default:
            f.Escribir(campos[uno(static_cast<int>(campos.size()))],
                       textos[uno(std::size(textos))]);
        }

        SCOPED_TRACE(paso);
        const bool radio = f.Opcion("rbRadio").Checked();
        const bool grado = f.Opcion("rbGrado").Checked();
        ASSERT_EQ(radio + grado + f.Opcion("rbSin").Checked(), 1);
        ASSERT_EQ(f.Cantidad("euRc").Visible(), radio);
        ASSERT_EQ(f.Cantidad("euAd").Visible(), radio || grado);
        ASSERT_EQ(f.Lista("cbRg").Visible(), grado);
        ASSERT_EQ(f.Etiqueta("lblRg").Visible(), grado);
        ASSERT_EQ(f.Cantidad("euThetar").Visible(), f.Casilla("cConfluencia").Checked());
        ASSERT_EQ(f.Cantidad("eud50m").Visible(), !f.Casilla("cBSm").Checked());
        ASSERT_EQ(f.Lista("cbCp").Visible(), f.Casilla("cBSp").Checked());
        ASSERT_EQ(f.Cantidad("euRho").ReadOnly(), !f.Casilla("cEditRhoNu").Checked());
        ASSERT_EQ(f.Panel1().Rojo(), f.Motor.FalloCalculo);
        if (!f.Panel1().Rojo()) {
            ASSERT_EQ(f.Panel1().Caption(), "OK");
        }
    }
    for (const std::string& c : f.NombresCantidades())
        EXPECT_TRUE(std::isfinite(static_cast<double>(f.Cantidad(c).Numero()))) << c;
    // the run did meet unreadable texts and finished on a study that was changed
    EXPECT_FALSE(persona.Mensajes.empty());
    EXPECT_TRUE(f.Modificado);
}

} // namespace
} // namespace sokav::prueba
