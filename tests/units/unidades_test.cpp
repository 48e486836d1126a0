#include "units/unidades.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

using namespace sokav;

namespace {

const std::vector<std::string> U1 = {"m|1|0", "km|0.001|0"};
const std::vector<std::string> U3 = {"m/m|1|0", "cm/km|100000|0"};
const std::vector<std::string> U11 = {"°C|1|0", "°F|1.8|32", "°K|1|273.15"};
const std::vector<std::string> U14 = {"m|1|0", "cm|100|0", "mm|1000|0", "µm|1000000|0"};

// A quantity field as the main window sets it up.
struct Campo : TUnidades {
    explicit Campo(const std::vector<std::string>& units, std::string nombre = "euPrueba")
        : TUnidades(std::move(nombre)) {
        SetUnits(units);
        SetAutoRecalculate(true);
        OnChange = [this](TESBSciFloatEdit&) { ++cambios; };
    }
    int cambios = 0;
};

TEST(TUnidades, Defectos) {
    TUnidades e("euBm");
    EXPECT_EQ(e.Units(), std::vector<std::string>{"m|1|0"});
    EXPECT_EQ(e.Nombres(), std::vector<std::string>{"m"});
    EXPECT_EQ(e.Caption(), "euBm");
    EXPECT_EQ(e.DecimalPlaces(), 3);
    EXPECT_TRUE(e.SciRange());
    EXPECT_TRUE(e.TrimTrailingZeroes());
    EXPECT_EQ(e.Alignment(), Alineacion::Derecha);
    EXPECT_FALSE(e.AutoRecalculate());
    EXPECT_FALSE(e.UseRange());
    EXPECT_EQ(e.ItemIndex(), 0);
    EXPECT_EQ(e.CurrentUnit(), 0);
    EXPECT_EQ(e.Text(), "0");
}

TEST(LeerEntradaUnidad, PorElPrimerYElUltimoSeparador) {
    struct Caso {
        const char* entrada;
        const char* nombre;
        long double factor, offset;
    };
    const Caso casos[] = {
        {"m|1|0", "m", 1, 0},
        {"°F|1.8|32", "°F", 1.8L, 32},
        {"°K|1|273.15", "°K", 1, 273.15L},
        {"rad|0.017453292519943295769236907684886|0", "rad", 0.017453292519943295769236907684886L,
         0},
        {"x|2", "x", 0, 2},
        {"x", "", 0, 1},
        {"", "", 0, 1},
        {"|", "", 0, 1},
        {"||", "", 0, 1},
        {"a|1.5|", "a", 1.5L, 1},
        {"a||3", "a", 0, 3},
        {"a|b|c|4", "a", 0, 4},
        {"a| 2 |3", "a", 2, 3},
        {"a|1,5|0", "a", 0, 0},
        {"m^(-1/3) . s|1|0", "m^(-1/3) . s", 1, 0},
    };
    for (const auto& c : casos) {
        EntradaUnidad e = LeerEntradaUnidad(c.entrada);
        EXPECT_EQ(e.nombre, c.nombre) << c.entrada;
        EXPECT_EQ(e.factor, c.factor) << c.entrada;
        EXPECT_EQ(e.offset, c.offset) << c.entrada;
    }
}

TEST(TUnidades, ListaDeUnidades) {
    TUnidades e;
    e.SetUnits(U14);
    EXPECT_EQ(e.Nombres(), (std::vector<std::string>{"m", "cm", "mm", "µm"}));
    EXPECT_EQ(e.Factors(), (std::vector<long double>{1, 100, 1000, 1000000}));
    EXPECT_EQ(e.Offsets(), (std::vector<long double>{0, 0, 0, 0}));
    e.SetUnits({"x|2", "x"});
    EXPECT_EQ(e.Factors(), (std::vector<long double>{0, 0}));
    EXPECT_EQ(e.Offsets(), (std::vector<long double>{2, 1}));
}

TEST(TUnidades, EnLaUnidadBaseElValorEsElMostrado) {
    Campo e(U1);
    e.SetBaseValue(12.5);
    EXPECT_EQ(e.Text(), "12.5");
    EXPECT_EQ(e.BaseValue(), 12.5L);
    e.UsuarioCambiaTexto("7.125");
    EXPECT_EQ(e.BaseValue(), 7.125L);
}

TEST(TUnidades, Temperatura) {
    Campo e(U11);
    e.SetBaseValue(20);
    EXPECT_EQ(e.Text(), "20");
    e.cambios = 0;
    e.ElegirUnidad(1);
    EXPECT_EQ(e.Text(), "68");
    EXPECT_EQ(e.cambios, 1);
    EXPECT_EQ(e.CurrentUnit(), 1);
    EXPECT_EQ(static_cast<double>(e.BaseValue()), 20.0);
    e.ElegirUnidad(2);
    EXPECT_EQ(e.Text(), "293.15");
    EXPECT_EQ(static_cast<double>(e.BaseValue()), 20.0);
}

TEST(TUnidades, EscribirBaseValueEnOtraUnidad) {
    Campo e(U11);
    e.ElegirUnidad(1);
    e.SetBaseValue(20);
    EXPECT_EQ(e.Text(), "68");
    EXPECT_EQ(static_cast<double>(e.BaseValue()), 20.0);
    e.UsuarioCambiaTexto("212");
    EXPECT_EQ(static_cast<double>(e.BaseValue()), 100.0);
}

TEST(TUnidades, SinRecalculoElNumeroSeQueda) {
    Campo e(U11);
    e.SetAutoRecalculate(false);
    e.SetBaseValue(20);
    e.ElegirUnidad(1);
    EXPECT_EQ(e.Text(), "20");
    EXPECT_NEAR(static_cast<double>(e.BaseValue()), (20 - 32) / 1.8, 1e-12);
}

TEST(TUnidades, CambiarDeUnidadConservaLaCantidadHastaLasCifrasMostradas) {
    Campo e(U1);
    e.SetBaseValue(1234.5678);
    EXPECT_EQ(e.Text(), "1234.568");
    e.ElegirUnidad(1);
    EXPECT_EQ(e.Text(), "1.235");
    EXPECT_EQ(static_cast<double>(e.BaseValue()), 1235.0);
}

TEST(TUnidades, DefaultUnitEligeYConvierte) {
    Campo e(U3);
    e.SetBaseValue(0.00003);
    EXPECT_EQ(e.Text(), "3E-5");
    e.SetDefaultUnit(1);
    EXPECT_EQ(e.DefaultUnit(), 1);
    EXPECT_EQ(e.ItemIndex(), 1);
    EXPECT_EQ(e.CurrentUnit(), 1);
    EXPECT_EQ(e.Text(), "3");
    EXPECT_NEAR(static_cast<double>(e.BaseValue()), 0.00003, 1e-18);
    EXPECT_EQ(TextoConUnidad(e), "3 cm/km");
}

TEST(TextoConUnidad, FormatoGeneralYNombreDeLaUnidad) {
    Campo pendiente(U3);
    pendiente.SetBaseValue(0.00001);
    EXPECT_EQ(TextoConUnidad(pendiente), "1E-5 m/m");
    Campo ancho(U1);
    ancho.SetBaseValue(12.5);
    EXPECT_EQ(TextoConUnidad(ancho), "12.5 m");
    Campo temperatura(U11);
    temperatura.SetBaseValue(20);
    temperatura.ElegirUnidad(1);
    EXPECT_EQ(TextoConUnidad(temperatura), "68 °F");
    // What the field shows, not what was written to it.
    ancho.SetBaseValue(2.0 / 3.0);
    EXPECT_EQ(TextoConUnidad(ancho), "0.667 m");
}

struct CampoDiametro : Campo {
    CampoDiametro() : Campo(U14, "eud50m") {
        SetDecimalPlaces(6);
        SetSciMin(6e-05);
        SetSciMax(10000000);
        SetBaseMin(6e-05);
        SetBaseMax(10000000);
        SetUseRange(true);
        OnBoundsError = [this](TESBSciFloatEdit&, const std::string&, int tipo) {
            tipos.push_back(tipo);
        };
    }
    std::vector<int> tipos;
};

TEST(TUnidades, RangoEnUnidadBaseYEnLaMostrada) {
    CampoDiametro e;
    EXPECT_TRUE(e.BoundsEnabled());
    EXPECT_EQ(e.BoundLower(), 6E-5L);
    EXPECT_EQ(e.BoundUpper(), 10000000);
    e.SetDefaultUnit(2);
    EXPECT_EQ(e.BoundLower(), 0.06L);
    EXPECT_EQ(e.BoundUpper(), 10000000000.0L);

    const std::pair<const char*, int> casos[] = {
        {"0.06", 0}, {"0.05", 1}, {"10000000000", 0}, {"10000100000", 2}, {"0.25", 0},
    };
    for (const auto& [tecleado, tipo] : casos) {
        e.tipos.clear();
        e.UsuarioCambiaTexto(tecleado);
        e.Salir();
        EXPECT_EQ(e.tipos, tipo ? std::vector<int>{tipo} : std::vector<int>{}) << tecleado;
    }
    // The limit typed in the base unit is accepted too.
    e.ElegirUnidad(0);
    e.tipos.clear();
    e.UsuarioCambiaTexto("0.00006");
    e.Salir();
    EXPECT_TRUE(e.tipos.empty());
}

TEST(TUnidades, FueraDeRangoTrasCambiarDeUnidadSoloSeAvisaAlSalir) {
    CampoDiametro e;
    e.SetBaseValue(0.001);
    e.SetBaseMin(0.01);
    e.UpdateRange();
    e.ElegirUnidad(2);
    EXPECT_TRUE(e.tipos.empty());
    e.Salir();
    EXPECT_EQ(e.tipos, std::vector<int>{1});
}

TEST(TUnidades, SinUseRangeNoHayLimites) {
    CampoDiametro e;
    e.SetUseRange(false);
    EXPECT_FALSE(e.BoundsEnabled());
    e.UsuarioCambiaTexto("-5");
    e.Salir();
    EXPECT_TRUE(e.tipos.empty());
}

TEST(TUnidades, EtiquetaYSelectorSiguenLaVisibilidad) {
    TUnidades e;
    EXPECT_TRUE(e.EtiquetaVisible());
    e.SetVisible(false);
    EXPECT_FALSE(e.EtiquetaVisible());
    EXPECT_FALSE(e.SelectorVisible());
    e.SetVisible(true);
    EXPECT_TRUE(e.EtiquetaVisible());
    EXPECT_TRUE(e.SelectorVisible());
}

TEST(TUnidades, HabilitadoDecideElRecalculo) {
    TUnidades e;
    e.SetAutoRecalculate(true);
    e.SetEnabled(true); // no change of state: nothing happens
    EXPECT_TRUE(e.AutoRecalculate());
    e.SetEnabled(false);
    EXPECT_TRUE(e.AutoRecalculate());
    e.SetEnabled(true);
    EXPECT_FALSE(e.AutoRecalculate());
    e.SetEnabled(false);
    EXPECT_TRUE(e.AutoRecalculate());
}

TEST(TUnidades, FactorCero) {
    // Reading: a selected unit of factor 0 gives the shown number.
    Campo a({"a|1|0", "b|0|5"});
    a.SetAutoRecalculate(false);
    a.ElegirUnidad(1);
    a.UsuarioCambiaTexto("7");
    EXPECT_EQ(a.BaseValue(), 7);
    // Changing away from it keeps the number instead of dividing by zero.
    a.SetAutoRecalculate(true);
    a.ElegirUnidad(0);
    EXPECT_EQ(a.Text(), "7");
    // Writing: a base unit of factor 0 changes nothing while another unit is shown.
    Campo b({"a|0|0", "b|2|0"});
    b.ElegirUnidad(1);
    b.UsuarioCambiaTexto("3");
    b.SetBaseValue(5);
    EXPECT_EQ(b.Text(), "3");
}

TEST(TUnidades, IndicesFueraDeLaLista) {
    Campo e(U1);
    e.SetBaseValue(4);
    e.SetDefaultUnit(7);
    EXPECT_EQ(e.ItemIndex(), -1);
    EXPECT_EQ(e.NombreUnidadElegida(), "");
    EXPECT_EQ(e.BaseValue(), 4);
    e.SetBaseValue(5);
    EXPECT_EQ(e.Text(), "5");
    EXPECT_EQ(TextoConUnidad(e), "5 ");
    e.ElegirUnidad(1);
    EXPECT_EQ(e.Text(), "5"); // nothing to convert from
    e.SetUnits({});
    EXPECT_EQ(e.ItemIndex(), -1);
    EXPECT_EQ(e.BaseValue(), 5);
}

TEST(TUnidades, CargaSinConversion) {
    Campo e(U1, "euBp");
    e.IniciarCarga();
    e.SetUnits(U11);
    e.SetDefaultUnit(1);
    EXPECT_EQ(e.ItemIndex(), 0);
    e.SetAsFloat(20);
    e.TerminarCarga();
    EXPECT_EQ(e.ItemIndex(), 1);
    EXPECT_EQ(e.CurrentUnit(), 1);
    EXPECT_EQ(e.Text(), "20");
    EXPECT_EQ(e.cambios, 0);
}

TEST(TUnidades, CambiarLaListaConservaLaUnidadElegida) {
    Campo e(U14);
    e.ElegirUnidad(2);
    e.SetUnits(U1);
    EXPECT_EQ(e.ItemIndex(), -1); // mm has no place in a two-unit list
    e.SetUnits(U14);
    EXPECT_EQ(e.ItemIndex(), 2);
}

TEST(ColocarSubControles, EtiquetaALaIzquierdaYSelectorALaDerecha) {
    struct Caso {
        Rect edit;
        int anchoE, altoE, anchoS, altoS;
        Punto etiqueta, selector;
    };
    const Caso casos[] = {
        {{100, 50, 121, 21}, 80, 13, 80, 21, {17, 54}, {224, 50}},
        {{100, 50, 121, 21}, 40, 14, 80, 24, {57, 53}, {224, 49}}, // -3 div 2 is -1
        {{0, 0, 10, 10}, 30, 10, 80, 10, {-33, 0}, {13, 0}},
    };
    for (const auto& c : casos) {
        auto p = ColocarSubControles(c.edit, c.anchoE, c.altoE, c.anchoS, c.altoS);
        EXPECT_EQ(p.etiqueta.x, c.etiqueta.x);
        EXPECT_EQ(p.etiqueta.y, c.etiqueta.y);
        EXPECT_EQ(p.selector.x, c.selector.x);
        EXPECT_EQ(p.selector.y, c.selector.y);
    }
}

TEST(TUnidades, CualquierEntradaDeUnidadSeLeeSinRomper) {
    const std::string letras = "|.0123456789eE-+ ab\xc2\xb0%,";
    std::mt19937 azar(17);
    for (int i = 0; i < 5000; ++i) {
        std::vector<std::string> lista;
        int n = static_cast<int>(azar() % 4);
        for (int k = 0; k < n; ++k) {
            std::string entrada;
            int largo = static_cast<int>(azar() % 14);
            for (int j = 0; j < largo; ++j)
                entrada.push_back(letras[azar() % letras.size()]);
            lista.push_back(entrada);
        }
        Campo e(lista);
        ASSERT_EQ(e.Factors().size(), lista.size());
        for (int k = 0; k < n; ++k) {
            auto entrada = LeerEntradaUnidad(lista[static_cast<std::size_t>(k)]);
            EXPECT_TRUE(std::isfinite(entrada.factor) && std::isfinite(entrada.offset));
            e.ElegirUnidad(k);
            e.SetBaseValue(1.5);
            (void)e.BaseValue();
        }
    }
}

} // namespace
