#include "graphs/lista_valores.h"

#include <gtest/gtest.h>

using namespace sokav;

TEST(ListaValoresGrafico, KeepsEntriesInOrderWithTheirOwnValues) {
    ListaValoresGrafico l;
    l.Agregar("Lacey", 1.25L);
    l.Agregar("Blench", 0.75L);
    ASSERT_EQ(l.Cantidad(), 2u);
    EXPECT_EQ(l.Textos(), (std::vector<std::string>{"Lacey", "Blench"}));
    EXPECT_EQ(l.Valor(0).Valor(), 1.25L);
    EXPECT_EQ(l.Valor(1).Valor(), 0.75L);
    EXPECT_EQ(l.ItemIndex(), -1);
}

TEST(ListaValoresGrafico, CarriesExtendedPrecision) {
    // A value that a double cannot hold exactly survives the round trip.
    const long double v = 1.0L + 1e-18L;
    ListaValoresGrafico l;
    l.Agregar("x", v);
    EXPECT_EQ(l.Valor(0).Valor(), v);
}

TEST(ListaValoresGrafico, EmptyingRemovesEntriesAndSelection) {
    ListaValoresGrafico l;
    l.Agregar("a", 1);
    l.Agregar("b", 2);
    l.Seleccionar(1);
    l.Vaciar();
    EXPECT_TRUE(l.Vacia());
    EXPECT_EQ(l.ItemIndex(), -1);
    l.Agregar("c", 3);
    EXPECT_EQ(l.ItemIndex(), -1);
    EXPECT_EQ(l.Texto(0), "c");
}

TEST(ListaValoresGrafico, SelectionOutsideTheListClearsIt) {
    ListaValoresGrafico l;
    l.Agregar("a", 1);
    l.Seleccionar(0);
    EXPECT_EQ(l.ItemIndex(), 0);
    for (int fuera : {1, -1, -7, 100}) {
        l.Seleccionar(0);
        l.Seleccionar(fuera);
        EXPECT_EQ(l.ItemIndex(), -1) << fuera;
    }
}

TEST(ListaValoresGrafico, TellsItsViewOfEveryVisibleChange) {
    ListaValoresGrafico l;
    int avisos = 0;
    l.AlCambiar = [&] { ++avisos; };
    l.Vaciar(); // nothing to remove: nothing changes
    EXPECT_EQ(avisos, 0);
    l.Agregar("a", 1);
    EXPECT_EQ(avisos, 1);
    l.Seleccionar(0);
    EXPECT_EQ(avisos, 2);
    l.Seleccionar(0); // same selection
    EXPECT_EQ(avisos, 2);
    l.Vaciar();
    EXPECT_EQ(avisos, 3);
}
