#pragma once
// The controls of the main window as data: every quantity edit with its label, unit
// list, decimals and options, and the other controls with their captions and start
// state, in window order (tab by tab).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sokav {

// What a quantity edit's change event runs.
enum class AlCambiarCantidad {
    Nada,
    Cambios,
    // Marks the study only while the person can type into the field: the program writes
    // its own figures into it the rest of the time.
    CambiosSiEditable,
    Disipacion,
    Fluido,
    Sedimento,
    Forzante,
    Condicionante,
    Erosion,
};

enum OpcionCantidad : unsigned {
    Ninguna = 0,
    ConPrecisionTotal = 1u << 0, // FullAccuracy
    VaciaSiNula = 1u << 1,       // BlankWhenNull
    SoloLectura = 1u << 2,       // a result: read-only
    OcultaAlInicio = 1u << 3,
    RangoDiametro = 1u << 4, // 6e-05 m to 10000000 m, with the fixed range matched
};

struct DefCantidad {
    const char* nombre;
    const char* caption;
    const std::vector<std::string>* unidades;
    int decimales;
    unsigned opciones;
    AlCambiarCantidad alCambiar;
};

const std::vector<DefCantidad>& CatalogoCantidades();

enum class ClaseControl { Casilla, Opcion, Lista, Etiqueta, Memo, ListaGrafico, Boton };

struct DefControl {
    const char* nombre;
    ClaseControl clase;
    const char* caption;            // caption of check boxes, radio buttons, labels, buttons
    std::vector<std::string> items; // items of a selection list
    int indice = -1;                // start item of a selection list
    bool marcada = false;           // check box or radio button checked at start
    bool oculta = false;            // hidden at start
};

const std::vector<DefControl>& CatalogoControles();

// The kind of a control of the catalogue; none for a quantity edit or an unknown name.
std::optional<ClaseControl> ClaseDeControl(std::string_view nombre);

// A box of a tab: its caption as the window shows it (some end with a blank) and the
// names of the controls it holds, top to bottom.
struct DefGrupo {
    const char* caption;
    std::vector<const char*> controles;
};

struct DefPestana {
    const char* nombre;
    const char* caption;
    // Its boxes, top to bottom. Every control of the catalogues above stands in exactly
    // one of them except Button8: the Reporte tab has no box, only a panel with that
    // button over the rich-text view; Disipación has its chart below its boxes.
    std::vector<DefGrupo> grupos = {};
};

// The fourteen tabs of pcTabs, in order.
const std::vector<DefPestana>& CatalogoPestanas();

// Unit lists used by the start-up values (selector indexes).
namespace listas {
extern const std::vector<std::string> U1, U2, U3, U4, U5, U6, U7, U8, U9, U10, U11, U12, U13, U14,
    U15, U16, U17, U18, U19, U20, U21;
}

} // namespace sokav
