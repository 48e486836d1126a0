#include "engine/shields.h"

#include "engine/aritmetica.h"

namespace sokav {

ResultadoShields CurvaShields(double x, Notificador& n) {
    Comprobado(x);
    if (x < 1) {
        n.MostrarMensaje(" Argumento de curva de Shields es menor que 1");
        return {0, true};
    }
    if (x <= 4)
        return {Div(0.24, x), false};
    if (x <= 10)
        return {0.14 * Pot(x, -0.64), false};
    if (x <= 20)
        return {0.04 * Pot(x, -0.1), false};
    if (x <= 150)
        return {0.013 * Pot(x, 0.29), false};
    return {0.055, false};
}

} // namespace sokav
