#pragma once
// The splash and "about" window: the product, its purpose, version and year, the circled-R
// mark, and an OK button that Enter presses. Each showing is a new window, shown modally
// and released when it closes.

#include <QDialog>

class QDialogButtonBox;

namespace sokav {

class TfrmIntro : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmIntro(QWidget* dueno);

    // The trademark picture as decoded from the JPEG shipped with the program (113 × 116).
    static QImage Marca();

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    void Ajustar();
    QDialogButtonBox* botones_ = nullptr;
};

// A new TfrmIntro over `dueno`, shown modally; returns once the person closed it.
void MostrarPresentacion(QWidget* dueno);

} // namespace sokav
