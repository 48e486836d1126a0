#include "app/qt/grafica_curva.h"

#include <QChart>

#include <algorithm>

namespace sokav {

namespace {
// A point label is drawn on one line: its line breaks become blanks.
QString Texto(const std::string& s) {
    QString t = QString::fromStdString(s);
    t.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return t;
}
} // namespace

GraficaCurva::GraficaCurva(TGrafica& modelo, QWidget* padre) : QChartView(padre), modelo_(modelo) {
    setObjectName(QString::fromStdString(modelo.Nombre()));
    auto* grafica = new QChart;
    grafica->legend()->setAlignment(Qt::AlignBottom);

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
    serie2_->setPointLabelsVisible(true);
    serie2_->setPointLabelsClipping(false);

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
    setChart(grafica);
    setRenderHint(QPainter::Antialiasing);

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
    // A series labels all its points with one format; this one has a single point.
    serie2_->setPointLabelsFormat(etiqueta);

    if (curva.isEmpty() && puntos.isEmpty()) {
        ejeX_->setRange(0, 1);
        ejeY_->setRange(0, 1);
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
    if (x1 <= x0)
        x1 = x0 + 1;
    if (y1 <= y0)
        y1 = y0 + 1;
    ejeX_->setRange(x0, x1);
    ejeY_->setRange(y0, y1);
    ejeX_->applyNiceNumbers();
    ejeY_->applyNiceNumbers();
}

} // namespace sokav
