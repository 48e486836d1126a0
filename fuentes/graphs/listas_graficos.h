#pragma once
// The seven graph value lists of the scour tabs: which list stands on which tab, how its
// graph is titled and drawn, and which methods it offers for the current evaluation.

#include "engine/estado_motor.h"

#include <array>
#include <string>
#include <vector>

namespace sokav {

enum class IdListaGrafico { G, C, T, Conf, Sed, Lat, Loc };

// In the order the rebuild empties and fills them.
inline constexpr std::array<IdListaGrafico, 7> TodasLasListas = {
    IdListaGrafico::G,   IdListaGrafico::C,   IdListaGrafico::T,  IdListaGrafico::Conf,
    IdListaGrafico::Sed, IdListaGrafico::Lat, IdListaGrafico::Loc};

// How the cross-section shows a value: kinds 0 to 4 lower the channel bed, kind 5 moves
// the bank sideways. Local scour at an abutment or a pier is a depth, so it is drawn
// lowering the bed under a heading of its own rather than as a bank retreat.
enum class TipoGrafico {
    Generalizada = 0,
    Contraccion = 1,
    TalwegCurvatura = 2,
    Confluencia = 3,
    OndaSedimento = 4,
    Lateral = 5,
    Local = 6,
};

// The heading the graph window writes for a kind.
const char* EncabezadoGrafico(TipoGrafico tipo);
// True for the kind whose value is a width (the bank moves), false for depths.
inline bool EsDesplazamientoLateral(TipoGrafico tipo) {
    return tipo == TipoGrafico::Lateral;
}

struct DatosListaGrafico {
    const char* control; // the list box, e.g. "lbValorGraficoG"
    const char* boton;   // its "Sección Transversal" button
    const char* pestana; // caption of the tab it stands on
    const char* prefijo; // graph-window title before the method's name
    TipoGrafico tipo;
};

const DatosListaGrafico& DatosDe(IdListaGrafico lista);

struct MetodoGraficable {
    std::string texto;
    long double valor;
};

// The entries a list holds after an evaluation that left the engine as `e`, in order.
std::vector<MetodoGraficable> MetodosGraficables(IdListaGrafico lista, const EstadoMotor& e);

} // namespace sokav
