#pragma once
// What the form asks of a person, on the desktop: modal message boxes and the file
// dialogs of the "&Archivo" menu, and handing the notes document to the desktop.

#include "app/interfaces.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

namespace sokav {

// "Archivos Sokav|*.skv|Todos|*.*" as a file dialog filter:
// "Archivos Sokav (*.skv);;Todos (*.*)".
QString FiltroDialogo(const std::string& filtro);

class PersonaQt : public Persona {
  public:
    // The boxes and dialogs open over the given window.
    void SetVentana(QWidget* ventana) { ventana_ = ventana; }
    // The study's file, where the file dialogs start (the save dialog with its name);
    // an empty path leaves them where Qt opens them.
    void SetEstudio(std::function<std::string()> estudio) { estudio_ = std::move(estudio); }

    void Mensaje(const std::string& texto) override;
    bool PreguntaSiNo(const std::string& texto) override;
    std::optional<std::string> ArchivoParaAbrir(const std::string& filtro,
                                                const std::string& extension) override;
    std::optional<std::string> ArchivoParaGrabar(const std::string& filtro,
                                                 const std::string& extension) override;
    void AbrirDocumento(const std::string& ruta) override;

  private:
    std::optional<std::string> ElegirArchivo(const std::string& filtro,
                                             const std::string& extension, bool grabar);
    QPointer<QWidget> ventana_;
    std::function<std::string()> estudio_;
};

} // namespace sokav
