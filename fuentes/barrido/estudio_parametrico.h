#pragma once
// The desktop's parametric study: a copy of the main window's study in a form of its
// own (so the main window's study is never touched), run over a sweep of one input or a
// case table with the same evaluator as sokav-calc.

#include "app/interfaces.h"
#include "barrido/evaluador_casos.h"
#include "barrido/tabla_resultados.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sokav {

class TMainForm;

struct CorridaParametrica {
    PlanCasos plan;
    std::vector<std::string> columnas;
    std::vector<std::vector<std::string>> celdas; // per case: inputs then columns
    std::vector<std::string> paneles;             // per case
    ValoresCasos valores;
    std::vector<std::string> mensajes; // "caso N: campo: texto"
    std::string csv;                   // the table as sokav-calc writes it
    DatosGraficoBarrido grafico;
};

class EstudioParametrico {
  public:
    // Copies the inputs of `origen` as a project file holds them, its display units and
    // its accumulation choices. A field whose text does not read throws ErrorConversion.
    EstudioParametrico(TMainForm& origen, const std::string& carpetaPrograma);
    ~EstudioParametrico();

    TMainForm& Formulario() { return *form_; }

    // Input fields a person can type into, and every result field, in window order.
    std::vector<std::string> Entradas();
    std::vector<std::string> Resultados();
    // The scour results, the default columns.
    std::vector<std::string> ResultadosPorOmision();

    // Runs every case of the plan on the copied study, showing the first scour tab, and
    // reads the columns. progreso(hechos, total) may return false to stop early; the
    // cases run so far are kept. Throws ErrorBarrido for an input or column that cannot
    // be used.
    CorridaParametrica Ejecutar(const PlanCasos& plan, const std::vector<std::string>& columnas,
                                const std::function<bool(long long, long long)>& progreso = {});

  private:
    PersonaCasos persona_;
    VentanaGraficoMemoria grafico_;
    VistaReporteMemoria reporte_;
    std::unique_ptr<TMainForm> form_;
};

} // namespace sokav
