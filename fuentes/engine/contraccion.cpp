#include "engine/contraccion.h"

#include "engine/aritmetica.h"

#include <cmath>

namespace sokav {

void RelacionContraccion(EstadoMotor& e) {
    const double r = Div(e.Be, e.Bm);
    e.rm = std::fabs(r - 1) < 0.0001 ? 1.0 : r;
}

} // namespace sokav
