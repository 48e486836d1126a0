#include "cli/seccion_calc.h"

#include "app/main_form.h"
#include "graphs/svg_seccion.h"
#include "project/grabado_seguro.h"

#include <stdexcept>

namespace sokav {

bool EsListaGrafico(TMainForm& form, const std::string& nombre) {
    try {
        form.ListaValores(nombre);
        return true;
    } catch (const std::out_of_range&) {
        return false;
    }
}

void PedirGrafico(TMainForm& form, const Accion& a) {
    const int n = form.ListaValores(a.control).Count();
    if (a.indice >= n)
        throw ErrorUso("la lista '" + a.control + "' no tiene el elemento " +
                       std::to_string(a.indice) + " en la acción '" + a.original + "'" +
                       (n == 0 ? " (está vacía: ¿se mostró antes una pestaña de erosión?)" : ""));
    form.PulsarListaGrafico(a.control, a.indice);
}

void GrabarSeccionSvg(const VentanaGraficoMemoria& grafico, const std::string& ruta) {
    if (grafico.Dibujos == 0)
        throw std::runtime_error("no se dibujó ninguna sección: falta una acción grafico=LISTA:N");
    GrabarArchivoSeguro(ruta, SvgDeSeccion(grafico.Ultimo, grafico.Titulo));
}

} // namespace sokav
