#pragma once
// A read report written into a Qt text document, laid out as its page says: the text
// runs to the width between the page's margins, table cells keep the widths, gaps,
// shading and vertical alignment of the RTF, and every twip measure scales with the
// screen's resolution, so the screen and the paper break lines alike.

#include "report/rtf_documento.h"

#include <QTextDocument>
#include <QTextFormat>

namespace sokav {

// Marks a block written from a paragraph kept on the same page as what follows it.
inline constexpr int kPropiedadConSiguiente = QTextFormat::UserProperty + 1;

// Pixels of the document's layout (the screen's logical resolution) per twip.
qreal PixelesPorTwip();

// Replaces what `destino` held by the report, with no margin around the text and the
// text width of the report's page.
void LlenarDocumento(QTextDocument& destino, const DocumentoRtf& documento);

} // namespace sokav
