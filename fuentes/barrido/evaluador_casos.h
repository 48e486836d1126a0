#pragma once
// One form reused for every case of a sweep or a case table: the study as loaded is
// remembered, and each case puts the form back to it, types its values into their
// fields (leaving each one, as a person does), shows the tab and reads the fields. A
// case therefore gives, field for field, what a single run of the same study with the
// same typing gives.

#include "app/interfaces.h"
#include "app/recuerdo_formulario.h"
#include "barrido/plan_casos.h"
#include "barrido/texto_campo.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sokav {

class TMainForm;
class TUnidades;

// The person behind a form that runs cases: outside a case it passes everything on to
// `fuera` (when given); inside one it keeps the messages with the case, naming the
// field being typed when one is.
class PersonaCasos : public Persona {
  public:
    explicit PersonaCasos(Persona* fuera = nullptr) : fuera_(fuera) {}

    void Mensaje(const std::string& texto) override;
    bool PreguntaSiNo(const std::string& texto) override;
    std::optional<std::string> ArchivoParaAbrir(const std::string& filtro,
                                                const std::string& extension) override;
    std::optional<std::string> ArchivoParaGrabar(const std::string& filtro,
                                                 const std::string& extension) override;
    void AbrirDocumento(const std::string& ruta) override;

    // Used by the evaluator.
    void EmpezarCaso(std::vector<std::string>* mensajes) { mensajes_ = mensajes; }
    void Teclea(const std::string* campo) { campo_ = campo; }
    void TerminarCaso() { mensajes_ = nullptr, campo_ = nullptr; }

  private:
    Persona* fuera_;
    std::vector<std::string>* mensajes_ = nullptr;
    const std::string* campo_ = nullptr;
};

// The result fields of the seven scour tabs, in window order (the field that is never
// shown is left out).
std::vector<std::string> ResultadosErosion(TMainForm& form);

struct ResultadoCaso {
    // One cell per input of the plan, then one per column: the base value's text, or
    // empty when the field is hidden or holds no result of this case (null).
    std::vector<std::string> celdas;
    std::vector<std::optional<double>> valores; // the same, as numbers
    std::string panel;                          // the status panel's text, on one line
    bool rojo = false;
    // Message boxes of this case, each "campo: texto" when it came while typing a field.
    std::vector<std::string> mensajes;
};

class EvaluadorCasos {
  public:
    // form: started, with the study every case starts from (loaded, actions applied);
    // its person must be `persona`. pestana: the tab shown for each case. entradas: the
    // fields the cases type into (editable quantity fields); columnas: the quantity
    // fields read. Throws ErrorBarrido naming what is wrong.
    EvaluadorCasos(TMainForm& form, PersonaCasos& persona, std::string pestana,
                   std::vector<std::string> entradas, std::vector<std::string> columnas);
    ~EvaluadorCasos();

    // Runs one case (one optional text per input) from the remembered study. The result
    // stays valid until the next call.
    const ResultadoCaso& Evaluar(const Caso& caso);

    const std::vector<std::string>& Entradas() const { return entradas_; }
    const std::vector<std::string>& Columnas() const { return columnas_; }
    // "control [base unit]" for the inputs then the columns.
    std::vector<std::string> Cabeceras() const;

  private:
    TMainForm& form_;
    PersonaCasos& persona_;
    std::string pestana_;
    std::vector<std::string> entradas_, columnas_;
    std::vector<TUnidades*> leidos_; // inputs then columns
    std::unique_ptr<RecuerdoFormulario> estudio_;
    ResultadoCaso resultado_;
};

} // namespace sokav
