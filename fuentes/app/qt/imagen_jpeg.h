#pragma once
// JPEG pictures decoded with the platform's JPEG library (libjpeg), not with a Qt
// image plug-in that a desktop may lack.

#include <QByteArray>
#include <QImage>

namespace sokav {

// The picture in the bytes of a JPEG file; a null image when they do not decode.
QImage DecodificarJpeg(const QByteArray& bytes);

} // namespace sokav
