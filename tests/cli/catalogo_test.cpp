#include "app/catalogo.h"
#include "app/main_form.h"
#include "cli/catalogo_calc.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace sokav {
namespace {

// The snapshot lists every control of the window that shows a state: a control added
// to the window and forgotten here would silently be missing from every snapshot.
TEST(CatalogoCalc, ListsEveryControlOfTheWindowThatShowsAState) {
    std::set<std::string> listados;
    for (const ControlCalc& c : ControlesCalc())
        EXPECT_TRUE(listados.insert(std::string(c.nombre)).second) << c.nombre;
    for (const DefCantidad& d : CatalogoCantidades())
        EXPECT_TRUE(listados.count(d.nombre)) << d.nombre;
    for (const DefControl& d : CatalogoControles()) {
        if (d.clase != ClaseControl::Boton) {
            EXPECT_TRUE(listados.count(d.nombre)) << d.nombre;
        }
    }
}

TEST(CatalogoCalc, EachControlIsOfTheKindItIsListedAs) {
    PersonaGuionada persona;
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria reporte;
    TMainForm form(persona, grafico, reporte);
    for (const ControlCalc& c : ControlesCalc()) {
        switch (c.clase) {
        case ClaseCalc::Cantidad:
            EXPECT_TRUE(form.EsCantidad(c.nombre)) << c.nombre;
            break;
        case ClaseCalc::Casilla:
            EXPECT_NO_THROW(form.Casilla(c.nombre)) << c.nombre;
            break;
        case ClaseCalc::Opcion:
            EXPECT_NO_THROW(form.Opcion(c.nombre)) << c.nombre;
            break;
        case ClaseCalc::Lista:
            EXPECT_NO_THROW(form.Lista(c.nombre)) << c.nombre;
            break;
        case ClaseCalc::Etiqueta:
            EXPECT_NO_THROW(form.Etiqueta(c.nombre)) << c.nombre;
            break;
        case ClaseCalc::Memo:
            EXPECT_NO_THROW(form.Memo(c.nombre)) << c.nombre;
            break;
        case ClaseCalc::Grafico:
            EXPECT_NO_THROW(form.ListaValores(c.nombre)) << c.nombre;
            break;
        }
        EXPECT_NO_THROW(form.Pestana(c.pestana)) << c.pestana;
    }
}

} // namespace
} // namespace sokav
