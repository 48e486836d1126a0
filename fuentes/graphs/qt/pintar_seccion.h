#pragma once
// Paints the cross-section picture of the graphs library with a QPainter, in the pixels
// of the graph window's client area (the painter's logical coordinates: on a dense screen
// Qt scales them and the lines and letters stay sharp).

#include "graphs/dibujo_seccion.h"

#include <QImage>
#include <QString>

class QPainter;

namespace sokav {

void PintarSeccion(QPainter& pintor, const DibujoSeccion& dibujo);

// The picture with the window's title over a white ground, for copying and saving;
// escala 2 gives twice the pixels for sharp print.
QImage ImagenSeccion(const DibujoSeccion& dibujo, const QString& titulo, int escala = 2);

} // namespace sokav
