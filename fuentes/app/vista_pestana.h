#pragma once
// Where the engine steps of a tab show their results: the tab's numbered result edits
// (a name prefix plus the number), its findings memo and the status panel.

#include "app/main_form.h"
#include "engine/vista_motor.h"

#include <string>

namespace sokav {

class VistaPestana : public VistaMotor {
  public:
    VistaPestana(TMainForm& form, std::string prefijo, int cantidad, TMemo* memo)
        : form_(form), prefijo_(std::move(prefijo)), cantidad_(cantidad), memo_(memo) {}

    void MostrarEstado() override { form_.MostrarEstado(); }
    void OcultarResultados() override {
        for (int i = 1; i <= cantidad_; ++i)
            Resultado(i).SetVisible(false);
    }
    void MostrarResultado(int numero, const std::string& titulo, double valor) override {
        TUnidades& eu = Resultado(numero);
        eu.SetCaption(titulo);
        eu.SetBaseValue(valor);
        eu.SetVisible(true);
    }
    void MostrarSinValor(int numero, const std::string& titulo) override {
        TUnidades& eu = Resultado(numero);
        eu.SetCaption(titulo);
        eu.SetNull(true);
        eu.SetVisible(true);
    }
    void AgregarHallazgo(const std::string& linea) override {
        if (memo_)
            memo_->Add(linea);
    }

  private:
    TUnidades& Resultado(int numero) { return form_.Cantidad(prefijo_ + std::to_string(numero)); }

    TMainForm& form_;
    std::string prefijo_;
    int cantidad_;
    TMemo* memo_;
};

} // namespace sokav
