#pragma once
// The desktop view of a quantity field: a one-line edit with its caption label on the
// left and its unit selector on the right, siblings in the same parent widget, placed
// beside the edit wherever the edit goes. Everything it shows comes from its TUnidades
// model, and every gesture goes to the model's user verbs; the model must outlive it.

#include "units/unidades.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <functional>

namespace sokav {

class CampoUnidades : public QLineEdit {
    Q_OBJECT

  public:
    explicit CampoUnidades(TUnidades& modelo, QWidget* padre = nullptr);
    ~CampoUnidades() override;

    TUnidades& Modelo() { return modelo_; }
    QLabel* Etiqueta() const { return etiqueta_; }
    QComboBox* Selector() const { return selector_; }

    // The application's standard error box, for conversion errors and anything else a
    // gesture raises. By default a modal critical message box.
    static void InstalarAvisoDeError(std::function<void(const QString& mensaje)> aviso);
    static void AvisarError(QWidget* origen, const QString& mensaje);

    void setVisible(bool visible) override;

  protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void focusInEvent(QFocusEvent* evento) override;
    void focusOutEvent(QFocusEvent* evento) override;
    void moveEvent(QMoveEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void Refrescar();
    void Colocar();
    void AjustarSelector();
    void AdoptarPadre();
    void TextoEditado(const QString& texto);
    void UnidadElegida(int indice);
    template <typename F> void Gesto(F&& f);

    TUnidades& modelo_;
    QPointer<QLabel> etiqueta_;
    const QObject* etiquetaObservada_ = nullptr;
    QPointer<QComboBox> selector_;
    int observador_ = 0;
    int observadorFoco_ = 0;
    bool refrescando_ = false;
};

} // namespace sokav
