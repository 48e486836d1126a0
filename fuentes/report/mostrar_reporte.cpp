#include "report/mostrar_reporte.h"

#include "report/llenar_reporte.h"

namespace sokav {

bool RegenerarReporte(const std::string& rutaModelo, std::string& flujo,
                      const FuenteReporte& fuente, VistaReporte& vista) {
    if (fuente.Motor().FalloCalculo)
        return false;
    vista.Vaciar();
    flujo.clear();
    LlenarReporte(rutaModelo, flujo, fuente);
    vista.Cargar(flujo);
    return true;
}

} // namespace sokav
