#pragma once
// The command line of sokav-calc:
//
//   sokav-calc [ARCHIVO.skv] [-a ACCION]... [--pestana TAB] [--json]
//              [--reporte SALIDA.rtf] [--plantilla RUTA] [--seccion SALIDA.svg]
//   sokav-calc [ARCHIVO.skv] [-a ACCION]... (--barrido CONTROL=DESDE:HASTA:N... |
//              --casos CASOS.csv) [--columnas C1,C2,...] [--csv SALIDA.csv]
//              [--grafico-barrido SALIDA.svg] [--pestana TAB]
//   sokav-calc [ARCHIVO.skv] [-a ACCION]... --controles [--json]
//   sokav-calc --version
//
// Reading it checks only its shape; whether the controls named by the actions exist
// and are of the right kind is checked against the form before the run.

#include "barrido/eje_barrido.h"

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
    bool pestanaDada = false;
    bool json = false;
    std::optional<std::string> reporte;
    std::optional<std::string> plantilla;
    // The cross-section of the last graph request, written as SVG.
    std::optional<std::string> seccion;
    bool ayuda = false;
    bool version = false;
    bool controles = false;
    // Sweeps and case tables
    std::vector<EjeBarrido> barridos;
    std::optional<std::string> casos;
    std::optional<std::vector<std::string>> columnas;
    std::optional<std::string> csv;
    std::optional<std::string> graficoBarrido;

    bool EsBarrido() const { return !barridos.empty() || casos.has_value(); }
};

// The tab shown by the sweep when --pestana is not given: the first scour tab, whose
// showing evaluates every tab but the report.
inline constexpr const char* PestanaBarrido = "Erosion";

// argumentos: the command line without the program name. Throws ErrorUso.
OpcionesCalc LeerArgumentos(const std::vector<std::string>& argumentos);

// One action as written after -a. Throws ErrorUso.
Accion LeerAccion(std::string_view texto);

// The fourteen tab names, in window order.
const std::vector<std::string>& NombresPestanas();
bool EsPestana(std::string_view nombre);
// The tab named by its component name or by its caption as the window shows it, with
// accents and case ignored ("Sokav. Local", "geometria", "REPORTE"); none otherwise.
std::optional<std::string> BuscarPestana(std::string_view nombreOTitulo);

// The program's version, as --version prints it.
std::string TextoVersion();

// The help text of --ayuda.
std::string TextoAyuda();

} // namespace sokav
