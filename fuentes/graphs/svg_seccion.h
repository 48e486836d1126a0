#pragma once
// The cross-section picture as an SVG document, for reports and scripts: the same
// primitives the graph window paints, at the same pixel coordinates of its client area.

#include "graphs/dibujo_seccion.h"

#include <string>

namespace sokav {

// A standalone SVG 1.1 document (UTF-8) with viewBox "0 0 442 297". The polylines keep
// their pixel vertices as they are, eroded section first. A non-empty title is written
// where the window shows it, and as the document's title.
std::string SvgDeSeccion(const DibujoSeccion& dibujo, const std::string& titulo = {});

} // namespace sokav
