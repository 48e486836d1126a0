#pragma once
// The Reporte tab's view: the report's RTF, read into a plain document, shown as
// read-only rich text laid out to the width of the report's page, and printed page by
// page as a titled print job.
//
// The document is built apart from the view and swapped in whole, and it is kept: a
// report whose bytes did not change since the last one shows the document already built.

#include "app/interfaces.h"
#include "report/rtf_documento.h"

#include <QTextBrowser>

#include <string>

class QPrinter;
class QTextDocument;

namespace sokav {

class VistaReporteQt : public QTextBrowser, public VistaReporte {
    Q_OBJECT

  public:
    explicit VistaReporteQt(QWidget* padre = nullptr);

    void SetSoloLectura(bool soloLectura) override;
    void Limpiar() override;
    std::string CargarRtf(const std::string& bytes) override;
    // Asks for the printer with the desktop's print dialog, then prints.
    void Imprimir(const std::string& tituloTrabajo) override;
    // Prints what the view shows to a printer already chosen; the number of pages.
    int ImprimirEn(QPrinter& impresora) const;

  private:
    void Mostrar(QTextDocument* documento);

    QTextDocument* vacio_;             // what an empty view shows
    QTextDocument* reporte_ = nullptr; // the report last loaded, kept for reuse
    std::string bytes_;                // the bytes it was built from
    std::string aviso_;                // what its reading left out, for the person
    DocumentoRtf rtf_;                 // the same report read, for printing
};

} // namespace sokav
