#include "report/qt/vista_reporte_qt.h"

#include "report/qt/documento_reporte_qt.h"
#include "report/qt/paginas_reporte_qt.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include <cmath>
#include <exception>
#include <memory>

namespace sokav {

namespace {

// Room around the text on screen, pixels; paper has the page's margins instead.
constexpr qreal kMargenPantalla = 9;

} // namespace

VistaReporteQt::VistaReporteQt(QWidget* padre)
    : QTextBrowser(padre), vacio_(new QTextDocument(this)) {
    setObjectName(QStringLiteral("JvxRichEdit1"));
    setOpenLinks(false);
    setReadOnly(true);
    setDocument(vacio_);
}

void VistaReporteQt::SetSoloLectura(bool soloLectura) {
    setReadOnly(soloLectura);
}

void VistaReporteQt::Mostrar(QTextDocument* documento) {
    if (document() == documento)
        return;
    // The view lays the report out to the page's text width, whatever its own width;
    // the wrapping is set first so that the document is laid out once, when shown.
    if (documento == vacio_) {
        setLineWrapMode(QTextEdit::WidgetWidth);
    } else {
        const int ancho =
            static_cast<int>(std::ceil(documento->textWidth() + 2 * documento->documentMargin()));
        if (lineWrapMode() != QTextEdit::FixedPixelWidth || lineWrapColumnOrWidth() != ancho) {
            setLineWrapMode(QTextEdit::FixedPixelWidth);
            setLineWrapColumnOrWidth(ancho);
        }
    }
    setDocument(documento);
}

void VistaReporteQt::Limpiar() {
    Mostrar(vacio_);
}

std::string VistaReporteQt::CargarRtf(const std::string& bytes) {
    if (reporte_ && bytes == bytes_) {
        Mostrar(reporte_);
        return aviso_;
    }
    // Whatever the bytes, the person gets a message rather than a dead window.
    try {
        DocumentoRtf rtf = LeerRtf(bytes);
        auto nuevo = std::make_unique<QTextDocument>();
        LlenarDocumento(*nuevo, rtf);
        nuevo->setDocumentMargin(kMargenPantalla);
        bytes_ = bytes;
        Mostrar(nuevo.get());
        delete reporte_;
        reporte_ = nuevo.release();
        reporte_->setParent(this);
        aviso_ = MensajeAvisos(rtf);
        rtf_ = std::move(rtf);
        return aviso_;
    } catch (const std::exception& e) {
        Mostrar(vacio_);
        delete reporte_;
        reporte_ = nullptr;
        bytes_.clear();
        rtf_ = {};
        return std::string("El reporte no se puede mostrar: ") + e.what();
    }
}

int VistaReporteQt::ImprimirEn(QPrinter& impresora) const {
    if (document() != reporte_)
        return 0;
    return ImprimirDocumento(rtf_, impresora);
}

void VistaReporteQt::Imprimir(const std::string& tituloTrabajo) {
    if (document() != reporte_)
        return; // an empty view has nothing to print
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setDocName(QString::fromStdString(tituloTrabajo));
    impresora.setPageLayout(DisenoPagina(rtf_.Pagina));
    QPrintDialog dialogo(&impresora, this);
    dialogo.setWindowTitle(QString::fromStdString(tituloTrabajo));
    if (dialogo.exec() != QDialog::Accepted)
        return;
    ImprimirEn(impresora);
}

} // namespace sokav
