#include "app/qt/grafica_curva.h"

#include <QChart>

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

namespace sokav {

namespace {
// The form breaks the label's lines with a carriage return.
QString Texto(const std::string& s) {
    QString t = QString::fromStdString(s);
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

// An axis from 0 (or below, for negative values) to the first round figure at or past
// the largest value, in five to eight steps of 1, 2, 2.5, 4 or 5 times a power of ten:
// the least overshoot, then the fewest steps (more figures than that crowd the small
// chart and the axis elides them).
struct Escala {
    double minimo, maximo;
    int marcas;
};
Escala EscalaRedonda(double menor, double mayor) {
    const double desde = std::min(0.0, menor);
    const double tramo = mayor - desde;
    if (!(tramo > 0) || !std::isfinite(tramo))
        return {desde, desde + 1, 6};
    Escala mejor{desde, mayor, 0};
    double sobra = std::numeric_limits<double>::infinity();
    const double base = std::pow(10.0, std::floor(std::log10(tramo / 8)));
    for (double potencia : {base, base * 10})
        for (double m : {1.0, 2.0, 2.5, 4.0, 5.0}) {
            const double paso = m * potencia;
            const double inicio = std::floor(desde / paso) * paso;
            const int pasos = static_cast<int>(std::ceil((mayor - inicio) / paso - 1e-9));
            if (pasos < 5 || pasos > 8)
                continue;
            const double fin = inicio + pasos * paso;
            const double esta = fin - mayor;
            const bool igual = std::abs(esta - sobra) <= 1e-9 * tramo;
            if ((!igual && esta < sobra) || (igual && pasos + 1 < mejor.marcas)) {
                sobra = esta;
                mejor = {inicio, fin, pasos + 1};
            }
        }
    if (mejor.marcas == 0)
        return {desde, mayor, 6};
    return mejor;
}
} // namespace

// The view gets its chart at construction: a view made without one makes a default
// chart of its own, which a later setChart would leave behind.
GraficaCurva::GraficaCurva(TGrafica& modelo, QWidget* padre)
    : QChartView(new QChart, padre), modelo_(modelo) {
    setObjectName(QString::fromStdString(modelo.Nombre()));
    QChart* grafica = chart();
    grafica->legend()->setAlignment(Qt::AlignTop);

    serie1_ = new QLineSeries(grafica);
    serie1_->setObjectName(QStringLiteral("Series1"));
    serie1_->setName(QStringLiteral("curva"));
    serie1_->setColor(Qt::red);
    serie1_->setPointsVisible(false);

    serie2_ = new QScatterSeries(grafica);
    serie2_->setObjectName(QStringLiteral("Series2"));
    serie2_->setName(QStringLiteral("Cauce lleno"));
    serie2_->setColor(Qt::green);
    serie2_->setBorderColor(Qt::darkGreen);
    serie2_->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    serie2_->setMarkerSize(9);
    // Its label is drawn apart (a series label has one line and may cross the axes).
    serie2_->setPointLabelsVisible(false);

    grafica->addSeries(serie1_);
    grafica->addSeries(serie2_);
    ejeX_ = new QValueAxis(grafica);
    ejeY_ = new QValueAxis(grafica);
    ejeX_->setLabelFormat(QStringLiteral("%.0f"));
    ejeY_->setLabelFormat(QStringLiteral("%.2f"));
    grafica->addAxis(ejeX_, Qt::AlignBottom);
    grafica->addAxis(ejeY_, Qt::AlignLeft);
    for (QAbstractSeries* s :
         {static_cast<QAbstractSeries*>(serie1_), static_cast<QAbstractSeries*>(serie2_)}) {
        s->attachAxis(ejeX_);
        s->attachAxis(ejeY_);
    }
    setRenderHint(QPainter::Antialiasing);
    etiqueta_ = new QGraphicsSimpleTextItem(grafica);
    etiqueta_->setZValue(10);
    connect(grafica, &QChart::plotAreaChanged, this, [this] { ColocarEtiqueta(); });

    modelo_.AlCambiar = [this] { Refrescar(); };
    Refrescar();
}

GraficaCurva::~GraficaCurva() {
    modelo_.AlCambiar = nullptr;
}

void GraficaCurva::Refrescar() {
    chart()->setTitle(QString::fromStdString(modelo_.Titulo));
    ejeX_->setTitleText(QString::fromStdString(modelo_.TituloEjeX));
    ejeY_->setTitleText(QString::fromStdString(modelo_.TituloEjeY));

    QList<QPointF> curva;
    for (const PuntoSerie& p : modelo_.Series1())
        curva.append({p.X, p.Y});
    serie1_->replace(curva);
    QList<QPointF> puntos;
    QString etiqueta;
    for (const PuntoSerie& p : modelo_.Series2()) {
        puntos.append({p.X, p.Y});
        etiqueta = Texto(p.Etiqueta);
    }
    serie2_->replace(puntos);
    etiqueta_->setText(etiqueta);
    etiqueta_->setVisible(!puntos.isEmpty() && !etiqueta.isEmpty());

    if (curva.isEmpty() && puntos.isEmpty()) {
        ejeX_->setRange(0, 1);
        ejeY_->setRange(0, 1);
        ColocarEtiqueta();
        return;
    }
    double x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    bool primero = true;
    for (const QList<QPointF>* lista : {&curva, &puntos})
        for (const QPointF& p : *lista) {
            x0 = primero ? p.x() : std::min(x0, p.x());
            x1 = primero ? p.x() : std::max(x1, p.x());
            y0 = primero ? p.y() : std::min(y0, p.y());
            y1 = primero ? p.y() : std::max(y1, p.y());
            primero = false;
        }
    for (auto [eje, menor, mayor] : {std::tuple{ejeX_, x0, x1}, std::tuple{ejeY_, y0, y1}}) {
        const Escala e = EscalaRedonda(menor, mayor);
        eje->setRange(e.minimo, e.maximo);
        eje->setTickCount(e.marcas);
    }
    ColocarEtiqueta();
}

void GraficaCurva::showEvent(QShowEvent* evento) {
    QChartView::showEvent(evento);
    ColocarEtiqueta(); // where the plotting area stands once the chart is laid out
}

// Up and to the right of the point, moved back inside the plotting area where it would
// leave it, so that it never covers the axes' figures.
void GraficaCurva::ColocarEtiqueta() {
    if (serie2_->count() == 0)
        return;
    const QRectF area = chart()->plotArea();
    const QPointF punto = chart()->mapToPosition(serie2_->at(0), serie2_);
    const QRectF caja = etiqueta_->boundingRect();
    constexpr double Margen = 6;
    double x = punto.x() + Margen;
    double y = punto.y() - caja.height() - Margen;
    x = std::clamp(x, area.left() + 2, std::max(area.left() + 2, area.right() - caja.width() - 2));
    y = std::clamp(y, area.top() + 2, std::max(area.top() + 2, area.bottom() - caja.height() - 2));
    etiqueta_->setPos(x, y);
}

} // namespace sokav
