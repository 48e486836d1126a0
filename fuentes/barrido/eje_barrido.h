#pragma once
// One varied input of a sweep, "CONTROL=DESDE:HASTA:N" or "CONTROL=log:DESDE:HASTA:N":
// N values from DESDE to HASTA in the unit the field shows, evenly spaced or, with
// "log:", in a geometric series. Several of them make a grid.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sokav {

// A sweep or case table that cannot be used: the text is the one line shown before the
// program stops (exit status 2 for sokav-calc).
struct ErrorBarrido : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct EjeBarrido {
    std::string control;
    double desde = 0;
    double hasta = 0;
    int pasos = 1;
    bool logaritmico = false;
};

// Throws ErrorBarrido.
EjeBarrido LeerEjeBarrido(std::string_view texto);

// The N values, DESDE first and HASTA exactly last.
std::vector<double> ValoresEje(const EjeBarrido& eje);

// The text typed for a value: at most 15 significant digits, so that 0.1 + 0.2 is typed
// as 0.3, with "." and without thousands separators.
std::string TextoTecleado(double valor);

// The largest number of cases a sweep or a table may hold.
inline constexpr long long MaximoCasos = 10'000'000;

} // namespace sokav
