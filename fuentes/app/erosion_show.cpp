#include "app/advertencias.h"
#include "app/main_form.h"
#include "engine/aritmetica.h"
#include "engine/erosion.h"

namespace sokav {

namespace {

const char* const CaptionG_L = "Prof. de erosión generalizada del cauce (Lacey)";
const char* const CaptionG_B = "Prof. de erosión generalizada del cauce (Blench)";
const char* const CaptionG_Cm = "Prof. de erosión generalizada del cauce (Lischtvan & Lebediev)";
const char* const CaptionG_Cp = "Prof. de erosión generalizada de la planicie (Crítico)";
const char* const CaptionG_Tm = "Prof. de erosión generalizada del cauce (Competente)";
const char* const CaptionG_Tp = "Prof. de erosión generalizada de la planicie (competente)";
const char* const CaptionC_H = "Prof. de erosión por contracción del cauce (HEC-18)";
const char* const CaptionC_T = "Prof. de erosión por contracción del cauce (Competente)";
const char* const CaptionS_Y = "Profundidad de erosión por\n\ronda de sedimento (Yalin)";
const char* const CaptionS_I = "Profundidad de erosión por\n\ronda de sedimento (Ikeda)";
const char* const CaptionS_V = "Profundidad de erosión por\n\ronda de sedimento (Van Rijn)";
const char* const CaptionS_J = "Profundidad de erosión por\n\ronda de sedimento (Julien)";
const char* const CaptionT_L_Recto = "Profundidad de erosión por\n\rtalweg recto (Lacey)";
const char* const CaptionT_R_Recto = "Profundidad de erosión por\n\rtalweg recto (Raudkivi)";
const char* const CaptionT_M_Recto = "Profundidad de erosión por\n\rtalweg meandroso (Mahmood)";
const char* const CaptionT_L_Curva = "Profundidad de erosión por\n\rcurvatura (Lacey)";
const char* const CaptionT_R_Curva = "Profundidad de erosión por\n\rcurvatura (Thorne)";
const char* const CaptionT_M_Curva = "Profundidad de erosión por\n\rcurvatura (Maynord)";
const char* const CaptionDB_S = "Aumento de ancho por erosión lateral (Estabilidad)";
const char* const CaptionDB_B = "Tasa de aumento de ancho por erosión lateral (Brice)";
const char* const CaptionDB_H = "Tasa de aumento de ancho por erosión lateral (Hooke)";
const char* const CaptionDB_N = "Tasa de aumento de ancho por erosión lateral (Hickin I)";
const char* const CaptionDB_K = "Tasa de aumento de ancho por erosión lateral (Hickin II)";
const char* const CaptionDB_R = "Tasa de aumento de ancho por erosión lateral (Richardson)";

// The scour tabs seen through the form: one evaluation writes values, captions,
// visibility and findings in the order a person would see them appear.
class Pantalla {
  public:
    explicit Pantalla(TMainForm& f) : f_(f) {}

    // A result never reaches a field unless it is a finite number.
    void Valor(std::string_view campo, double valor) {
        f_.Cantidad(campo).SetBaseValue(Comprobado(valor));
    }
    void Mostrar(std::string_view campo, double valor) {
        Valor(campo, valor);
        f_.Cantidad(campo).SetVisible(true);
    }
    void Mostrar(std::string_view campo, const char* caption, double valor) {
        f_.Cantidad(campo).SetCaption(caption);
        Mostrar(campo, valor);
    }
    void Ocultar(std::initializer_list<std::string_view> campos) {
        for (auto c : campos)
            f_.Cantidad(c).SetVisible(false);
    }
    void Caption(std::string_view campo, const char* caption) {
        f_.Cantidad(campo).SetCaption(caption);
    }
    void Hallazgo(std::string_view memo, const char* linea) { f_.Memo(memo).Add(linea); }

