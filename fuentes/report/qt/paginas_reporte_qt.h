#pragma once
// The report on paper: its page size and margins, pages cut where a word processor
// would cut them (never inside a table row or a line, never right after a paragraph
// kept with the next one), and nothing added around the text: no header, footer or
// page number.

#include "report/rtf_documento.h"

#include <QPageLayout>
#include <QTextDocument>

#include <vector>

class QPrinter;

namespace sokav {

// The part of a laid-out document that one page shows, in the document's coordinates.
// A page cut at a table row ends below the rule the row shares with the row before,
// so that rule shows at the foot of the one page and the head of the next.
struct FranjaPagina {
    qreal Desde = 0;
    qreal Hasta = 0;
};

// Cuts a document laid out without pages into pages `alto` high (document pixels).
std::vector<FranjaPagina> PaginarDocumento(const QTextDocument& documento, qreal alto);

// The page the report asks for: its paper and margins.
QPageLayout DisenoPagina(const PaginaRtf& pagina);

// Prints the report to a printer already chosen and set up, page by page; returns the
// number of pages. The text runs to the report's text width or to the printer's, if
// that is narrower.
int ImprimirDocumento(const DocumentoRtf& documento, QPrinter& impresora);

} // namespace sokav
