// The conditions of application that published sources state for the scour methods,
// family by family. Only ranges a source states are here; a method whose source gives
// none (Lischtvan & Lebediev, the critical and competent velocity methods, HEC-18
// contraction, Raudkivi, Mahmood, Klaassen & Vermeer, Yalin, Ikeda, van Rijn, Julien,
// Brice, Hooke, Hickin & Nanson, Richardson, Breusers) gets no range note.

#include "engine/validez.h"

#include <limits>

namespace sokav {

namespace {

constexpr double Sin = std::numeric_limits<double>::infinity();

// Maynord limits his bend-scour method to these bends and channels; the
// over-bank limit is in the same note.
constexpr const char* FuenteMaynord =
    "Maynord (1996), Toe-scour estimation in stabilized bendways, Journal of Hydraulic "
    "Engineering 122(8): 460-464";
// Thorne's bend formula holds ln(Rc/B - 2): it has no value for Rc/B of 2 or less.
constexpr const char* FuenteThorne =
    "Thorne (1988): la expresión 2.07 - 0.19 ln(Rc/B - 2) de su fórmula solo está "
    "definida para Rc/B > 2";
// The scour calculator of HEC-RAS gathers regime and bend equations (Lacey with its
// bend factors, Blench, Thorne, Maynord) and warns that they rest on flows up to bank
// full, with Maynord's over-bank limit.
constexpr const char* FuenteHastaCauceLleno =
    "USACE HEC (2023), HEC-RAS User's Manual 6.4, Riprap and Scour Calculator: las "
    "ecuaciones empíricas de socavación general y en curvas se basan en caudales hasta "
    "cauce lleno, y el desborde no debe superar el 20 % del tirante del cauce (Maynord 1996)";
constexpr const char* BaseCauceLleno = "La fórmula se basa en caudales hasta cauce lleno.";
constexpr const char* FuenteAshmoreGrano =
    "Ashmore y Parker (1983), Confluence scour in coarse braided streams, Water Resources "
    "Research 19(2): 392-402 (modelos de laboratorio y ríos trenzados de material grueso); "
    "límite entre arena y grava de 2 mm: Wentworth (1922), Journal of Geology 30(5): 377-392";
constexpr const char* FuenteAshmoreProfundidad =
    "Ashmore y Parker (1983), Confluence scour in coarse braided streams, Water Resources "
    "Research 19(2): 392-402 (la profundidad en la fosa llega hasta seis veces el tirante "
    "de los brazos)";
constexpr const char* FuenteHec18Limite =
    "Arneson et al. (2012), Evaluating Scour at Bridges, FHWA HEC-18, 5.ª ed., "
    "FHWA-HIF-12-003 (límite para pilas de nariz redondeada alineadas con el flujo; "
    "USACE, HEC-RAS Hydraulic Reference Manual)";
constexpr const char* FuenteMelville =
    "Melville (1992), Local scour at bridge abutments, Journal of Hydraulic Engineering "
    "118(4): 615-631 (la socavación local en estribos no supera 10 veces el tirante, "
    "valor de los estribos largos)";

constexpr const char* Inverosimil =
    "Una socavación local mayor que 10 veces el tirante no es físicamente plausible.";
constexpr const char* TopePila = "HEC-18 no admite en una pila una socavación mayor.";

bool Regimen(const EstadoMotor& e) {
    return !e.CohesivoM && e.LechoVivoM;
}
// Lacey's talweg and bend factors: every straight reach and every bend given by grade.
bool LaceyTalweg(const EstadoMotor& e) {
    return !e.Curvo || e.Rc == 0;
}
bool CurvaPorRadio(const EstadoMotor& e) {
    return e.Curvo && e.Rc > 0;
}
bool Ashmore(const EstadoMotor& e) {
    return e.ConConfluencia && !e.CohesivoM && 1000 * e.d50m > 0.3;
}
bool ContraccionLocal(const EstadoMotor& e) {
    return e.ConContraccion && e.rm < 1;
}
bool Dietz(const EstadoMotor& e) {
    return ContraccionLocal(e) && !e.CohesivoM;
}
bool PilaLenta(const EstadoMotor& e) {
    return e.ConPilas && e.Fr <= 0.8;
}
bool PilaRapida(const EstadoMotor& e) {
    return e.ConPilas && e.Fr > 0.8;
}

double Cociente(double a, double b) {
    return b != 0 ? a / b : Sin;
}

// Depth over the flood plain as a fraction of the channel depth; 0 within the banks.
double Desborde(const EstadoMotor& e) {
    return e.Ym > e.dz0 ? Cociente(e.Ym - e.dz0, e.Ym) : 0.0;
}

constexpr const char* CondicionDesborde =
    "Desborde (tirante sobre la planicie / tirante del cauce)";

} // namespace

const std::vector<RangoAplicacion>& RangosDeAplicacion() {
    using F = FamiliaErosion;
    static const std::vector<RangoAplicacion> rangos = {
        // --- Generalized: the regime equations, up to bank full
        {F::Generalizada, "Lacey", "euDHM_g_L", CondicionDesborde, -Sin, 20, " %", 100,
         FuenteHastaCauceLleno, Desborde, Regimen, false, BaseCauceLleno},
        {F::Generalizada, "Blench", "euDHM_g_B", CondicionDesborde, -Sin, 20, " %", 100,
         FuenteHastaCauceLleno, Desborde, Regimen, false, BaseCauceLleno},
        // --- Talweg and bend
        {F::Talweg, "Maynord", "euDHM_t_M", "Relación radio/ancho Rc/B", 1.5, 10, "", 1,
         FuenteMaynord, [](const EstadoMotor& e) { return Cociente(e.Rc, e.Bm); }, CurvaPorRadio,
         false, "Con Rc/B menor que 1.5 el programa evalúa la fórmula con 1.5."},
        {F::Talweg, "Maynord", "euDHM_t_M", "Relación ancho/tirante B/Y", 20, 125, "", 1,
         FuenteMaynord, [](const EstadoMotor& e) { return Cociente(e.Bm, e.Ym); }, CurvaPorRadio,
         false, "Con B/Y menor que 20 el programa evalúa la fórmula con 20."},
        {F::Talweg, "Maynord", "euDHM_t_M", CondicionDesborde, -Sin, 20, " %", 100, FuenteMaynord,
         Desborde, CurvaPorRadio, false, ""},
        {F::Talweg, "Thorne", "euDHM_t_R_T", CondicionDesborde, -Sin, 20, " %", 100,
         FuenteHastaCauceLleno, Desborde, CurvaPorRadio, false, BaseCauceLleno},
        {F::Talweg, "Lacey (talweg o curvatura)", "euDHM_t_L", CondicionDesborde, -Sin, 20, " %", 100,
         FuenteHastaCauceLleno, Desborde, LaceyTalweg, false, BaseCauceLleno},
        {F::Talweg, "Thorne", "euDHM_t_R_T", "Relación radio/ancho Rc/B", 2, Sin, "", 1,
         FuenteThorne, [](const EstadoMotor& e) { return Cociente(e.Rc, e.Bm); }, CurvaPorRadio,
         true, "El programa evalúa la fórmula con Rc/B = 2.1."},
        // --- Confluence (the gravel branch of the formula)
        {F::Confluencia, "Ashmore y Parker", "euDHM_f_A", "Diámetro medio d50", 2, Sin, " mm", 1000,
         FuenteAshmoreGrano, [](const EstadoMotor& e) { return e.d50m; }, Ashmore, false,
         "La fórmula se ajustó a grava; este lecho es arena."},
        {F::Confluencia, "Ashmore y Parker", "euDHM_f_A",
         "Relación entre la profundidad en la confluencia y el tirante Ys/Y", -Sin, 6, "", 1,
         FuenteAshmoreProfundidad, [](const EstadoMotor& e) { return Cociente(e.Ys_f_A, e.Ym); },
         Ashmore, false, "El ángulo de confluencia lleva la fórmula más allá de lo observado."},
        // --- Local scour: the largest local scour a source admits, as a multiple of the
        // flow depth (abutments) or of the pier width (piers)
        {F::Local, "Ahmad", "euDHM_c_A", "Socavación local / tirante ys/Y", -Sin, 10, "", 1,
         FuenteMelville, [](const EstadoMotor& e) { return Cociente(e.DHM_c_A, e.Ym); },
         ContraccionLocal, false, Inverosimil},
        {F::Local, "Liu", "euDHM_c_L", "Socavación local / tirante ys/Y", -Sin, 10, "", 1,
         FuenteMelville, [](const EstadoMotor& e) { return Cociente(e.DHM_c_L, e.Ym); },
         ContraccionLocal, false, Inverosimil},
        {F::Local, "Dietz", "euDHM_c_D", "Socavación local / tirante ys/Y", -Sin, 10, "", 1,
         FuenteMelville, [](const EstadoMotor& e) { return Cociente(e.DHM_c_D, e.Ym); }, Dietz,
         false, Inverosimil},
        {F::Local, "CSU", "euDHM_c_C", "Socavación / ancho de pila ys/a (Fr <= 0.8)", -Sin, 2.4, "",
         1, FuenteHec18Limite, [](const EstadoMotor& e) { return Cociente(e.DHM_c_C, e.Bi); },
         PilaLenta, false, TopePila},
        {F::Local, "CSU", "euDHM_c_C", "Socavación / ancho de pila ys/a (Fr > 0.8)", -Sin, 3.0, "",
         1, FuenteHec18Limite, [](const EstadoMotor& e) { return Cociente(e.DHM_c_C, e.Bi); },
         PilaRapida, false, TopePila},
    };
    return rangos;
}

} // namespace sokav
