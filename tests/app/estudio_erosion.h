#pragma once
// A person in front of the main window after start-up, with helpers to read what the
// scour tabs show.

#include "app/main_form.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace sokav::prueba {

// The seven scour tabs; showing one of them runs a scour evaluation.
inline const char* const PestanasErosion[] = {"Erosion",   "TabSheet1", "Erosion2", "TabSheet2",
                                              "TabSheet3", "TabSheet4", "Erosion3"};

class EstudioErosion : public ::testing::Test {
  protected:
    PersonaGuionada persona;
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria reporte;
    TMainForm f{persona, grafico, reporte};

    void SetUp() override { f.FormCreate(); }

    // Shows a scour tab, moving away first when it is already the active one, so that
    // every call is one fresh evaluation as a person would get by changing tabs.
    void Evaluar(const char* pestana = "Erosion") {
        if (f.Pestanas().at(f.PestanaActiva())->Nombre() == pestana)
            f.MostrarPestana(std::string(pestana) == "Erosion" ? "Erosion2" : "Erosion");
        f.MostrarPestana(pestana);
    }
    // Moves to an input tab (recomputes up to it, not the scour).
    void IrA(const char* pestana) { f.MostrarPestana(pestana); }

    bool Visible(const char* campo) { return f.Cantidad(campo).Visible(); }
    long double Muestra(const char* campo) { return f.Cantidad(campo).BaseValue(); }
    std::string Caption(const char* campo) { return f.Cantidad(campo).Caption(); }
    std::vector<std::string> Lineas(const char* memo) { return f.Memo(memo).Lines(); }
    std::vector<std::string> Entradas(const char* lista) {
        std::vector<std::string> t;
        for (const auto& e : f.ListaValores(lista).Entradas())
            t.push_back(e.Texto);
        return t;
    }
    std::vector<long double> ValoresLista(const char* lista) {
        std::vector<long double> v;
        for (const auto& e : f.ListaValores(lista).Entradas())
            v.push_back(e.Valor->Valor);
        return v;
    }
    std::vector<std::string> Visibles(std::initializer_list<const char*> campos) {
        std::vector<std::string> v;
        for (const char* c : campos)
            if (Visible(c))
                v.push_back(c);
        return v;
    }
};

// A result field shows its value with two decimals (or in scientific notation for
// large values): equal to the engine's figure up to that rounding.
inline ::testing::AssertionResult MuestraValor(long double mostrado, double valor) {
    const double tolerancia = std::max(0.0051, 0.006 * std::fabs(valor));
    if (std::fabs(static_cast<double>(mostrado) - valor) <= tolerancia)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "shows " << static_cast<double>(mostrado) << " for " << valor;
}

using Textos = std::vector<std::string>;

} // namespace sokav::prueba