  private:
    TMainForm& f_;
};

// Armouring of one side: the fraction above the armour size is asked for (and read)
// only when the bed armours; a cohesive bed neither armours nor gets a line.
void Acorazamiento(TMainForm& f, Pantalla& p, bool cohesivo, bool acoraza, const char* campo,
                   double& fraccion, const char* hay, const char* noHay) {
    TUnidades& eu = f.Cantidad(campo);
    eu.SetVisible(false);
    if (cohesivo)
        return;
    if (acoraza) {
        eu.SetVisible(true);
        fraccion = static_cast<double>(eu.BaseValue());
        p.Hallazgo("MsgsEG", hay);
    } else {
        p.Hallazgo("MsgsEG", noHay);
    }
}

void CaptionsGeneralizadaYContraccion(Pantalla& p) {
    p.Caption("euDHM_g_L", CaptionG_L);
    p.Caption("euDHM_g_B", CaptionG_B);
    p.Caption("euDHM_g_Cm", CaptionG_Cm);
    p.Caption("euDHM_g_Cp", CaptionG_Cp);
    p.Caption("euDHM_g_Tm", CaptionG_Tm);
    p.Caption("euDHM_g_Tp", CaptionG_Tp);
    p.Caption("euDHM_c_H", CaptionC_H);
    p.Caption("euDHM_c_T", CaptionC_T);
}

// Lowers the bed by the increment just chosen and brings the design-flow quantities in
// line with the scoured channel before the next method runs.
void Profundizar(TMainForm& f) {
    f.Motor.Ym = f.Motor.Ym + f.Motor.DHAcum;
    f.CalculosDeBase();
}

void MostrarGeneralizadaYContraccion(TMainForm& f, Pantalla& p) {
    const EstadoMotor& e = f.Motor;
    p.Ocultar({"euDHM_g_L", "euDHM_g_B", "euDHM_g_Cm", "euDHM_g_Cp", "euDHM_g_Tm", "euDHM_g_Tp",
               "euDHM_c_H", "euDHM_c_T"});
    if (e.CohesivoM) {
        if (e.Vm > e.Vcompm) {
            p.Mostrar("euDHM_g_Tm", e.DHM_g_Tm);
            if (e.ConContraccion)
                p.Mostrar("euDHM_c_T", e.DHM_c_T);
        }
    } else if (e.LechoVivoM) {
        p.Mostrar("euDHM_g_L", e.DHM_g_L);
        p.Mostrar("euDHM_g_B", e.DHM_g_B);
        p.Mostrar("euDHM_g_Cm", e.DHM_g_Cm);
        p.Valor("euDHM_c_H", e.DHM_c_H);
        f.Cantidad("euDHM_c_H").SetVisible(e.ConContraccion);
    }
    if (e.CohesivoP) {
        if (e.Vp > e.Vcompp)
            p.Mostrar("euDHM_g_Tp", e.DHM_g_Tp);
    } else if (e.LechoVivoP) {
        p.Mostrar("euDHM_g_Cp", e.DHM_g_Cp);
    }
}

void MostrarTalwegYLateral(TMainForm& f, Pantalla& p) {
    const EstadoMotor& e = f.Motor;
    p.Ocultar({"euDHM_t_L", "euDHM_t_R_T", "euDHM_t_M", "euDHM_t_S", "euDHM_s_I", "euDHM_s_J",
               "euDHM_s_V", "euDB_B", "euDB_H", "euDB_N", "euDB_K", "euDB_S", "euDB_R"});
    if (e.Curvo) {
        p.Mostrar("euDB_B", CaptionDB_B, e.DB_B);
        p.Mostrar("euDB_H", CaptionDB_H, e.DB_H);
        p.Mostrar("euDB_N", CaptionDB_N, e.DB_N);
        p.Mostrar("euDB_K", CaptionDB_K, e.DB_K);
        // Richardson needs the transport of a loose moving bed at both banks; when the
        // bed-load formula yields none, the rate is not this evaluation's and stays out
        // of sight.
        const bool richardson = !e.CohesivoM && e.LechoVivoM && e.RichardsonCalculado;
        p.Caption("euDB_R", CaptionDB_R);
        p.Valor("euDB_R", richardson ? e.DB_R : 0.0);
        f.Cantidad("euDB_R").SetVisible(richardson);
        if (e.Rc == 0) {
            p.Mostrar("euDHM_t_L", CaptionT_L_Curva, e.DHM_t_L);
        } else if (e.Rc > 0) {
            p.Mostrar("euDHM_t_R_T", CaptionT_R_Curva, e.DHM_t_T);
            p.Mostrar("euDHM_t_M", CaptionT_M_Curva, e.DHM_t_M);
        }
    } else {
        p.Mostrar("euDHM_t_L", CaptionT_L_Recto, e.DHM_t_L);
        p.Mostrar("euDHM_t_R_T", CaptionT_R_Recto, e.DHM_t_R);
        p.Mostrar("euDHM_t_M", CaptionT_M_Recto, e.DHM_t_M);
        p.Mostrar("euDB_S", CaptionDB_S, e.DB_S);
    }
}

void MostrarLocal(TMainForm& f, Pantalla& p) {
    const EstadoMotor& e = f.Motor;
    p.Ocultar({"euDHM_c_A", "euDHM_c_L", "euDHM_c_D", "euDHM_c_B", "euDHM_c_C"});
    if (e.ConContraccion && e.rm < 1) {
        p.Mostrar("euDHM_c_A", e.DHM_c_A);
        p.Mostrar("euDHM_c_L", e.DHM_c_L);
        // Dietz measures the flow against the critical velocity of loose grains: for a
        // cohesive channel it is not evaluated, so the field stays hidden and holds no
        // figure of an earlier study.
        if (e.CohesivoM)
            p.Valor("euDHM_c_D", 0);
        else
            p.Mostrar("euDHM_c_D", e.DHM_c_D);
    }
    if (e.ConPilas) {
        p.Mostrar("euDHM_c_B", e.DHM_c_B);
        p.Mostrar("euDHM_c_C", e.DHM_c_C);
    }
}

// One scour evaluation after the memos were cleared; returns early where a step stops
// it, leaving what is not yet refreshed as it was.
void Evaluar(TMainForm& f, TMainForm::Recalculo& r) {
    EstadoMotor& e = f.Motor;
    Pantalla p(f);

    f.CondicionanteShow(Emisor::Formulario());
    if (e.FalloCalculo)
        return;
    e.Acumular = f.Casilla("cbAcumular").Checked();

    r.pestana = "Erosion";
    ErosionGeneralizada(e);
    // the accumulation below re-runs the design-flow armouring into AcorazaM
    e.AcorazaGeneralizadaM = e.AcorazaM;
    Acorazamiento(f, p, e.CohesivoM, e.AcorazaM, "euPcm", e.Pcm, "Hay acorazamiento en el cauce",
                  "No hay acorazamiento en el cauce");
    CaptionsGeneralizadaYContraccion(p);
    Acorazamiento(f, p, e.CohesivoP, e.AcorazaP, "euPcp", e.Pcp, "Hay acorazamiento en la planicie",
                  "No hay acorazamiento en la planicie");
    if (e.AcorazaM || e.AcorazaP)
        ErosionAcorazada(e);
    AnotarValidez(f, FamiliaErosion::Generalizada);

    if (e.Acumular) {
        const TLista& cbGen = f.Lista("cbGen");
        IncrementoGeneralizado(e, cbGen.Count(), cbGen.ItemIndex());
        Profundizar(f);
    }
    r.pestana = "TabSheet1";
    if (e.ConContraccion) {
        ErosionContraccion(e);
        AnotarValidez(f, FamiliaErosion::Contraccion);
    }
    r.pestana = "TabSheet2";
    if (e.ConConfluencia) {
        ErosionConfluencia(e);
        AnotarValidez(f, FamiliaErosion::Confluencia);
    }
    if (e.Acumular) {
        IncrementoConfluencia(e);
        Profundizar(f);
    }

    p.Valor("euDHM_f_A", e.DHM_f_A);
    f.Cantidad("euDHM_f_A").SetVisible(f.Casilla("cConfluencia").Checked());
    r.pestana = "Erosion";
    MostrarGeneralizadaYContraccion(f, p);

    r.pestana = "Erosion2";
    ErosionTalweg(e);
    AnotarValidez(f, FamiliaErosion::Talweg);
    r.pestana = "TabSheet3";
    ErosionOndaSedimento(e);
    AnotarValidez(f, FamiliaErosion::Onda);
    if (e.HayBarras)
        p.Hallazgo("MsgsEOS", "Hay barras en el cauce");
    if (e.HayDunas)
        p.Hallazgo("MsgsEOS", "Hay dunas en el cauce");

    r.pestana = "TabSheet4";
    ErosionLateral(e);
    e.FalloCalculo = e.ErrLateral;
    f.MostrarEstado();
    if (e.FalloCalculo)
        return;
    AnotarValidez(f, FamiliaErosion::Lateral);
    if (e.Acumular) {
        IncrementoLateral(e);
        e.Bm = e.Bm + e.DBAcum;
        f.CalculosDeBase();
    }
    p.Hallazgo("mSGSel", e.AvanceMeandro ? "Hay erosión lateral por avance de meandro"
                                         : "Hay erosión lateral en cauce recto");

    // With neither bars nor dunes there is no sediment wave: the field reads 0 rather
    // than the figure of some earlier evaluation.
    r.pestana = "TabSheet3";
    p.Mostrar("euDHM_s_Y", CaptionS_Y, e.HayBarras || e.HayDunas ? e.DHM_s_Y : 0.0);
    r.pestana = "Erosion2";
    MostrarTalwegYLateral(f, p);
    r.pestana = "TabSheet3";
    if (e.HayBarras)
        p.Mostrar("euDHM_s_I", CaptionS_I, e.DHM_s_I);
    if (e.HayDunas) {
        p.Mostrar("euDHM_s_V", CaptionS_V, e.DHM_s_V);
        p.Mostrar("euDHM_s_J", CaptionS_J, e.DHM_s_J);
    }

    r.pestana = "Erosion3";
    ErosionLocal(e);
    AnotarValidez(f, FamiliaErosion::Local);
    MostrarLocal(f, p);

    r.pestana = "Erosion";
    f.ReconstruirListasGraficos();
}

} // namespace

void TMainForm::ErosionShow(Emisor sender) {
    // A fraction typed while an earlier failure stands is still part of the study: it
    // must be saved, or asked about on leaving, although nothing is recomputed now.
    if (sender.EsCantidad() || sender.EsCasilla())
        Modificado = true;
    if (Motor.FalloCalculo)
        return;
    Recalculo r(*this, "Erosion");
    Memo("MsgsEG").Clear();
    Memo("MsgsEOS").Clear();
    Memo("mSGSel").Clear();
    Advertencias.clear();
    r.Proteger([&] { Evaluar(*this, r); });
    DepurarAdvertencias(*this);
}

} // namespace sokav
