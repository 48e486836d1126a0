#pragma once
// The rich-text view of the Reporte tab, as the report logic sees it. The desktop shell
// shows the RTF; tests record what reaches it.

#include <string>

namespace sokav {

class VistaReporte {
  public:
    virtual ~VistaReporte() = default;
    // Makes the view writable and empty, ready to receive a new report.
    virtual void Vaciar() = 0;
    // Loads the report (RTF bytes in Windows-1252) and makes the view read-only.
    virtual void Cargar(const std::string& rtf) = 0;
};

} // namespace sokav
