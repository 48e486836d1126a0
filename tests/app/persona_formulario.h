#pragma once
// A person in front of the main window just after start-up, reading what each field
// shows.

#include "app/main_form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sokav::prueba {

class PersonaFormulario : public ::testing::Test {
  protected:
    PersonaGuionada persona;
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria reporte;
    TMainForm f{persona, grafico, reporte, "/opt/sokav/"};

    void SetUp() override { f.FormCreate(); }

    // What the box shows and the unit beside it.
    std::string Texto(const char* campo) { return f.Cantidad(campo).TextoVisible(); }
    std::string Unidad(const char* campo) { return f.Cantidad(campo).NombreUnidadElegida(); }
    bool Visible(const char* campo) { return f.Cantidad(campo).Visible(); }
    std::string Caption(const char* campo) { return f.Cantidad(campo).Caption(); }
    std::vector<std::string> Lineas(const char* memo) { return f.Memo(memo).Lines(); }
    std::string Estado() { return f.Panel1().Caption(); }
    bool EstadoRojo() { return f.Panel1().Rojo(); }

    // Moves to a tab, leaving it first if it is the active one, so that its handler runs.
    void Ver(const char* pestana) {
        if (f.Pestanas().at(f.PestanaActiva())->Nombre() == pestana)
            f.MostrarPestana(std::string(pestana) == "Geometria" ? "Disipacion" : "Geometria");
        f.MostrarPestana(pestana);
    }
};

} // namespace sokav::prueba
