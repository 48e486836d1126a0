#include "engine/erosion_acumulacion.h"
#include "scour/fixtura_erosion.h"

#include <gtest/gtest.h>

using namespace sokav;
using prueba::TramoDeDiseno;

namespace {

// Results of the generalized methods, each with a value of its own, and an increment
// left by an earlier step.
EstadoMotor ConResultados() {
    EstadoMotor e = TramoDeDiseno();
    e.DHM_g_L = 1.1;
    e.DHM_g_B = 2.2;
    e.DHM_g_Cm = 3.3;
    e.DHM_g_Tm = 4.4;
    e.DHAcum = 9.9;
    return e;
}

enum class Cauce { SueltoVivo, SueltoQuieto, CohesivoErosionado, CohesivoQuieto };

void Preparar(EstadoMotor& e, Cauce c) {
    e.CohesivoM = c == Cauce::CohesivoErosionado || c == Cauce::CohesivoQuieto;
    e.LechoVivoM = c == Cauce::SueltoVivo;
    e.Vcompm = c == Cauce::CohesivoErosionado ? 1.0 : e.Vm;
}

} // namespace

TEST(IncrementoGeneralizado, SoloResultadosDeEstaEvaluacion) {
    struct Caso {
        const char* nombre;
        Cauce cauce;
        int elementos, indice;
        double DHAcum;
    };
    const Caso casos[] = {
        {"Lacey", Cauce::SueltoVivo, 3, 0, 1.1},
        {"Blench", Cauce::SueltoVivo, 3, 1, 2.2},
        {"Lischtvan-Lebediev", Cauce::SueltoVivo, 3, 2, 3.3},
        {"lista de tres sin selección", Cauce::SueltoVivo, 3, -1, 0.0},
        // The list still holds another bed type's entries (or none, on the first
        // evaluation): the refreshed list selects Lacey, and so does the increment
        {"lista vacía con cauce suelto vivo", Cauce::SueltoVivo, 0, -1, 1.1},
        {"lista de cohesivo con cauce suelto vivo", Cauce::SueltoVivo, 1, 0, 1.1},
        {"competente", Cauce::CohesivoErosionado, 1, 0, 4.4},
        {"lista vacía con cauce cohesivo", Cauce::CohesivoErosionado, 0, -1, 4.4},
        {"lista de suelto con cauce cohesivo", Cauce::CohesivoErosionado, 3, 1, 4.4},
        // No generalized method ran: nothing from an earlier study is added
        {"cauce suelto en aguas claras", Cauce::SueltoQuieto, 3, 1, 0.0},
        {"cauce cohesivo sin erosión", Cauce::CohesivoQuieto, 1, 0, 0.0},
    };
    for (const Caso& c : casos) {
        EstadoMotor e = ConResultados();
        Preparar(e, c.cauce);
        IncrementoGeneralizado(e, c.elementos, c.indice);
        EXPECT_EQ(e.DHAcum, c.DHAcum) << c.nombre;
    }
}

TEST(IncrementoConfluencia, SoloConConfluencia) {
    EstadoMotor e = ConResultados();
    e.DHM_f_A = 0.77;
    e.ConConfluencia = true;
    IncrementoConfluencia(e);
    EXPECT_EQ(e.DHAcum, 0.77);
    e.ConConfluencia = false;
    IncrementoConfluencia(e);
    EXPECT_EQ(e.DHAcum, 0.0);
}

TEST(IncrementoLateral, SoloElAnchoDeEstabilidadDeEstaEvaluacion) {
    struct Caso {
        const char* nombre;
        bool curvo, error;
        double DB_S, DBAcum;
    };
    const Caso casos[] = {
        {"tramo recto", false, false, 0.52, 0.52},
        {"margen estable", false, false, 0.0, 0.0},
        // A curved reach gives rates per year, not a width: the channel is not widened
        // by a DB_S left from an earlier straight-reach study
        {"tramo curvo", true, false, 0.52, 0.0},
        {"iteración fallida", false, true, 0.52, 0.0},
    };
    for (const Caso& c : casos) {
        EstadoMotor e = TramoDeDiseno();
        e.Curvo = c.curvo;
        e.ErrLateral = c.error;
        e.DB_S = c.DB_S;
        e.DBAcum = 9.9;
        IncrementoLateral(e);
        EXPECT_EQ(e.DBAcum, c.DBAcum) << c.nombre;
    }
}
