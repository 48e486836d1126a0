#include "units/sci_float_edit.h"

#include "units/formatos.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace sokav;

namespace {

// An edit set up like the quantity fields of the main window.
class EditCampo : public ::testing::Test {
  protected:
    void SetUp() override {
        e.SetDecimalPlaces(3);
        e.SetSciRange(true);
        e.SetSciMin(0.0001L);
        e.SetSciMax(10000);
        e.SetTrimTrailingZeroes(true);
        e.OnChange = [this](TESBSciFloatEdit&) { ++cambios; };
    }
    TESBSciFloatEdit e{"euPrueba"};
    int cambios = 0;
};

TEST(TESBSciFloatEdit, Defectos) {
    TESBSciFloatEdit e;
    EXPECT_EQ(e.DecimalPlaces(), 4);
    EXPECT_FALSE(e.SciRange());
    EXPECT_EQ(e.SciMin(), 0.0001L);
    EXPECT_EQ(e.SciMax(), 1000000);
    EXPECT_TRUE(e.AllowKbdNull());
    EXPECT_EQ(e.ColorRO(), (Color{181, 189, 204}));
    EXPECT_EQ(e.Text(), "0.0000E+0");
    EXPECT_EQ(e.AsFloat(), 0);
}

TEST_F(EditCampo, FormatoSegunMagnitud) {
    const std::pair<long double, const char*> casos[] = {
        {2000, "2000"},
        {10000, "1E+4"},
        {55000, "5.5E+4"},
        {0.00003, "3E-5"},
        {0.0001L, "1E-4"},
        {-2.5, "-2.5"},
        {0, "0"},
        {0.25, "0.25"},
        {1.23456, "1.235"},
        {-55000, "-5.5E+4"},
        // Rounds to 10000, which read back is no longer inside the fixed range.
        {9999.9996, "1E+4"},
        {1e-330L, "0"},
    };
    for (const auto& [x, esperado] : casos) {
        e.SetAsFloat(x);
        EXPECT_EQ(e.Text(), esperado) << static_cast<double>(x);
    }
}

TEST_F(EditCampo, SinRecortarYSinRangoFijo) {
    e.SetTrimTrailingZeroes(false);
    e.SetAsFloat(0.25);
    EXPECT_EQ(e.Text(), "0.250");
    e.SetAsFloat(55000);
    EXPECT_EQ(e.Text(), "5.500E+4");
    e.SetSciRange(false);
    e.SetAsFloat(0);
    EXPECT_EQ(e.Text(), "0.000E+0");
    e.SetTrimTrailingZeroes(true);
    EXPECT_EQ(e.Text(), "0E+0");
    e.SetAsFloat(2000);
    EXPECT_EQ(e.Text(), "2E+3");
}

TEST(ParseNumber, LimpiaYLee) {
    const std::pair<const char*, long double> casos[] = {
        {"1,000.5", 1000.5L},
        {"12%", 12},
        {"2e", 2},
        {"", 0},
        {"1,5", 15},
        {"1.5e-", 1.5L},
        {"-", 0},
        {" 3 ", 3},
        {"  1.5e-  ", 1.5L},
        {"5%,", 5},
        {"%", 0},
        {"-.5", -0.5L},
        {"+2", 2},
        {"1e3", 1000},
        {"1.5E+", 1.5L},
        {"\t7\r\n", 7},
    };
    for (const auto& [texto, esperado] : casos)
        EXPECT_EQ(TESBSciFloatEdit::ParseNumber(texto), esperado) << texto;
}

TEST(ParseNumber, ErrorDeConversionConElTextoLimpio) {
    const std::pair<const char*, const char*> casos[] = {
        {"1..5", "'1..5' is not a valid floating point value"},
        {"1.2.3", "'1.2.3' is not a valid floating point value"},
        {" x ", "'x' is not a valid floating point value"},
        {"%%5", "'%5' is not a valid floating point value"},
        {"1 000", "'1 000' is not a valid floating point value"},
        {"1e5000", "'1e5000' is not a valid floating point value"},
        {"1,2.3.4e-", "'12.3.4' is not a valid floating point value"},
    };
    for (const auto& [texto, mensaje] : casos) {
        try {
            TESBSciFloatEdit::ParseNumber(texto);
            ADD_FAILURE() << texto << " was read";
        } catch (const ErrorConversion& err) {
            EXPECT_STREQ(err.what(), mensaje);
        }
    }
}

TEST_F(EditCampo, TextoIlegibleConservaElNumeroYNoAvisa) {
    e.SetAsFloat(2.5);
    cambios = 0;
    EXPECT_THROW(e.UsuarioCambiaTexto("1..5"), ErrorConversion);
    EXPECT_EQ(e.TextoVisible(), "1..5");
    EXPECT_EQ(e.Numero(), 2.5);
    EXPECT_EQ(cambios, 0);
    // Leaving raises it again and stops the exit steps.
    bool salio = false;
    e.OnExit = [&](TESBSciFloatEdit&) { salio = true; };
    EXPECT_THROW(e.Salir(), ErrorConversion);
    EXPECT_FALSE(salio);
    EXPECT_EQ(e.TextoVisible(), "1..5");
    // Correcting the text reads it and raises the change event.
    e.UsuarioCambiaTexto("1.5");
    EXPECT_EQ(cambios, 1);
    EXPECT_EQ(e.AsFloat(), 1.5);
    e.Salir();
    EXPECT_TRUE(salio);
}

TEST_F(EditCampo, EventoDeCambioSoloCuandoCambiaElTexto) {
    e.SetAsFloat(5);
    EXPECT_EQ(cambios, 1);
    e.SetAsFloat(5);
    e.SetText("5");
    e.UsuarioCambiaTexto("5");
    EXPECT_EQ(cambios, 1);
    // A written text is read, then shown in the edit's format: two changes.
    e.SetText("2.50000");
    EXPECT_EQ(e.Text(), "2.5");
    EXPECT_EQ(cambios, 3);
}

TEST_F(EditCampo, ElEventoVeElNumeroYaLeido) {
    long double visto = -1;
    e.OnChange = [&](TESBSciFloatEdit& s) { visto = s.Numero(); };
    e.UsuarioCambiaTexto("7.25");
    EXPECT_EQ(visto, 7.25);
}

TEST_F(EditCampo, SoloSobrevivenLasCifrasMostradas) {
    e.SetAsFloat(2.123456L);
    EXPECT_EQ(e.Text(), "2.123");
    EXPECT_EQ(e.AsFloat(), 2.123L);
    e.SetAsFloat(55555);
    EXPECT_EQ(e.AsFloat(), 55560);
}

TEST_F(EditCampo, PrecisionCompletaMientrasElTextoEsLaFormaCientificaEntera) {
    e.SetSciRange(false);
    e.SetTrimTrailingZeroes(false);
    e.SetFullAccuracy(true);
    e.SetAsFloat(123456.789L);
    EXPECT_EQ(e.Text(), "1.235E+5");
    EXPECT_EQ(e.AsFloat(), 123456.789L);
    e.UsuarioCambiaTexto("1.2E+5");
    EXPECT_EQ(e.AsFloat(), 120000);
    e.SetAsFloat(123456.789L);
    e.SetFullAccuracy(false);
    EXPECT_EQ(e.Numero(), 123500);
}

TEST_F(EditCampo, SalirReescribeEnElFormato) {
    const std::pair<const char*, const char*> casos[] = {
        {"2.50000", "2.5"},  {"1.23456", "1.235"}, {"1,000.5", "1000.5"},
        {"12%", "12"},       {"2e", "2"},          {"", "0"},
        {"55000", "5.5E+4"}, {"-", "0"},
    };
    for (const auto& [tecleado, mostrado] : casos) {
        e.UsuarioCambiaTexto(tecleado);
        e.Salir();
        EXPECT_EQ(e.Text(), mostrado) << tecleado;
    }
}

class EditLimites : public EditCampo {
  protected:
    void SetUp() override {
        EditCampo::SetUp();
        e.SetDecimalPlaces(6);
        e.SetBoundLower(0.06L);
        e.SetBoundUpper(10000000000.0L);
        e.SetBoundsEnabled(true);
        e.ObservarFoco([this] { ++focos; });
        e.MostrarMensaje = [this](const std::string& m) { mensajes.push_back(m); };
    }
    int focos = 0;
    std::vector<std::string> mensajes;
};

TEST_F(EditLimites, TipoDeErrorAlSalir) {
    std::vector<std::pair<std::string, int>> vistos;
    e.OnBoundsError = [&](TESBSciFloatEdit&, const std::string& texto, int tipo) {
        vistos.emplace_back(texto, tipo);
    };
    const std::pair<const char*, int> casos[] = {
        {"0.06", 0}, {"0.05", 1}, {"10000000000", 0}, {"20000000000", 2}, {"-1", 1}, {"3", 0},
    };
    for (const auto& [tecleado, tipo] : casos) {
        vistos.clear();
        e.UsuarioCambiaTexto(tecleado);
        long double antes = e.AsFloat();
        e.Salir();
        if (tipo == 0) {
            EXPECT_TRUE(vistos.empty()) << tecleado;
        } else {
            ASSERT_EQ(vistos.size(), 1u) << tecleado;
            EXPECT_EQ(vistos[0].second, tipo) << tecleado;
            EXPECT_EQ(vistos[0].first, e.Text());
        }
        EXPECT_EQ(e.AsFloat(), antes) << "never clamped: " << tecleado;
    }
    EXPECT_TRUE(mensajes.empty());
    EXPECT_EQ(focos, 0);
}

TEST_F(EditLimites, MensajesPropiosYVueltaDelFoco) {
    e.UsuarioCambiaTexto("0.05");
    e.Salir();
    e.UsuarioCambiaTexto("2E10");
    e.Salir();
    ASSERT_EQ(mensajes.size(), 2u);
    EXPECT_EQ(mensajes[0], "Your entered Value is below the acceptable limit of 0.060000");
    EXPECT_EQ(mensajes[1],
              "Your entered Value is above the acceptable limit of 10000000000.000000");
    EXPECT_EQ(focos, 2);
    EXPECT_EQ(e.AsFloat(), 2E10L);
}

TEST_F(EditLimites, SinComprobacionNoHayMensajes) {
    e.SetBoundsEnabled(false);
    e.UsuarioCambiaTexto("0.05");
    e.Salir();
    e.CheckBounds();
    EXPECT_TRUE(mensajes.empty());
}

TEST_F(EditCampo, FiltroDeCaracteres) {
    struct Caso {
        char32_t c;
        DecisionCaracter esperado;
    };
    const Caso casos[] = {
        {U'5', DecisionCaracter::Insertar}, {U'.', DecisionCaracter::Insertar},
        {U',', DecisionCaracter::Insertar}, {U'e', DecisionCaracter::Insertar},
        {U'E', DecisionCaracter::Insertar}, {U'-', DecisionCaracter::Insertar},
        {U'+', DecisionCaracter::Insertar}, {U'x', DecisionCaracter::Pitido},
        {U' ', DecisionCaracter::Pitido},   {U'%', DecisionCaracter::Pitido},
        {U'ñ', DecisionCaracter::Pitido},   {13, DecisionCaracter::SiguienteControl},
        {27, DecisionCaracter::Deshacer},   {1, DecisionCaracter::SeleccionarTodo},
        {8, DecisionCaracter::Insertar},    {22, DecisionCaracter::Insertar},
    };
    e.SetAsFloat(4);
    for (const auto& c : casos)
        EXPECT_EQ(e.FiltrarCaracter(c.c), c.esperado) << static_cast<unsigned>(c.c);
    EXPECT_EQ(e.Text(), "4");
    EXPECT_FALSE(e.Null());

    e.SetReadOnly(true);
    EXPECT_EQ(e.FiltrarCaracter(U'5'), DecisionCaracter::Pitido);
    EXPECT_EQ(e.FiltrarCaracter(14), DecisionCaracter::Pitido);
    EXPECT_FALSE(e.Null());
    EXPECT_FALSE(e.TabStop());
}

TEST_F(EditCampo, FiltroDeTeclas) {
    EXPECT_EQ(e.FiltrarTecla(Tecla::Arriba, false, false, false), DecisionTecla::ControlAnterior);
    EXPECT_EQ(e.FiltrarTecla(Tecla::Abajo, false, false, false), DecisionTecla::SiguienteControl);
    EXPECT_EQ(e.FiltrarTecla(Tecla::Abajo, true, false, false), DecisionTecla::Pasar);
    EXPECT_EQ(e.FiltrarTecla(Tecla::Arriba, false, false, true), DecisionTecla::Pasar);
    EXPECT_EQ(e.FiltrarTecla(Tecla::Suprimir, false, false, false), DecisionTecla::Pasar);
    EXPECT_EQ(e.FiltrarTecla(Tecla::Insertar, true, false, false), DecisionTecla::Pasar);
    e.SetReadOnly(true);
    EXPECT_EQ(e.FiltrarTecla(Tecla::Suprimir, false, false, false), DecisionTecla::Tragar);
    EXPECT_EQ(e.FiltrarTecla(Tecla::Insertar, true, false, false), DecisionTecla::Tragar);
    EXPECT_EQ(e.FiltrarTecla(Tecla::Insertar, false, false, false), DecisionTecla::Pasar);
}

TEST_F(EditCampo, CtrlNYEstadoNulo) {
    int nulos = 0;
    e.OnNull = [&](TESBSciFloatEdit&) { ++nulos; };
    e.SetNullStr("n/d");
    e.SetAsFloat(4);
    EXPECT_EQ(e.FiltrarCaracter(14), DecisionCaracter::Tragar);
    EXPECT_TRUE(e.Null());
    EXPECT_EQ(nulos, 1);
    EXPECT_EQ(e.TextoVisible(), "n/d");
    EXPECT_EQ(e.Text(), "");
    EXPECT_EQ(e.AsFloat(), 0);
    e.SetBlankWhenNull(true);
    EXPECT_EQ(e.TextoVisible(), "");

    // Typing an accepted character ends the null state on an empty text.
    EXPECT_EQ(e.FiltrarCaracter(U'7'), DecisionCaracter::Insertar);
    EXPECT_FALSE(e.Null());
    EXPECT_EQ(e.TextoVisible(), "");
    e.UsuarioCambiaTexto("7");
    EXPECT_EQ(e.AsFloat(), 7);

    // Writing a number ends it too.
    e.SetNull(true);
    e.SetAsFloat(0);
    EXPECT_FALSE(e.Null());
    EXPECT_EQ(e.Text(), "0");

    e.SetAllowKbdNull(false);
    EXPECT_EQ(e.FiltrarCaracter(14), DecisionCaracter::Insertar);
    EXPECT_FALSE(e.Null());
}

TEST_F(EditCampo, PegarSobreElTextoNuloLoLee) {
    e.SetNullStr("n/d");
    e.SetNull(true);
    e.UsuarioCambiaTexto("12.5");
    EXPECT_FALSE(e.Null());
    EXPECT_EQ(e.AsFloat(), 12.5);
}

TEST_F(EditCampo, DuranteLaCargaNoSeAvisa) {
    e.IniciarCarga();
    e.SetDecimalPlaces(2);
    e.SetAsFloat(3.14159L);
    EXPECT_EQ(cambios, 0);
    EXPECT_EQ(e.Text(), "3.14");
    e.TerminarCarga();
    e.SetAsFloat(1);
    EXPECT_EQ(cambios, 1);
}

TEST_F(EditCampo, LasVistasSeEnteran) {
    int avisos = 0;
    int id = e.Observar([&] { ++avisos; });
    e.SetAsFloat(9);
    EXPECT_GT(avisos, 0);
    avisos = 0;
    e.SetReadOnly(true);
    e.SetVisible(false);
    EXPECT_EQ(avisos, 2);
    e.DejarDeObservar(id);
    e.SetVisible(true);
    EXPECT_EQ(avisos, 2);
}

// Any text a person can produce ends as a number or as the conversion error; when it
// reads, the edit holds exactly what the text says.
TEST_F(EditCampo, TextoCualquieraNuncaRompeElEdit) {
    const std::string letras = "0123456789+-eE.,% x\t\x01\xc3\xb1";
    std::mt19937 azar(20261212);
    for (int i = 0; i < 20000; ++i) {
        std::string texto;
        int largo = static_cast<int>(azar() % 12);
        for (int k = 0; k < largo; ++k)
            texto.push_back(letras[azar() % letras.size()]);
        long double antes = e.Numero();
        int cambiosAntes = cambios;
        try {
            e.UsuarioCambiaTexto(texto);
            long double leido = TESBSciFloatEdit::ParseNumber(texto);
            EXPECT_EQ(e.Numero(), leido) << texto;
            e.Salir();
            EXPECT_EQ(e.AsFloat(), e.NumeroLeido());
        } catch (const ErrorConversion&) {
            EXPECT_EQ(e.Numero(), antes) << texto;
            EXPECT_EQ(cambios, cambiosAntes) << texto;
            e.SetAsFloat(e.Numero() + 1); // back to a readable text for the next round
        }
    }
}

} // namespace
