#pragma once
// The lines of a tab's boxes. Every line puts its controls at one column shared by the
// whole tab, with its caption right-aligned against that column, so the fields of a tab
// stand one under the other whatever their captions say. A quantity field's caption
// and unit selector are placed by the field itself around its edit.

#include <QLabel>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

namespace sokav {

class CampoUnidades;
class Fila;

class Columna : public QObject {
  public:
    void Agregar(Fila* fila);
    // Where the controls start: the widest caption of the tab and a margin.
    int X() const;
    // A caption changed its width: every line moves its controls.
    void Recolocar();

  private:
    QList<QPointer<Fila>> filas_;
};

class Fila : public QWidget {
  public:
    Fila(Columna& columna, QWidget* padre);

    // The line's caption, drawn left of the column (a quantity field brings its own).
    void PonerEtiqueta(QLabel* etiqueta);
    // Controls placed from the column rightwards, in order.
    void AgregarControl(QWidget* control);
    void AgregarCampo(CampoUnidades* campo);
    // The line is shown while any of these says its control is shown.
    void VisibleSi(std::function<bool()> visible);
    void Actualizar();

    int AnchoEtiqueta() const;
    void Colocar();
    QSize sizeHint() const override;
    // Its own caption and controls; narrower than the column asks, the controls leave
    // the column towards the margin (a long check box caption).
    QSize minimumSizeHint() const override;

  protected:
    void resizeEvent(QResizeEvent* evento) override;
    bool event(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    QLabel* Leyenda() const;
    int AnchoControl(QWidget* control) const;
    int AnchoControles() const;
    void Vigilar(QWidget* w);

    Columna& columna_;
    QPointer<QLabel> etiqueta_;
    QPointer<CampoUnidades> campo_;
    QList<QPointer<QWidget>> controles_;
    std::vector<std::function<bool()>> visibles_;
};

} // namespace sokav
