#include "engine/erosion_lateral.h"

#include "engine/aritmetica.h"
#include "engine/erosion_comun.h"
#include "engine/transporte.h"

#include <cmath>
#include <limits>

namespace sokav {

namespace {

// Width-to-radius ratio of the bend: from the radius, or by grade when the bend is
// given by grade (moderate 0.3, severe 0.6, right-angle 1.0).
double RelacionCurva(const EstadoMotor& e) {
    if (e.Rc > 0)
        return Div(e.Bm, e.Rc);
    return SegunGrado(e.GradoCurva, 0.3, 0.6, 1.0);
}

// Richardson: widening from the excess transport of the outer bank, where the velocity
// rises to V2 = (1 + r/2) V; DB = (Qs2 − Qs) / B per year, over 1000. Returns false,
// writing nothing, when the bed-load formula gives no transport for either velocity.
bool Richardson(EstadoMotor& e, double r) {
    const bool interior = TransporteSolido(e, e.UsUm, e.Vm, e.Ym, e.Qsm);
    const double V2 = (1 + r / 2) * e.Vm;
    long double Qs2 = 0;
    const bool exterior = TransporteSolido(e, e.UsUm, V2, e.Ym, Qs2);
    if (!interior || !exterior)
        return false;
    const long double exceso = Div(Qs2 - e.Qsm, static_cast<long double>(e.Bm));
    e.DB_R = static_cast<double>(Comprobado(exceso * 86400 * 365 / 1000));
    return true;
}

void AvanceDeMeandro(EstadoMotor& e) {
    e.AvanceMeandro = true;
    // Brice (1982): 1 % of the channel width per year.
    const double dB = 0.01 * e.Bm;
    // Hooke (1980): 0.0245 Ad^0.45, drainage area in km².
    const double dH = 0.0245 * Pot(e.Ad, 0.45);
    const double r = RelacionCurva(e);
    // Hickin & Nanson (1975): the migration rate peaks near r = 0.32 (Rc/B ≈ 3).
    const double dN = r <= 0.32 ? 2 * r : Div(0.2, r);
    // Hickin & Nanson (1984): rate from the stream power per unit length Ω = g ρ Q S,
    // E = Ω / Y / Rf.
    const double Omega = Gravedad * e.Rho * e.Qd * e.I0;
    const double E = Div(Div(Omega, e.Ym), Rf(e.d50m));
    const double inv = Div(1.0, r);
    const double dK = inv >= 2.5 ? 2.5 * r * E : (inv - 1) * E / 1.5;
    e.DB_B = Comprobado(dB);
    e.DB_H = Comprobado(dH);
    e.DB_N = Comprobado(dN);
    e.DB_K = Comprobado(dK);
    if (!e.CohesivoM && e.LechoVivoM)
        e.RichardsonCalculado = Richardson(e, r);
}

// Secant search of the slope angle at which a bank of the flow depth stands
// (Hc(β) = Ym), started between Ang and 0.9 Ang; the bank flattens and the top of the
// bank moves back by Ym (cos β − cos Ang).
void EstabilidadDeMargen(EstadoMotor& e) {
    e.AvanceMeandro = false;
    if (e.Ym <= AlturaCritica(e, e.Ang)) {
        e.DB_S = 0;
        return;
    }
    double x0 = e.Ang;
    double H0 = e.Ym;
    double x1 = 0.9 * e.Ang;
    double x2 = x1;
    int n = 0;
    bool convergio = false;
    while (!convergio && n < 21) {
        ++n;
        const double H1 = AlturaCritica(e, x1);
        convergio = Div(std::fabs(H1 - e.Ym), e.Ym) < 0.001;
        // A flat secant (H0 = H1) has no step.
        const double paso = H0 == H1 ? std::numeric_limits<double>::quiet_NaN()
                                     : ((e.Ym - H1) * x0 + (H0 - e.Ym) * x1) / (H0 - H1);
        if (convergio) {
            // The first pass starts from the bank height itself, so its step only returns
            // Ang; there, and wherever the step is undefined, the root is x1.
            x2 = (n == 1 || !std::isfinite(paso)) ? x1 : paso;
            break;
        }
        // A secant without a finite step cannot go on: the search has failed.
        if (!std::isfinite(paso))
            break;
        x2 = paso;
        x0 = x1;
        H0 = H1;
        x1 = x2;
    }
    if (!convergio || n > 20) {
        e.ErrLateral = true;
        return;
    }
    e.DB_S = Comprobado(e.Ym * (std::cos(x2) - std::cos(e.Ang)));
}

} // namespace

double AlturaCritica(const EstadoMotor& e, double beta) {
    // Culmann (1866), planar failure: Hc = 4 c / γ sin β cos φ / (1 − cos(β − φ)), with the
    // cohesion in Pa and the unit weight in kN/m³ as entered.
    return Comprobado(
        Div(4 * Div(e.Ce, e.Gama) * std::sin(beta) * std::cos(e.Phi), 1 - std::cos(beta - e.Phi)));
}

double Rf(double d) {
    const double x = 1000 * d;
    const double L = Log10(x);
    double rf;
    if (x <= 0.01)
        rf = 950 - 425 * (L + 4);
    else if (x <= 0.065)
        rf = 100 + (L + 2) * (75.663 * (L + 1.187) - 61.507);
    else if (x <= 1)
        rf = 50 + 24.837 * (L + 1.187) * (L + 1.187);
    else if (x <= 10)
        rf = 85 + 115 * L;
    else if (x <= 1000)
        rf = 200 + (L - 1) * (55 - 27.5 * (L - 3));
    else
        rf = 310;
    return Comprobado(rf);
}

void ErosionLateral(EstadoMotor& e) {
    e.ErrLateral = false;
    e.RichardsonCalculado = false;
    if (e.Curvo)
        AvanceDeMeandro(e);
    else
        EstabilidadDeMargen(e);
}

} // namespace sokav
