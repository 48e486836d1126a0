#include "report/qt/documento_reporte_qt.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

#include <algorithm>

namespace sokav {

qreal PixelesPorTwip() {
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    const qreal ppp = pantalla ? pantalla->logicalDotsPerInchY() : 96.0;
    return (ppp > 0 ? ppp : 96.0) / 1440.0;
}

namespace {

Qt::Alignment Alinear(AlineacionRtf a) {
    switch (a) {
    case AlineacionRtf::Centro:
        return Qt::AlignHCenter;
    case AlineacionRtf::Derecha:
        return Qt::AlignRight;
    case AlineacionRtf::Justificada:
        return Qt::AlignJustify;
    case AlineacionRtf::Izquierda:
        break;
    }
    return Qt::AlignLeft;
}

QTextCharFormat::VerticalAlignment Vertical(VerticalRtf v) {
    switch (v) {
    case VerticalRtf::Centro:
        return QTextCharFormat::AlignMiddle;
    case VerticalRtf::Abajo:
        return QTextCharFormat::AlignBottom;
    case VerticalRtf::Arriba:
        break;
    }
    return QTextCharFormat::AlignTop;
}

class Escritor {
  public:
    Escritor(QTextDocument& d, const DocumentoRtf& rtf)
        : rtf_(rtf), cursor_(&d), escala_(PixelesPorTwip()) {}

    void Escribir() {
        bool libre = true; // the cursor's block is empty and not yet used
        for (const BloqueRtf& b : rtf_.Bloques) {
            if (const auto* p = std::get_if<ParrafoRtf>(&b)) {
                Parrafo(cursor_, *p, libre);
                libre = false;
            } else {
                Tabla(std::get<TablaRtf>(b));
                cursor_.movePosition(QTextCursor::End);
                libre = true; // a table is always followed by an empty block
            }
        }
    }

  private:
    qreal Pixeles(int twips) const { return twips * escala_; }

    QColor Color(int i) const {
        if (i <= 0 || i >= static_cast<int>(rtf_.Colores.size()))
            return {};
        const ColorRtf& c = rtf_.Colores[i];
        return QColor(std::clamp(c.r, 0, 255), std::clamp(c.g, 0, 255), std::clamp(c.b, 0, 255));
    }

    QTextCharFormat Formato(const TramoRtf& t) const {
        QTextCharFormat f;
        const std::string fuente = rtf_.Fuente(t.Fuente);
        if (!fuente.empty())
            f.setFontFamilies({QString::fromStdString(fuente)});
        f.setFontPointSize(t.MediosPuntos / 2.0);
        f.setFontWeight(t.Negrita ? QFont::Bold : QFont::Normal);
        f.setFontItalic(t.Cursiva);
        f.setFontUnderline(t.Subrayado);
        const QColor c = Color(t.Color);
        if (c.isValid())
            f.setForeground(c);
        return f;
    }

    void Parrafo(QTextCursor& c, const ParrafoRtf& p, bool libre) {
        QTextBlockFormat f;
        f.setAlignment(Alinear(p.Alineacion));
        f.setTopMargin(Pixeles(p.EspacioAntes));
        f.setBottomMargin(Pixeles(p.EspacioDespues));
        f.setLeftMargin(Pixeles(p.Sangria));
        if (p.ConSiguiente)
            f.setProperty(kPropiedadConSiguiente, true);
        // The mark's format sets the height of an empty paragraph, such as the thin
        // spacers between tables.
        const QTextCharFormat marca = Formato(p.Marca);
        if (libre) {
            c.setBlockFormat(f);
            c.setBlockCharFormat(marca);
        } else {
            c.insertBlock(f, marca);
        }
        for (const TramoRtf& t : p.Tramos) {
            QString texto = QString::fromStdString(t.Texto);
            texto.replace(QLatin1Char('\n'), QChar::LineSeparator);
            c.insertText(texto, Formato(t));
        }
    }

    void Tabla(const TablaRtf& t) {
        int columnas = 0;
        bool bordes = false;
        for (const FilaRtf& f : t.Filas) {
            columnas = std::max(columnas, static_cast<int>(f.Celdas.size()));
            for (const CeldaRtf& c : f.Celdas)
                bordes = bordes || c.Bordes;
        }
        if (t.Filas.empty() || columnas == 0)
            return;

        // Rows and widths as the RTF says: no padding above or below the text, the
        // row's gap on each side of it, and the rules inside each cell's width.
        const qreal borde = bordes ? 1.0 : 0.0;
        QTextTableFormat formato;
        formato.setBorder(borde);
        formato.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        formato.setBorderBrush(Qt::black);
        formato.setBorderCollapse(true);
        formato.setCellSpacing(0);
        formato.setCellPadding(0);
        formato.setMargin(0);
        const FilaRtf& primera = t.Filas.front();
        formato.setLeftMargin(std::max<qreal>(0, Pixeles(primera.Izquierda)));
        QList<QTextLength> anchos;
        int izquierda = primera.Izquierda;
        for (const CeldaRtf& c : primera.Celdas) {
            const qreal ancho = Pixeles(c.BordeDerecho - izquierda) - borde;
            anchos.append(ancho > 0 ? QTextLength(QTextLength::FixedLength, ancho) : QTextLength());
            izquierda = c.BordeDerecho;
        }
        while (anchos.size() < columnas)
            anchos.append(QTextLength());
        formato.setColumnWidthConstraints(anchos);

        QTextTable* tabla =
            cursor_.insertTable(static_cast<int>(t.Filas.size()), columnas, formato);
        for (int r = 0; r < static_cast<int>(t.Filas.size()); ++r) {
            const FilaRtf& fila = t.Filas[r];
            const qreal hueco = Pixeles(fila.Hueco);
            for (int k = 0; k < static_cast<int>(fila.Celdas.size()); ++k) {
                const CeldaRtf& rtf = fila.Celdas[k];
                QTextTableCell celda = tabla->cellAt(r, k);
                QTextCursor c = celda.firstCursorPosition();
                bool libre = true;
                for (const ParrafoRtf& p : rtf.Parrafos) {
                    Parrafo(c, p, libre);
                    libre = false;
                }
                // After the text: the first paragraph's character format is the cell's.
                QTextTableCellFormat cf = celda.format().toTableCellFormat();
                cf.setTopPadding(0);
                cf.setBottomPadding(0);
                cf.setLeftPadding(hueco);
                cf.setRightPadding(hueco);
                cf.setVerticalAlignment(Vertical(rtf.Vertical));
                const QColor fondo = Color(rtf.Fondo);
                if (fondo.isValid())
                    cf.setBackground(fondo);
                celda.setFormat(cf);
            }
        }
    }

    const DocumentoRtf& rtf_;
    QTextCursor cursor_;
    qreal escala_;
};

} // namespace

void LlenarDocumento(QTextDocument& destino, const DocumentoRtf& documento) {
    destino.clear();
    destino.setUndoRedoEnabled(false);
    destino.setUseDesignMetrics(true);
    destino.setDefaultFont(QFont(QStringLiteral("Times New Roman"), 12));
    destino.setDocumentMargin(0);
    Escritor(destino, documento).Escribir();
    destino.setTextWidth(documento.Pagina.AnchoTexto() * PixelesPorTwip());
}

} // namespace sokav
