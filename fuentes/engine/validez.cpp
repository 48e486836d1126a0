#include "engine/validez.h"

#include "engine/erosion_lateral.h"

#include <charconv>
#include <cmath>
#include <exception>

namespace sokav {

namespace {

constexpr const char* FuenteHallazgo = "Coherencia con el hallazgo de la misma pestaña";
constexpr const char* FuenteHec18Pila =
    "Arneson et al. (2012), Evaluating Scour at Bridges, FHWA HEC-18, 5.ª ed., "
    "FHWA-HIF-12-003, ecuación de socavación local en pilas";

std::string Intervalo(const RangoAplicacion& r) {
    const std::string u = r.unidad;
    const bool conMinimo = std::isfinite(r.minimo);
    const bool conMaximo = std::isfinite(r.maximo);
    if (conMinimo && conMaximo)
        return "de " + Cifra(r.minimo, 3) + u + " a " + Cifra(r.maximo, 3) + u;
    if (conMinimo)
        return (r.abierto ? "mayor que " : "desde ") + Cifra(r.minimo, 3) + u;
    return (r.abierto ? "menor que " : "hasta ") + Cifra(r.maximo, 3) + u;
}

bool Dentro(const RangoAplicacion& r, double v) {
    if (r.abierto)
        return v > r.minimo && v < r.maximo;
    return v >= r.minimo && v <= r.maximo;
}

void NotasDeRangos(const EstadoMotor& e, FamiliaErosion familia, std::vector<NotaValidez>& notas) {
    for (const RangoAplicacion& r : RangosDeAplicacion()) {
        if (r.familia != familia || !r.aplica(e))
            continue;
        const double v = r.valor(e) * r.escala;
        if (std::isnan(v) || Dentro(r, v))
            continue;
        std::string texto = std::string(r.condicion) + " del estudio = " + Cifra(v, 3) + r.unidad +
                            ", fuera del intervalo que da la fuente (" + Intervalo(r) + ").";
        if (*r.detalle)
            texto += std::string(" ") + r.detalle;
        notas.push_back({r.control, r.metodo, texto, r.fuente});
    }
}

// A rate or a bed-form depth of zero or less beside a finding that says the process is
// there: the note says so and, where the formula explains it, why.
void Contradice(std::vector<NotaValidez>& notas, const char* control, const char* metodo,
                const char* hallazgo, double valor, const char* unidad, const std::string& razon) {
    if (valor > 0)
        return;
    notas.push_back({control, metodo,
                     std::string("La pestaña dice \"") + hallazgo + "\", pero este resultado es " +
                         Cifra(valor, 3) + unidad + ". " + razon,
                     FuenteHallazgo});
}

void NotasLaterales(const EstadoMotor& e, std::vector<NotaValidez>& notas) {
    if (!e.Curvo) {
        if (e.DB_S > 0)
            return;
        std::string razon = "Con el tirante de " + Cifra(e.Ym, 2) + " m la margen es estable";
        try {
            razon += " (altura crítica de la margen " + Cifra(AlturaCritica(e, e.Ang), 2) + " m)";
        } catch (const std::exception&) {
        }
        razon += ": el método de estabilidad no da ensanche.";
        Contradice(notas, "euDB_S", "Estabilidad", "Hay erosión lateral en cauce recto", e.DB_S,
                   " m", razon);
        return;
    }
    const char* hallazgo = "Hay erosión lateral por avance de meandro";
    const std::string sinEnsanche = "La fórmula no da ensanche para estos datos.";
    Contradice(notas, "euDB_B", "Brice", hallazgo, e.DB_B, " m/año", sinEnsanche);
    Contradice(notas, "euDB_H", "Hooke", hallazgo, e.DB_H, " m/año", sinEnsanche);
    Contradice(notas, "euDB_N", "Hickin I", hallazgo, e.DB_N, " m/año", sinEnsanche);
    // Hickin II multiplies by (Rc/B - 1) once Rc/B falls below 2.5: a bend tighter
    // than the channel is wide turns the rate negative.
    const std::string razonK =
        e.Rc > 0 && e.Rc < e.Bm ? "Con Rc/B = " + Cifra(e.Rc / e.Bm, 3) +
                                      " menor que 1 el factor (Rc/B - 1) de la fórmula es negativo."
                                : sinEnsanche;
    Contradice(notas, "euDB_K", "Hickin II", hallazgo, e.DB_K, " m/año", razonK);
    if (!e.CohesivoM && e.LechoVivoM && e.RichardsonCalculado)
        Contradice(notas, "euDB_R", "Richardson", hallazgo, e.DB_R, " m/año", sinEnsanche);
}

void NotasOnda(const EstadoMotor& e, std::vector<NotaValidez>& notas) {
    const std::string nula = "La fórmula da una forma de fondo sin altura para estos datos.";
    if (e.HayBarras) {
        const char* h = "Hay barras en el cauce";
        Contradice(notas, "euDHM_s_Y", "Yalin", h, e.DHM_s_Y, " m", nula);
        Contradice(notas, "euDHM_s_I", "Ikeda", h, e.DHM_s_I, " m", nula);
    }
    if (e.HayDunas) {
        const char* h = "Hay dunas en el cauce";
        Contradice(notas, "euDHM_s_Y", "Yalin", h, e.DHM_s_Y, " m",
                   "El parámetro de Shields del flujo no supera el crítico, y la altura de "
                   "Yalin se anula.");
        Contradice(notas, "euDHM_s_V", "Van Rijn", h, e.DHM_s_V, " m", nula);
        Contradice(notas, "euDHM_s_J", "Julien", h, e.DHM_s_J, " m", nula);
    }
}

void NotaHec18(const EstadoMotor& e, std::vector<NotaValidez>& notas) {
    if (!e.ConPilas)
        return;
    const double ys = SocavacionPilaHec18(e);
    if (!std::isfinite(ys))
        return;
    notas.push_back(
        {"euDHM_c_C", "CSU",
         "Comparación, no reemplazo: la ecuación de pilas de HEC-18 (2012), ys = 2.0 K1 K2 K3 "
         "K4 a (y1/a)^0.35 Fr^0.43 con K1 = 1.0, K2 = 1.0, K3 = 1.1 y K4 = 1.0, da ys = " +
             Cifra(ys, 2) + " m para esta pila (a = " + Cifra(e.Bi, 3) +
             " m, y1 = " + Cifra(e.Ym, 2) + " m, Fr = " + Cifra(e.Fr, 3) +
             "). El valor del campo es el del método CSU del programa.",
         FuenteHec18Pila});
}

} // namespace

double SocavacionPilaHec18(const EstadoMotor& e) {
    constexpr double K1 = 1.0, K2 = 1.0, K3 = 1.1, K4 = 1.0;
    if (!(e.Bi > 0) || !(e.Ym > 0) || !(e.Fr >= 0))
        return std::nan("");
    return 2.0 * K1 * K2 * K3 * K4 * e.Bi * std::pow(e.Ym / e.Bi, 0.35) * std::pow(e.Fr, 0.43);
}

std::vector<NotaValidez> NotasDeValidez(const EstadoMotor& e, FamiliaErosion familia) {
    std::vector<NotaValidez> notas;
    NotasDeRangos(e, familia, notas);
    switch (familia) {
    case FamiliaErosion::Lateral:
        NotasLaterales(e, notas);
        break;
    case FamiliaErosion::Onda:
        NotasOnda(e, notas);
        break;
    case FamiliaErosion::Local:
        NotaHec18(e, notas);
        break;
    default:
        break;
    }
    return notas;
}

std::string Cifra(double valor, int decimales) {
    if (!std::isfinite(valor))
        return std::isnan(valor) ? "NaN" : (valor > 0 ? "infinito" : "-infinito");
    char buf[400];
    auto r = std::to_chars(buf, buf + sizeof buf, valor, std::chars_format::fixed, decimales);
    std::string s(buf, r.ptr);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.')
            s.pop_back();
    }
    if (s == "-0")
        s = "0";
    return s;
}

} // namespace sokav
