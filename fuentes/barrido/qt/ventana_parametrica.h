#pragma once
// "Estudio paramétrico...": one input swept over a range, or a case table, on a copy of
// the main window's study; the chosen results plotted against the input (one line per
// result, units on the axes, the value under the pointer), exported as CSV or saved as
// a picture. The main window's study is never changed.

#include "barrido/estudio_parametrico.h"

#include <QDialog>

#include <memory>
#include <optional>

class QCheckBox;
class QPointF;
class QChartView;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

namespace sokav {

class TMainForm;

class VentanaParametrica : public QDialog {
    Q_OBJECT

  public:
    // Throws what copying the study throws (a field whose text does not read).
    VentanaParametrica(TMainForm& principal, const std::string& carpetaPrograma,
                       QWidget* padre = nullptr);
    ~VentanaParametrica() override;

    // For tests and the demonstration: the controls a person uses.
    QComboBox* Entrada() const { return entrada_; }
    QLineEdit* Desde() const { return desde_; }
    QLineEdit* Hasta() const { return hasta_; }
    QSpinBox* Pasos() const { return pasos_; }
    QCheckBox* Logaritmica() const { return logaritmica_; }
    QListWidget* ListaResultados() const { return resultados_; }
    QChartView* Grafica() const { return grafica_; }
    QLabel* Estado() const { return estado_; }
    const std::optional<CorridaParametrica>& Corrida() const { return corrida_; }

    // The "Calcular" button: the range typed, or the loaded table.
    void Calcular();
    // Loads a case table from a file (the button asks for the file).
    bool CargarTabla(const QString& ruta);
    bool ExportarCsv(const QString& ruta);
    bool GuardarImagen(const QString& ruta);

  protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

  private:
    void EntradaElegida();
    void MostrarValor(const QPointF& punto);
    void Dibujar();
    std::vector<std::string> ColumnasMarcadas() const;
    void Avisar(const QString& texto);

    std::unique_ptr<EstudioParametrico> estudio_;
    std::optional<PlanCasos> tabla_;
    std::optional<CorridaParametrica> corrida_;

    QComboBox* entrada_ = nullptr;
    QLineEdit* desde_ = nullptr;
    QLineEdit* hasta_ = nullptr;
    QLabel* unidad_ = nullptr;
    QSpinBox* pasos_ = nullptr;
    QCheckBox* logaritmica_ = nullptr;
    QLabel* tablaCargada_ = nullptr;
    QPushButton* quitarTabla_ = nullptr;
    QListWidget* resultados_ = nullptr;
    QChartView* grafica_ = nullptr;
    QLabel* valor_ = nullptr;
    QLabel* estado_ = nullptr;
    QPushButton* exportar_ = nullptr;
    QPushButton* imagen_ = nullptr;
};

} // namespace sokav
