#pragma once
// The cross-section graph window "Graficación": a small fixed window kept on top, with its
// title label, a "Cerrar" button that only hides it, and the picture of the last request.
// It keeps that picture and paints it whenever the window is exposed again. A right click
// on the picture copies it or saves it as PNG or SVG.

#include "app/interfaces.h"

#include <QWidget>

#include <optional>

class QAction;
class QLabel;
class QPushButton;

namespace sokav {

class LienzoSeccion;

class VentanaGraficoQt : public QWidget, public VentanaGrafico {
    Q_OBJECT

  public:
    // padre: the main window, which owns it; it starts hidden.
    explicit VentanaGraficoQt(QWidget* padre);

    void SetTitulo(const std::string& titulo) override;
    void Mostrar() override;
    void Ocultar() override;
    bool Visible() const override;
    void Dibujar(const DibujoSeccion& dibujo) override;

    const std::optional<DibujoSeccion>& DibujoActual() const { return dibujo_; }
    QLabel* Titulo() const { return laTitulo_; }
    QPushButton* Cerrar() const { return cerrar_; }
    QWidget* Lienzo() const;
    QAction* AccionCopiar() const { return copiar_; }
    QAction* AccionGuardar() const { return guardar_; }

    // The picture with its title, as copied and saved.
    QImage Imagen() const;
    // Writes the picture to a file: SVG when the name ends in ".svg", PNG otherwise.
    // False when there is no picture or the file cannot be written.
    bool GuardarImagen(const QString& ruta) const;

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    void CopiarImagen();
    void PedirArchivoYGuardar();

    std::optional<DibujoSeccion> dibujo_;
    LienzoSeccion* lienzo_ = nullptr;
    QLabel* laTitulo_ = nullptr;
    QPushButton* cerrar_ = nullptr;
    QAction* copiar_ = nullptr;
    QAction* guardar_ = nullptr;
};

} // namespace sokav
