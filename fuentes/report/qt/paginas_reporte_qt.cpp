#include "report/qt/paginas_reporte_qt.h"

#include "report/qt/documento_reporte_qt.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPrinter>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <limits>

namespace sokav {

namespace {

// A strip of the document that no page cut may cross: a line of text or a table row.
struct Unidad {
    qreal arriba = 0;
    qreal abajo = 0;
    bool conSiguiente = false; // goes on the page of the unit after it
    qreal regla = 0;           // the rule above it that it shares with the unit before
};

void Lineas(const QTextBlock& b, std::vector<Unidad>& u) {
    const QTextLayout* l = b.layout();
    const bool sigue = b.blockFormat().boolProperty(kPropiedadConSiguiente);
    const qreal y = l->position().y();
    for (int i = 0; i < l->lineCount(); ++i) {
        const QTextLine linea = l->lineAt(i);
        u.push_back({y + linea.y(), y + linea.y() + linea.height(), sigue, 0});
    }
}

void Filas(QTextTable* t, QAbstractTextDocumentLayout* disposicion, std::vector<Unidad>& u) {
    const QRectF marco = disposicion->frameBoundingRect(t);
    const qreal regla = t->format().border();
    std::vector<qreal> arriba(t->rows(), marco.top());
    for (int r = 1; r < t->rows(); ++r) {
        // The tallest cell of a row starts at its top; the others may be centred.
        qreal y = std::numeric_limits<qreal>::max();
        for (int c = 0; c < t->columns(); ++c) {
            const QTextTableCell celda = t->cellAt(r, c);
            if (celda.row() != r || celda.column() != c)
                continue;
            const QRectF texto =
                disposicion->blockBoundingRect(celda.firstCursorPosition().block());
            y = std::min(y, texto.top() - celda.format().toTableCellFormat().topPadding());
        }
        arriba[r] = y == std::numeric_limits<qreal>::max() ? arriba[r - 1] : y - regla;
    }
    for (int r = 0; r < t->rows(); ++r) {
        const qreal abajo = r + 1 < t->rows() ? arriba[r + 1] : marco.bottom();
        u.push_back({arriba[r], abajo, false, r == 0 ? 0 : regla});
    }
}

std::vector<Unidad> Unidades(const QTextDocument& documento) {
    QAbstractTextDocumentLayout* disposicion = documento.documentLayout();
    std::vector<Unidad> u;
    for (auto it = documento.rootFrame()->begin(); !it.atEnd(); ++it) {
        if (QTextFrame* marco = it.currentFrame()) {
            if (auto* tabla = qobject_cast<QTextTable*>(marco)) {
                Filas(tabla, disposicion, u);
            } else {
                const QRectF r = disposicion->frameBoundingRect(marco);
                u.push_back({r.top(), r.bottom(), false, 0});
            }
        } else {
            Lineas(it.currentBlock(), u);
        }
    }
    return u;
}

} // namespace

std::vector<FranjaPagina> PaginarDocumento(const QTextDocument& documento, qreal alto) {
    const qreal fin = documento.documentLayout()->documentSize().height(); // lays out all
    const std::vector<Unidad> u = Unidades(documento);
    std::vector<FranjaPagina> paginas;
    qreal desde = 0;
    std::size_t primera = 0; // the first unit of the page being filled
    std::size_t k = 0;
    while (k < u.size()) {
        if (u[k].abajo - desde <= alto + 0.01) {
            ++k;
            continue;
        }
        // The page ends before unit k, or before the units that keep with it.
        std::size_t j = k;
        while (j > primera && u[j - 1].conSiguiente)
            --j;
        if (j == primera || u[j].arriba <= desde)
            j = k; // the chain fills the page by itself
        if (j == primera || u[j].arriba <= desde) {
            // One unit taller than a page: it is cut where the page ends.
            paginas.push_back({desde, desde + alto});
            desde += alto;
            primera = k;
            continue;
        }
        paginas.push_back({desde, u[j].arriba + u[j].regla});
        desde = u[j].arriba;
        primera = k = j;
    }
    paginas.push_back({desde, std::max(fin, desde)});
    return paginas;
}

QPageLayout DisenoPagina(const PaginaRtf& pagina) {
    // Twips are twentieths of a point.
    const bool apaisada = pagina.Ancho > pagina.Alto;
    const QSizeF papel(std::min(pagina.Ancho, pagina.Alto) / 20.0,
                       std::max(pagina.Ancho, pagina.Alto) / 20.0);
    const QMarginsF margenes(pagina.MargenIzquierdo / 20.0, pagina.MargenSuperior / 20.0,
                             pagina.MargenDerecho / 20.0, pagina.MargenInferior / 20.0);
    return QPageLayout(QPageSize(papel, QPageSize::Point),
                       apaisada ? QPageLayout::Landscape : QPageLayout::Portrait, margenes,
                       QPageLayout::Point);
}

int ImprimirDocumento(const DocumentoRtf& rtf, QPrinter& impresora) {
    QTextDocument documento;
    LlenarDocumento(documento, rtf);
    // Device pixels per pixel of the document's layout.
    const qreal escala = impresora.resolution() / (PixelesPorTwip() * 1440.0);
    const QRectF cuerpo = impresora.pageLayout().paintRectPixels(impresora.resolution());
    const qreal ancho = std::min(documento.textWidth(), cuerpo.width() / escala);
    if (ancho < documento.textWidth())
        documento.setTextWidth(ancho);
    const std::vector<FranjaPagina> paginas = PaginarDocumento(documento, cuerpo.height() / escala);

    QPainter pintor;
    if (!pintor.begin(&impresora))
        return 0;
    QAbstractTextDocumentLayout::PaintContext contexto;
    contexto.palette.setColor(QPalette::Text, Qt::black);
    for (std::size_t i = 0; i < paginas.size(); ++i) {
        if (i > 0)
            impresora.newPage();
        const FranjaPagina& f = paginas[i];
        // The table's right rule lies just beyond the text width.
        const QRectF franja(-2, f.Desde, ancho + 4, f.Hasta - f.Desde);
        pintor.save();
        pintor.scale(escala, escala);
        pintor.translate(0, -f.Desde);
        pintor.setClipRect(franja);
        // Only what lies within the page is drawn at all: a PDF keeps the text of
        // what the clip hides, and a reader would find a row's text on two pages.
        contexto.clip = franja.adjusted(0, 1, 0, -1);
        documento.documentLayout()->draw(&pintor, contexto);
        pintor.restore();
    }
    pintor.end();
    return static_cast<int>(paginas.size());
}

} // namespace sokav
