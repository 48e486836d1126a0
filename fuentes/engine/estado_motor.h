#pragma once
// The one record of the engine: inputs in base units, computed quantities, regime,
// validity and error flags, and the scour results. Owned by the form and passed by
// reference to the routines; everything starts at zero and false.

#include <array>

namespace sokav {

inline constexpr int PuntosCurva = 51; // rating-curve points, indices 0 to 50

struct EstadoMotor {
    // --- Inputs (base units: m, s, kg, m³/s, Pa, kN/m³, °C, rad; Thetar in degrees, Ad in km²)
    double Bm = 0, Bp = 0, dz0 = 0, I0 = 0;
    bool Curvo = false;
    double Rc = 0;
    int GradoCurva = 0; // 0 Moderada, 1 Severa, 2 Codo
    double Ad = 0;
    bool ConConfluencia = false;
    double Thetar = 0;
    double Ang = 0;
    double nm = 0, np = 0;
    double Ta = 0, Rho = 0, Nu = 0;
    double RhoSm = 0, RhoSp = 0;
    bool CohesivoM = false, CohesivoP = false;
    double d50m = 0, d90m = 0, d50p = 0, d90p = 0;
    int CompactM = 0, CompactP = 0; // 0 Blanda, 1 Firme, 2 Dura
    double Gama = 0, Ce = 0, Phi = 0;
    double Qd = 0;
    bool ConContraccion = false;
    double Be = 0;
    bool ConPilas = false;
    double Bi = 0;

    // --- Computed quantities
    int Nll = 0;
    std::array<double, PuntosCurva> YCurva{};
    std::array<double, PuntosCurva> QCurva{};
    double Vll = 0;
    double Deltam = 0, Deltap = 0;
    double Dsm = 0, Dsp = 0;
    double ThetaCm = 0, ThetaCp = 0;
    double UstarCm = 0, UstarCp = 0;
    double UsUll = 0;
    double Vcll = 0;
    long double Qsll = 0;
    double Vcompll = 0;
    double Ws = 0;
    double Ym = 0, Yp = 0;
    double Vm = 0, Vp = 0;
    double UsUm = 0, UsUp = 0;
    double Ustm = 0, Ustp = 0;
    double Ustgm = 0;
    double Vcm = 0, Vcp = 0;
    long double Qsm = 0, Qsp = 0;
    double Vcompm = 0, Vcompp = 0;
    int CompactSel = 0;
    double rm = 0;
    // Passes used by the last design-depth and armour-diameter iterations (also the
    // pass on which an arithmetic fault ended them)
    int PasadasTirante = 0, PasadasAcoraza = 0;

    // --- Regime flags
    bool AguasClarasLl = false;
    bool LechoVivoM = false;
    bool AguasClarasM = false;
    bool LechoVivoP = false;
    bool SoloFondo = false;
    bool AcorazaM = false, AcorazaP = false;
    bool ErosionaM = false, ErosionaP = false;

    // --- Findings as the Sedimento and Forzante tabs showed them. The flags above are
    // rewritten by every later transport or armouring evaluation (the design flow after
    // full bank, the flood plain after the channel, the scour driver after both), while
    // the report must repeat what each tab said. `...Mostrado` tells whether the tab
    // showed that line at all in its last run.
    bool SoloFondoLl = false, AcorazaLl = false, ErosionaLl = false;
    bool TransporteLlMostrado = false, AcorazaLlMostrado = false;
    bool SoloFondoCauce = false, AcorazaCauce = false, ErosionaCauce = false;
    bool TransporteCauceMostrado = false, AcorazaCauceMostrado = false;
    bool SoloFondoPlanicie = false, AcorazaPlanicie = false;
    bool TransportePlanicieMostrado = false, AcorazaPlanicieMostrado = false;
    // The channel armouring of the generalized scour, as its tab showed it
    bool AcorazaGeneralizadaM = false;

    // --- Validity and error flags
    bool TempOk = false;
    bool ManningOk = false;
    bool MPMOk = false;
    bool D50mOk = false, D50pOk = false;
    bool ErrTirante = false;
    bool ErrAcoraza = false;
    bool ErrLateral = false;
    bool FalloCalculo = false;

    // --- Scour results: Ys_ is the flow depth after scour, DHM_ the scour depth shown
    double Ys_g_L = 0, DHM_g_L = 0;
    double Ys_g_B = 0, DHM_g_B = 0;
    double Ys_g_Cm = 0, DHM_g_Cm = 0;
    double Ys_g_Cp = 0, DHM_g_Cp = 0;
    double Ys_g_Tm = 0, DHM_g_Tm = 0;
    double Ys_g_Tp = 0, DHM_g_Tp = 0;
    double Ys_c_H = 0, DHM_c_H = 0;
    double Ys_c_T = 0, DHM_c_T = 0;
    double Ys_t_L = 0, DHM_t_L = 0;
    double Ys_t_R = 0, DHM_t_R = 0;
    double Ys_t_T = 0, DHM_t_T = 0;
    double Ys_t_M = 0, DHM_t_M = 0;
    double Ys_f_A = 0, DHM_f_A = 0;
    double Ys_s_Y = 0, DHM_s_Y = 0;
    double Ys_s_I = 0, DHM_s_I = 0;
    double Ys_s_V = 0, DHM_s_V = 0;
    double Ys_s_J = 0, DHM_s_J = 0;
    double Ys_c_A = 0, DHM_c_A = 0;
    double Ys_c_L = 0, DHM_c_L = 0;
    double Ys_c_D = 0, DHM_c_D = 0;
    double Ys_c_B = 0, DHM_c_B = 0;
    double Ys_c_C = 0, DHM_c_C = 0;

    // Lateral erosion: rates in m/year, DB_S a width increase in metres
    double DB_B = 0, DB_H = 0, DB_N = 0, DB_K = 0, DB_R = 0, DB_S = 0;

    // --- Scour flags, accumulators and working values
    bool Acumular = false;
    bool HayBarras = false, HayDunas = false;
    bool AvanceMeandro = false;
    // DB_R belongs to this evaluation: false when the Richardson rate did not run or the
    // bed-load formula left a transport undefined, so the form hides the field
    bool RichardsonCalculado = false;
    double DHAcum = 0, DBAcum = 0;
    double Da = 0, Dmovm = 0, Dmovp = 0;
    double Pcm = 0, Pcp = 0;
    double Fr = 0;
    double Ksigma = 0; // pier gradation factor K-sigma
};

} // namespace sokav
