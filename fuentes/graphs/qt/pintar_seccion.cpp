#include "graphs/qt/pintar_seccion.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>

namespace sokav {

namespace {

QColor Color(ColorRgb c) {
    return QColor(c.r, c.g, c.b);
}

// The letter size of a text line of the given height (a sans-serif face's line is about
// 1.17 times its letter size).
QFont Letra(int altoLinea) {
    // A face with Arial's widths, so that the texts keep within the places made for them.
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                   QStringLiteral("Helvetica"), QStringLiteral("Nimbus Sans")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, qRound(altoLinea * 0.85)));
    return f;
}

void Pintar(QPainter& p, const Primitiva& q) {
    using C = Primitiva::Clase;
    const auto& v = q.puntos;
    p.setPen(QPen(Color(q.color), 1));
    switch (q.clase) {
    case C::Rectangulo:
        p.setBrush(Qt::white);
        // The outline covers the pixels from the first corner to the one before the second.
        p.drawRect(QRect(v[0].x, v[0].y, v[1].x - v[0].x - 1, v[1].y - v[0].y - 1));
        p.setBrush(Qt::NoBrush);
        break;
    case C::Linea:
        p.drawLine(v[0].x, v[0].y, v[1].x, v[1].y);
        break;
    case C::Poligonal: {
        QPolygon pol;
        for (const PuntoPixel& x : v)
            pol << QPoint(x.x, x.y);
        p.drawPolyline(pol);
        break;
    }
    case C::Texto: {
        const QFont f = Letra(q.altoLetra);
        p.setFont(f);
        const QFontMetrics m(f);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.drawText(QPointF(v[0].x, v[0].y + (q.altoLetra - m.height()) / 2.0 + m.ascent()),
                   QString::fromStdString(q.texto));
        break;
    }
    }
}

} // namespace

void PintarSeccion(QPainter& pintor, const DibujoSeccion& dibujo) {
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing, false);
    for (const Primitiva& q : dibujo.primitivas)
        Pintar(pintor, q);
    pintor.restore();
}

QImage ImagenSeccion(const DibujoSeccion& dibujo, const QString& titulo, int escala) {
    QImage imagen(AnchoLienzoGrafico * escala, AltoLienzoGrafico * escala, QImage::Format_RGB32);
    imagen.setDevicePixelRatio(escala);
    imagen.fill(Qt::white);
    QPainter p(&imagen);
    if (!titulo.isEmpty()) {
        p.save();
        Pintar(p, TituloGrafico(titulo.toStdString()));
        p.restore();
    }
    PintarSeccion(p, dibujo);
    p.end();
    return imagen;
}

} // namespace sokav
