#pragma once
// The Reporte tab's view: the report's RTF, read into a plain document, shown as
// read-only rich text and printed as a titled print job.

#include "app/interfaces.h"
#include "report/rtf_documento.h"

#include <QTextBrowser>
#include <QTextDocument>

namespace sokav {

// Writes a read report into a Qt text document, replacing what it held.
void LlenarDocumento(QTextDocument& destino, const DocumentoRtf& documento);

class VistaReporteQt : public QTextBrowser, public VistaReporte {
    Q_OBJECT

  public:
    explicit VistaReporteQt(QWidget* padre = nullptr);

    void SetSoloLectura(bool soloLectura) override;
    void Limpiar() override;
    void CargarRtf(const std::string& bytes) override;
    // Asks for the printer with the desktop's print dialog, then prints.
    void Imprimir(const std::string& tituloTrabajo) override;
};

} // namespace sokav
