#pragma once
// The Disipación tab's chart: the rating curve as a red line and the full-bank point as
// a green square with its label, redrawn whenever the form's chart says it is ready.
// The axes end at round figures just past the curve.

#include "app/controles.h"

#include <QChartView>
#include <QGraphicsSimpleTextItem>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>

namespace sokav {

class GraficaCurva : public QChartView {
    Q_OBJECT

  public:
    explicit GraficaCurva(TGrafica& modelo, QWidget* padre = nullptr);
    ~GraficaCurva() override;

    QLineSeries* Serie1() const { return serie1_; }
    QScatterSeries* Serie2() const { return serie2_; }
    // The full-bank point's label: its lines as the form writes them, kept inside the
    // plotting area beside the point.
    QGraphicsSimpleTextItem* Etiqueta() const { return etiqueta_; }
    void Refrescar();

  protected:
    void showEvent(QShowEvent* evento) override;

  private:
    TGrafica& modelo_;
    QLineSeries* serie1_;
    QScatterSeries* serie2_;
    QValueAxis* ejeX_;
    QValueAxis* ejeY_;
    QGraphicsSimpleTextItem* etiqueta_;
    void ColocarEtiqueta();
};

} // namespace sokav
