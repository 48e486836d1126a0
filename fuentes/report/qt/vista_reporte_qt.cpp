#include "report/qt/vista_reporte_qt.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextTable>

#include <algorithm>

namespace sokav {

namespace {

// Twips are 1/1440 inch; the document lays out at 96 pixels per inch.
qreal Pixeles(int twips) {
    return twips / 15.0;
}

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

class Escritor {
  public:
    Escritor(QTextDocument& d, const DocumentoRtf& rtf) : doc_(d), rtf_(rtf), cursor_(&d) {}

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
    QColor Color(int i) const {
        if (i <= 0 || i >= static_cast<int>(rtf_.Colores.size()))
            return {};
        const ColorRtf& c = rtf_.Colores[i];
        return QColor(c.r, c.g, c.b);
    }

    QTextCharFormat Formato(const TramoRtf& t) const {
        QTextCharFormat f;
        if (t.Fuente >= 0 && t.Fuente < static_cast<int>(rtf_.Fuentes.size()) &&
            !rtf_.Fuentes[t.Fuente].empty())
            f.setFontFamilies({QString::fromStdString(rtf_.Fuentes[t.Fuente])});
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
        const QTextCharFormat primero =
            p.Tramos.empty() ? QTextCharFormat() : Formato(p.Tramos.front());
        if (libre) {
            c.setBlockFormat(f);
            c.setBlockCharFormat(primero);
        } else {
            c.insertBlock(f, primero);
        }
        for (const TramoRtf& t : p.Tramos) {
            QString texto = QString::fromStdString(t.Texto);
            texto.replace(QLatin1Char('\n'), QChar::LineSeparator);
            c.insertText(texto, Formato(t));
        }
    }

    void Tabla(const TablaRtf& t) {
        int columnas = 0;
        for (const FilaRtf& f : t.Filas)
            columnas = std::max(columnas, static_cast<int>(f.Celdas.size()));
        if (t.Filas.empty() || columnas == 0)
            return;

        QTextTableFormat formato;
        formato.setBorder(1);
        formato.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        formato.setBorderBrush(Qt::black);
        formato.setBorderCollapse(true);
        formato.setCellSpacing(0);
        formato.setCellPadding(3);
        QList<QTextLength> anchos;
        int izquierda = 0;
        for (const CeldaRtf& c : t.Filas.front().Celdas) {
            const int ancho = c.BordeDerecho - izquierda;
            anchos.append(ancho > 0 ? QTextLength(QTextLength::FixedLength, Pixeles(ancho))
                                    : QTextLength());
            izquierda = c.BordeDerecho;
        }
        while (anchos.size() < columnas)
            anchos.append(QTextLength());
        formato.setColumnWidthConstraints(anchos);

        QTextTable* tabla =
            cursor_.insertTable(static_cast<int>(t.Filas.size()), columnas, formato);
        for (int r = 0; r < static_cast<int>(t.Filas.size()); ++r) {
            const auto& celdas = t.Filas[r].Celdas;
            for (int k = 0; k < static_cast<int>(celdas.size()); ++k) {
                QTextTableCell celda = tabla->cellAt(r, k);
                QTextCursor c = celda.firstCursorPosition();
                bool libre = true;
                for (const ParrafoRtf& p : celdas[k].Parrafos) {
                    Parrafo(c, p, libre);
                    libre = false;
                }
                // After the text: the first paragraph's character format is the cell's.
                const QColor fondo = Color(celdas[k].Fondo);
                if (fondo.isValid()) {
                    QTextTableCellFormat cf = celda.format().toTableCellFormat();
                    cf.setBackground(fondo);
                    celda.setFormat(cf);
                }
            }
        }
    }

    QTextDocument& doc_;
    const DocumentoRtf& rtf_;
    QTextCursor cursor_;
};

} // namespace

void LlenarDocumento(QTextDocument& destino, const DocumentoRtf& documento) {
    destino.clear();
    destino.setDefaultFont(QFont(QStringLiteral("Times New Roman"), 12));
    Escritor(destino, documento).Escribir();
}

VistaReporteQt::VistaReporteQt(QWidget* padre) : QTextBrowser(padre) {
    setObjectName(QStringLiteral("JvxRichEdit1"));
    setOpenLinks(false);
    setReadOnly(true);
}

void VistaReporteQt::SetSoloLectura(bool soloLectura) {
    setReadOnly(soloLectura);
}

void VistaReporteQt::Limpiar() {
    clear();
}

void VistaReporteQt::CargarRtf(const std::string& bytes) {
    LlenarDocumento(*document(), LeerRtf(bytes));
}

void VistaReporteQt::Imprimir(const std::string& tituloTrabajo) {
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setDocName(QString::fromStdString(tituloTrabajo));
    QPrintDialog dialogo(&impresora, this);
    dialogo.setWindowTitle(QString::fromStdString(tituloTrabajo));
    if (dialogo.exec() != QDialog::Accepted)
        return;
    document()->print(&impresora);
}

} // namespace sokav
