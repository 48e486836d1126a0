#include "engine/estado.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace sokav;

namespace {

EstadoMotor TodoEnOrden() {
    EstadoMotor e;
    IniciarRecalculo(e);
    return e;
}

} // namespace

TEST(MensajeEstado, FirstFailingConditionInTheFixedOrder) {
    // Raise the conditions from the bottom of the list up; each new one takes over.
    struct Paso {
        void (*fallar)(EstadoMotor&);
        const char* mensaje;
    };
    const Paso pasos[] = {
        {[](EstadoMotor& e) { e.ErrAcoraza = true; },
         "se superaron las cantidad de iteraciones al calcular el diámetro umbral de "
         "acorazamiento"},
        {[](EstadoMotor& e) { e.D50pOk = false; }, "Diametro fuera de rango"},
        {[](EstadoMotor& e) { e.D50mOk = false; }, "Diametro fuera de rango"},
        {[](EstadoMotor& e) { e.ErrLateral = true; }, "Error: No convergió erosión lateral"},
        {[](EstadoMotor& e) { e.ErrTirante = true; },
         "Error: Supero cantidad de iteraciones al calcular el tirante"},
        {[](EstadoMotor& e) { e.MPMOk = false; },
         "coeficiente de Manning muy alto para fórmula de transporte de fondo de "
         "Meyer-Peter & Muller"},
        {[](EstadoMotor& e) { e.ManningOk = false; },
         "El coeficiente de Manning está fuera de rango"},
        {[](EstadoMotor& e) { e.TempOk = false; }, "Temperatura fuera de rango"},
    };
    EstadoMotor e = TodoEnOrden();
    EXPECT_EQ(MensajeEstado(e), "");
    for (const Paso& p : pasos) {
        p.fallar(e);
        EXPECT_EQ(MensajeEstado(e), p.mensaje);
    }
}

TEST(MensajeEstado, PanelIsOkWhateverTheFlagsUnlessTheCalculationFailed) {
    EstadoMotor e = TodoEnOrden();
    e.ErrTirante = true;
    PanelEstado p = EstadoDelPanel(e);
    EXPECT_EQ(p.Texto, "OK");
    EXPECT_FALSE(p.Rojo);

    e.FalloCalculo = true;
    p = EstadoDelPanel(e);
    EXPECT_EQ(p.Texto, "Error: Supero cantidad de iteraciones al calcular el tirante");
    EXPECT_TRUE(p.Rojo);

    e.ErrTirante = false; // failed, but no condition holds: red and empty
    p = EstadoDelPanel(e);
    EXPECT_EQ(p.Texto, "");
    EXPECT_TRUE(p.Rojo);
}

TEST(IniciarRecalculo, ChecksThatDoNotRunAgainCannotNameTheFailure) {
    // An out-of-range temperature from an earlier run, then the override on (no
    // temperature check) and a design depth that fails: the status names the depth.
    EstadoMotor e;
    e.TempOk = false;
    e.MPMOk = false;
    e.FalloCalculo = true;
    IniciarRecalculo(e);
    EXPECT_FALSE(e.FalloCalculo);
    EXPECT_EQ(EstadoDelPanel(e).Texto, "OK");
    e.ErrTirante = true;
    e.FalloCalculo = true;
    EXPECT_EQ(EstadoDelPanel(e).Texto,
              "Error: Supero cantidad de iteraciones al calcular el tirante");
}

TEST(IniciarRecalculo, ANewStudyStartsWithEveryFlagFalse) {
    // the record itself starts all false; only the cascade head sets the passing states
    EstadoMotor e;
    EXPECT_FALSE(e.TempOk);
    EXPECT_FALSE(e.ManningOk);
    EXPECT_FALSE(e.MPMOk);
    EXPECT_FALSE(e.FalloCalculo);
    EXPECT_EQ(EstadoDelPanel(e).Texto, "OK");
}
