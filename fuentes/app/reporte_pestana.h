#pragma once
// The main window as the report sees it: the texts of its quantity edits, its boxes and
// lists, and its engine state. The Reporte tab fills the template through it, and so
// can any driver that holds the form.

#include "app/main_form.h"
#include "report/fuente_reporte.h"

namespace sokav {

class FuenteReporteFormulario : public FuenteReporte {
  public:
    explicit FuenteReporteFormulario(TMainForm& formulario) : f_(formulario) {}

    // An empty result field (its null state) reads " N/A".
    std::string TextoConUnidad(std::string_view control) const override;
    bool SinValor(std::string_view control) const override { return f_.Cantidad(control).Null(); }
    std::string Parada() const override;
    // Radio buttons are the "rb" controls; every other name is a check box.
    bool Marcado(std::string_view control) const override;
    int Seleccionado(std::string_view control) const override;
    const EstadoMotor& Motor() const override { return f_.Motor; }
    std::vector<NotaValidez> Advertencias() const override { return f_.Advertencias; }

  private:
    TMainForm& f_;
};

} // namespace sokav
