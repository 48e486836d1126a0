#include "report/reemplazos.h"

#include "report/advertencias_reporte.h"
#include "report/error_reporte.h"
#include "units/cp1252.h"
#include "units/entero_texto.h"

#include <array>

namespace sokav {

const char* const kMensajeIdentificadorNoValido =
    "Identificador de reporte [$--] no válido (fuentes\\Main, line 1900)";

namespace {

// The three "not applicable" texts differ only by their blanks, and templates are laid
// out around them, so each row keeps its own.
constexpr const char* kNoAplicaEntre = " N/A ";
constexpr const char* kNoAplica = " N/A";
constexpr const char* kNoAplicaSolo = "N/A";

std::string Elemento(const std::array<const char*, 3>& nombres, int indice) {
    if (indice < 0 || indice >= static_cast<int>(nombres.size()))
        return {};
    return nombres[static_cast<std::size_t>(indice)];
}

std::string DescripcionMaterial(int parte, const FuenteReporte& f, std::string_view cohesivo,
                                std::string_view compactacion, std::string_view d50,
                                std::string_view d90) {
    static const std::array<const char*, 3> kCompactaciones = {"Blanda", "Firme", "Dura"};
    if (f.Marcado(cohesivo))
        return parte == 1
                   ? "Compactación " + Elemento(kCompactaciones, f.Seleccionado(compactacion))
                   : std::string(" ");
    return parte == 1 ? "Diametro medio " + f.TextoConUnidad(d50)
                      : "Diametro 90% " + f.TextoConUnidad(d90);
}

// Findings: one paragraph each, or nothing when no case holds. The transport, armouring
// and erosion findings of full bank and design flow repeat the lines their tabs showed,
// kept apart because the working flags are rewritten by every later evaluation.
std::string Hallazgo(int numero, const EstadoMotor& m) {
    const bool noCM = !m.CohesivoM;
    const bool noCP = !m.CohesivoP;
    const char* t = "";
    switch (numero) {
    case 100:
        if (noCM)
            t = m.AguasClarasLl ? "- Aguas claras a cauce lleno\\par"
                                : "- Lecho vivo a cauce lleno\\par";
        break;
    // The tab shows no transport line for a bed at rest, so both rows say the same.
    case 101:
    case 102:
        if (noCM && m.TransporteLlMostrado)
            t = m.SoloFondoLl ? "- Sólo transporte de fondo a cauce lleno\\par"
                              : "- Hay transporte en suspensión a cauce lleno\\par";
        break;
    case 103:
        if (noCM && m.AcorazaLlMostrado)
            t = m.AcorazaLl ? "- Hay probabilidad de acorazamiento a cauce lleno\\par"
                            : "- No hay probabilidad de acorazamiento a cauce lleno\\par";
        break;
    case 104:
        if (m.CohesivoM)
            t = m.ErosionaLl ? "- Hay erosión del cauce por acción de la corriente\\par"
                             : "- No hay erosión del cauce por acción de la corriente\\par";
        break;
    case 105:
        if (noCM)
            t = m.AguasClarasM ? "- Aguas claras en cauce\\par" : "- Lecho vivo en cauce\\par";
        break;
    case 106:
        if (noCM && m.TransporteCauceMostrado)
            t = m.SoloFondoCauce ? "- Sólo transporte de fondo en el cauce\\par"
                                 : "- Hay transporte en suspensión en el cauce\\par";
        break;
    case 107:
        if (noCM && m.AcorazaCauceMostrado)
            t = m.AcorazaCauce ? "- Hay probabilidad de acorazamiento en el cauce\\par"
                               : "- No hay probabilidad de acorazamiento en el cauce\\par";
        break;
    case 108:
        if (m.CohesivoM)
            t = m.ErosionaCauce ? "- Hay erosión del cauce por acción de la corriente\\par"
                                : "- No hay erosión del cauce por acción de la corriente\\par";
        break;
    case 109:
        if (noCP && m.TransportePlanicieMostrado)
            t = m.SoloFondoPlanicie ? "- Sólo transporte de fondo en la planicie\\par"
                                    : "- Hay transporte en suspensión en la planicie\\par";
        break;
    case 110:
        if (noCP && m.AcorazaPlanicieMostrado)
            t = m.AcorazaPlanicie ? "- Hay probabilidad de acorazamiento en la planicie\\par"
                                  : "- No hay probabilidad de acorazamiento en la planicie\\par";
        break;
    case 111:
        if (m.CohesivoP)
            t = m.ErosionaP ? "- Hay erosión de la planicie por acción de la corriente\\par"
                            : "- No hay erosión de la planicie por acción de la corriente\\par";
        break;
    case 112:
        if (noCM)
            t = m.AcorazaGeneralizadaM ? "- Hay acorazamiento en el cauce\\par"
                                       : "- No hay acorazamiento en el cauce\\par";
        break;
    case 113:
        if (noCP)
            t = m.AcorazaP ? "- Hay acorazamiento en la planicie\\par"
                           : "- No hay acorazamiento en la planicie\\par";
        break;
    case 114:
        if (m.HayBarras)
            t = "- Hay barras en el cauce\\par";
        break;
    case 115:
        if (m.HayDunas)
            t = "- Hay dunas en el cauce\\par";
        break;
    case 116:
        t = m.AvanceMeandro ? "- Hay erosión lateral por avance de meandro\\par"
                            : "- Hay erosión lateral en cauce recto\\par";
        break;
    }
    return t;
}

} // namespace

std::string DescripcionCurva(int parte, const FuenteReporte& f) {
    static const std::array<const char*, 3> kGrados = {"Moderada", "Severa", "Codo"};
    if (f.Marcado("rbSin"))
        return kNoAplicaSolo;
    if (parte == 2)
        return f.TextoConUnidad("euAd");
    if (f.Marcado("rbRadio"))
        return "Radio de Curvatura " + f.TextoConUnidad("euRc");
    return "Grado de Curvatura " + Elemento(kGrados, f.Seleccionado("cbRg"));
}

std::string DescripcionMaterialCauce(int parte, const FuenteReporte& f) {
    return DescripcionMaterial(parte, f, "cBSm", "cbCm", "eud50m", "eud90m");
}

std::string DescripcionMaterialPlanicie(int parte, const FuenteReporte& f) {
    return DescripcionMaterial(parte, f, "cBSp", "cbCp", "eud50p", "eud90p");
}

std::string TextoDeIdentificador(int numero, const FuenteReporte& f) {
    const EstadoMotor& m = f.Motor();
    const auto V = [&f](std::string_view control) { return f.TextoConUnidad(control); };
    // V(control) when the result applies and has a figure, else the row's "not
    // applicable" text.
    const auto Si = [&f](bool aplica, std::string_view control, const char* noAplica) {
        return aplica && !f.SinValor(control) ? f.TextoConUnidad(control) : std::string(noAplica);
    };
    const bool CM = m.CohesivoM;
    const bool CP = m.CohesivoP;
    const bool vivoM = !CM && m.LechoVivoM;
    const bool vivoP = !CP && m.LechoVivoP;
    const bool contrae = f.Marcado("cContrae");
    const bool pilas = f.Marcado("cPilas");
    const bool contraccionLocal = m.ConContraccion && m.rm < 1;

    switch (numero) {
    case 1:
        return V("euBm");
    case 2:
        return V("euBp");
    case 3:
        return V("eudz0");
    case 4:
        return V("euI0");
    case 5:
        return DescripcionCurva(1, f);
    case 6:
        return DescripcionCurva(2, f);
    case 7:
        return V("euThetar");
    case 8:
        return V("euAng");
    case 9:
        return V("eunm");
    case 10:
        return V("eunp");
    case 11:
        return V("euQll");
    case 12:
        return V("euVll");
    case 13:
        return V("euTa");
    case 14:
        return V("euRho");
    case 15:
        return V("euNu");
    case 16:
        return V("euRhoSm");
    case 17:
        return DescripcionMaterialCauce(1, f);
    case 18:
        return DescripcionMaterialCauce(2, f);
    case 19:
        return V("euRhoSp");
    case 20:
        return DescripcionMaterialPlanicie(1, f);
    case 21:
        return DescripcionMaterialPlanicie(2, f);
    case 22:
        return V("euGama");
    case 23:
        return V("euCe");
    case 24:
        return V("euPhi");
    case 25:
        return Si(!CM, "euSedResultado1", kNoAplicaEntre);
    case 26:
        return Si(!CM, "euSedResultado2", kNoAplicaEntre);
    case 27:
        // The full-bank transport exists only when the bed moves at full bank, whatever
        // the design flow does.
        return Si(!CM && !m.AguasClarasLl, "euSedResultado3", kNoAplicaEntre);
    case 28:
        return Si(CM, "euSedResultado4", kNoAplicaEntre);
    case 29:
        return Si(!CP, "euSedResultado5", kNoAplicaEntre);
    case 30:
        return V("euQd");
    case 31:
        return V("euForzResultado1");
    case 32:
        return V("euForzResultado2");
    case 33:
        return V("euForzResultado3");
    case 34:
        return V("euForzResultado4");
    case 35:
        return Si(!CM, "euForzResultado5", kNoAplicaEntre);
    case 36:
        return Si(vivoM, "euForzResultado6", kNoAplicaEntre);
    case 37:
        return Si(CM, "euForzResultado7", kNoAplicaEntre);
    case 38:
        return Si(!CP, "euForzResultado8", kNoAplicaEntre);
    case 39:
        return Si(vivoP, "euForzResultado9", kNoAplicaEntre);
    case 40:
        return Si(CP, "euForzResultado10", kNoAplicaEntre);
    case 41:
        return contrae ? "Contrae" : "No Contrae";
    case 42:
        return Si(contrae, "euBe", " ");
    case 43:
        return Si(contrae, "euBs", kNoAplica);
    case 44:
        return pilas ? "Pilas de Puente" : "No hay pilas de Puente";
    case 45:
        return Si(pilas, "euBi", kNoAplica);
    case 46:
        return Si(contrae, "eurm", kNoAplica);
    case 47:
        return V("euPcm");
    case 48:
        return Si(!CP && m.AcorazaP, "euPcp", kNoAplica);
    case 49:
        return Si(vivoM, "euDHM_g_L", kNoAplica);
    case 50:
        return Si(vivoM, "euDHM_g_B", kNoAplica);
    case 51:
        return Si(vivoM, "euDHM_g_Cm", kNoAplica);
    case 52:
        return Si(vivoP, "euDHM_g_Cp", kNoAplica);
    case 53:
        return Si(CM && m.Vm > m.Vcompm, "euDHM_g_Tm", kNoAplica);
    case 54:
        return Si(CP && m.Vp > m.Vcompp, "euDHM_g_Tp", kNoAplica);
    case 55:
        return Si(vivoM && contrae, "euDHM_c_H", kNoAplica);
    case 56:
        return Si(CM && m.Vm > m.Vcompm && contrae, "euDHM_c_T", kNoAplica);
    case 57:
        return Si(!m.Curvo, "euDHM_t_L", kNoAplica);
    case 58:
        return Si(!m.Curvo, "euDHM_t_R_T", kNoAplica);
    case 59:
        return Si(!m.Curvo, "euDHM_t_M", kNoAplica);
    case 60:
        return Si(f.Marcado("cConfluencia"), "euDHM_f_A", kNoAplica);
    case 61:
        return V("euDHM_s_Y");
    case 62:
        return Si(m.HayBarras, "euDHM_s_I", kNoAplica);
    case 63:
        return Si(m.HayDunas, "euDHM_s_V", kNoAplica);
    case 64:
        return Si(m.HayDunas, "euDHM_s_J", kNoAplica);
    case 65:
        return Si(m.Curvo, "euDB_B", kNoAplica);
    case 66:
        return Si(m.Curvo, "euDB_H", kNoAplica);
    case 67:
        return Si(m.Curvo, "euDB_N", kNoAplica);
    case 68:
        return Si(m.Curvo, "euDB_K", kNoAplica);
    case 69:
        // Richardson needs a bed-load transport at both banks; without one the field
        // holds no rate of this study.
        return Si(m.Curvo && vivoM && m.RichardsonCalculado, "euDB_R", kNoAplica);
    case 70:
        return Si(contraccionLocal, "euDHM_c_A", kNoAplica);
    case 71:
        return Si(contraccionLocal, "euDHM_c_L", kNoAplica);
    case 72:
        // Dietz compares the flow with the critical velocity of loose grains: a cohesive
        // channel has none, and the field holds no depth of this study.
        return Si(contraccionLocal && !CM, "euDHM_c_D", kNoAplica);
    case 73:
        return Si(m.ConPilas, "euDHM_c_B", kNoAplica);
    case 74:
        return Si(m.ConPilas, "euDHM_c_C", kNoAplica);
    case 75:
        return Si(!m.Curvo, "euDB_S", kNoAplica);
    default:
        break;
    }
    if (numero >= 100 && numero <= 116)
        return Hallazgo(numero, m);
    if (numero == 117)
        return f.Parada();
    if (numero == 118)
        return SeccionAdvertencias(f.Advertencias());
    return " ";
}

std::string ReemplazarIdentificador(std::string_view identificador, const FuenteReporte& fuente) {
    if (identificador.empty() || identificador.front() != '$')
        throw ErrorReporte(kMensajeIdentificadorNoValido);
    // Only the first ten characters after the "$" count; the rest is ignored.
    const std::string_view numero = identificador.substr(1, 10);
    const auto valor = EnteroDeTexto(numero);
    if (!valor)
        throw ErrorReporte("'" + Cp1252AUtf8(numero) + "' is not a valid integer value");
    return TextoDeIdentificador(*valor, fuente);
}

} // namespace sokav
