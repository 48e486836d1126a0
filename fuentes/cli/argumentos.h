#pragma once
// The command line of sokav-calc:
//
//   sokav-calc [ARCHIVO.skv] [-a ACCION]... [--pestana TAB] [--json]
//              [--reporte SALIDA.rtf] [--plantilla RUTA] [--seccion SALIDA.svg]
//
// Reading it checks only its shape; whether the controls named by the actions exist
// and are of the right kind is checked against the form before the run.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sokav {

// A usage error: its text is the one line printed before exiting with status 2.
struct ErrorUso : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class TipoAccion {
    Mostrar,
    Marcar,
    Desmarcar,
    Elegir,
    Escribir,
    Unidad,
    Cargar,
    Grabar,
    Grafico, // a click on entry `indice` of the graph list `control`
};

struct Accion {
    TipoAccion tipo;
    std::string control;  // tab or control name; empty for cargar and grabar
    std::string texto;    // typed text (escribir) or path (cargar, grabar)
    int indice = 0;       // item (elegir, grafico) or unit (unidad)
    std::string original; // the action as given, for messages
};

struct OpcionesCalc {
    std::optional<std::string> archivo;
    std::vector<Accion> acciones;
    std::string pestana = "TabSheet5";
    bool json = false;
    std::optional<std::string> reporte;
    std::optional<std::string> plantilla;
    // The cross-section of the last graph request, written as SVG.
    std::optional<std::string> seccion;
    bool ayuda = false;
};

// argumentos: the command line without the program name. Throws ErrorUso.
OpcionesCalc LeerArgumentos(const std::vector<std::string>& argumentos);

// One action as written after -a. Throws ErrorUso.
Accion LeerAccion(std::string_view texto);

// The fourteen tab names, in window order.
const std::vector<std::string>& NombresPestanas();
bool EsPestana(std::string_view nombre);

// The help text of --ayuda.
std::string TextoAyuda();

} // namespace sokav
