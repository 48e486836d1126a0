#include "cli/instantanea.h"

#include "app/advertencias.h"
#include "app/main_form.h"
#include "cli/catalogo_calc.h"
#include "cli/json.h"

#include <array>
#include <exception>

namespace sokav {

namespace {

void Motor(EscritorJson& j, const EstadoMotor& m) {
    auto num = [&](const char* n, double v) {
        j.Clave(n);
        j.Numero(v);
    };
    auto ent = [&](const char* n, int v) {
        j.Clave(n);
        j.Entero(v);
    };
    auto log = [&](const char* n, bool v) {
        j.Clave(n);
        j.Logico(v);
    };
    auto serie = [&](const char* n, const std::array<double, PuntosCurva>& a) {
        j.Clave(n);
        j.AbrirLista();
        for (double v : a)
            j.Numero(v);
        j.CerrarLista();
    };
#define SOKAV_NUM(x) num(#x, static_cast<double>(m.x))
#define SOKAV_LOG(x) log(#x, m.x)
#define SOKAV_ENT(x) ent(#x, m.x)
    j.AbrirObjeto();
    // Inputs
    SOKAV_NUM(Bm), SOKAV_NUM(Bp), SOKAV_NUM(dz0), SOKAV_NUM(I0);
    SOKAV_LOG(Curvo);
    SOKAV_NUM(Rc);
    SOKAV_ENT(GradoCurva);
    SOKAV_NUM(Ad);
    SOKAV_LOG(ConConfluencia);
    SOKAV_NUM(Thetar), SOKAV_NUM(Ang), SOKAV_NUM(nm), SOKAV_NUM(np);
    SOKAV_NUM(Ta), SOKAV_NUM(Rho), SOKAV_NUM(Nu), SOKAV_NUM(RhoSm), SOKAV_NUM(RhoSp);
    SOKAV_LOG(CohesivoM), SOKAV_LOG(CohesivoP);
    SOKAV_NUM(d50m), SOKAV_NUM(d90m), SOKAV_NUM(d50p), SOKAV_NUM(d90p);
    SOKAV_ENT(CompactM), SOKAV_ENT(CompactP);
    SOKAV_NUM(Gama), SOKAV_NUM(Ce), SOKAV_NUM(Phi), SOKAV_NUM(Qd);
    SOKAV_LOG(ConContraccion);
    SOKAV_NUM(Be);
    SOKAV_LOG(ConPilas);
    SOKAV_NUM(Bi);
    // Computed quantities
    SOKAV_ENT(Nll);
    serie("YCurva", m.YCurva);
    serie("QCurva", m.QCurva);
    SOKAV_NUM(Vll), SOKAV_NUM(Deltam), SOKAV_NUM(Deltap), SOKAV_NUM(Dsm), SOKAV_NUM(Dsp);
    SOKAV_NUM(ThetaCm), SOKAV_NUM(ThetaCp), SOKAV_NUM(UstarCm), SOKAV_NUM(UstarCp);
    SOKAV_NUM(UsUll), SOKAV_NUM(Vcll), SOKAV_NUM(Qsll), SOKAV_NUM(Vcompll), SOKAV_NUM(Ws);
    SOKAV_NUM(Ym), SOKAV_NUM(Yp), SOKAV_NUM(Vm), SOKAV_NUM(Vp), SOKAV_NUM(UsUm), SOKAV_NUM(UsUp);
    SOKAV_NUM(Ustm), SOKAV_NUM(Ustp), SOKAV_NUM(Ustgm), SOKAV_NUM(Vcm), SOKAV_NUM(Vcp);
    SOKAV_NUM(Qsm), SOKAV_NUM(Qsp), SOKAV_NUM(Vcompm), SOKAV_NUM(Vcompp);
    SOKAV_ENT(CompactSel);
    SOKAV_NUM(rm);
    // Regime, validity and error flags
    SOKAV_LOG(AguasClarasLl), SOKAV_LOG(LechoVivoM), SOKAV_LOG(AguasClarasM);
    SOKAV_LOG(LechoVivoP), SOKAV_LOG(SoloFondo), SOKAV_LOG(AcorazaM), SOKAV_LOG(AcorazaP);
    SOKAV_LOG(ErosionaM), SOKAV_LOG(ErosionaP);
    // Findings as the tabs showed them
    SOKAV_LOG(SoloFondoLl), SOKAV_LOG(AcorazaLl), SOKAV_LOG(ErosionaLl);
    SOKAV_LOG(TransporteLlMostrado), SOKAV_LOG(AcorazaLlMostrado);
    SOKAV_LOG(SoloFondoCauce), SOKAV_LOG(AcorazaCauce), SOKAV_LOG(ErosionaCauce);
    SOKAV_LOG(TransporteCauceMostrado), SOKAV_LOG(AcorazaCauceMostrado);
    SOKAV_LOG(SoloFondoPlanicie), SOKAV_LOG(AcorazaPlanicie);
    SOKAV_LOG(TransportePlanicieMostrado), SOKAV_LOG(AcorazaPlanicieMostrado);
    SOKAV_LOG(AcorazaGeneralizadaM);
    SOKAV_LOG(TempOk), SOKAV_LOG(ManningOk), SOKAV_LOG(MPMOk), SOKAV_LOG(D50mOk);
    SOKAV_LOG(D50pOk), SOKAV_LOG(ErrTirante), SOKAV_LOG(ErrAcoraza), SOKAV_LOG(ErrLateral);
    SOKAV_LOG(FalloCalculo);
    // Scour pairs
    SOKAV_NUM(Ys_g_L), SOKAV_NUM(DHM_g_L), SOKAV_NUM(Ys_g_B), SOKAV_NUM(DHM_g_B);
    SOKAV_NUM(Ys_g_Cm), SOKAV_NUM(DHM_g_Cm), SOKAV_NUM(Ys_g_Cp), SOKAV_NUM(DHM_g_Cp);
    SOKAV_NUM(Ys_g_Tm), SOKAV_NUM(DHM_g_Tm), SOKAV_NUM(Ys_g_Tp), SOKAV_NUM(DHM_g_Tp);
    SOKAV_NUM(Ys_c_H), SOKAV_NUM(DHM_c_H), SOKAV_NUM(Ys_c_T), SOKAV_NUM(DHM_c_T);
    SOKAV_NUM(Ys_t_L), SOKAV_NUM(DHM_t_L), SOKAV_NUM(Ys_t_R), SOKAV_NUM(DHM_t_R);
    SOKAV_NUM(Ys_t_T), SOKAV_NUM(DHM_t_T), SOKAV_NUM(Ys_t_M), SOKAV_NUM(DHM_t_M);
    SOKAV_NUM(Ys_f_A), SOKAV_NUM(DHM_f_A);
    SOKAV_NUM(Ys_s_Y), SOKAV_NUM(DHM_s_Y), SOKAV_NUM(Ys_s_I), SOKAV_NUM(DHM_s_I);
    SOKAV_NUM(Ys_s_V), SOKAV_NUM(DHM_s_V), SOKAV_NUM(Ys_s_J), SOKAV_NUM(DHM_s_J);
    SOKAV_NUM(Ys_c_A), SOKAV_NUM(DHM_c_A), SOKAV_NUM(Ys_c_L), SOKAV_NUM(DHM_c_L);
    SOKAV_NUM(Ys_c_D), SOKAV_NUM(DHM_c_D), SOKAV_NUM(Ys_c_B), SOKAV_NUM(DHM_c_B);
    SOKAV_NUM(Ys_c_C), SOKAV_NUM(DHM_c_C);
    // Lateral erosion
    SOKAV_NUM(DB_B), SOKAV_NUM(DB_H), SOKAV_NUM(DB_N), SOKAV_NUM(DB_K), SOKAV_NUM(DB_R);
    SOKAV_NUM(DB_S);
    // Accumulation and working values
    SOKAV_LOG(Acumular), SOKAV_LOG(HayBarras), SOKAV_LOG(HayDunas), SOKAV_LOG(AvanceMeandro);
    SOKAV_NUM(DHAcum), SOKAV_NUM(DBAcum), SOKAV_NUM(Da), SOKAV_NUM(Dmovm), SOKAV_NUM(Dmovp);
    SOKAV_NUM(Pcm), SOKAV_NUM(Pcp), SOKAV_NUM(Fr), SOKAV_NUM(Ksigma);
#undef SOKAV_NUM
#undef SOKAV_LOG
#undef SOKAV_ENT
    j.CerrarObjeto();
}

void Control(EscritorJson& j, TMainForm& form, const ControlCalc& c) {
    j.Clave(c.nombre);
    j.AbrirObjeto();
    auto campo = [&](const char* n) { j.Clave(n); };
    switch (c.clase) {
    case ClaseCalc::Cantidad: {
        TUnidades& eu = form.Cantidad(c.nombre);
        campo("tipo"), j.Texto("cantidad");
        campo("texto"), j.Texto(eu.TextoVisible());
        campo("valor"), j.Numero(ValorBaseCampo(eu));
        // An empty result: the last recalculation stopped before writing it.
        campo("vacio"), j.Logico(eu.Null());
        campo("unidad"), j.Texto(eu.NombreUnidadElegida());
        campo("titulo"), j.Texto(eu.Caption());
        campo("visible"), j.Logico(eu.Visible());
        campo("solo_lectura"), j.Logico(eu.ReadOnly());
        break;
    }
    case ClaseCalc::Casilla: {
        TCasilla& x = form.Casilla(c.nombre);
        campo("tipo"), j.Texto("casilla");
        campo("marcado"), j.Logico(x.Checked());
        campo("visible"), j.Logico(x.Visible());
        campo("titulo"), j.Texto(x.Caption());
        break;
    }
    case ClaseCalc::Opcion: {
        TOpcion& x = form.Opcion(c.nombre);
        campo("tipo"), j.Texto("opcion");
        campo("marcado"), j.Logico(x.Checked());
        campo("visible"), j.Logico(x.Visible());
        campo("titulo"), j.Texto(x.Caption());
        break;
    }
    case ClaseCalc::Lista: {
        TLista& x = form.Lista(c.nombre);
        campo("tipo"), j.Texto("lista");
        campo("elementos");
        j.AbrirLista();
        for (const auto& e : x.Items())
            j.Texto(e);
        j.CerrarLista();
        campo("indice"), j.Entero(x.ItemIndex());
        campo("visible"), j.Logico(x.Visible());
        break;
    }
    case ClaseCalc::Etiqueta: {
        TEtiqueta& x = form.Etiqueta(c.nombre);
        campo("tipo"), j.Texto("etiqueta");
        campo("titulo"), j.Texto(x.Caption());
        campo("visible"), j.Logico(x.Visible());
        break;
    }
    case ClaseCalc::Memo: {
        TMemo& x = form.Memo(c.nombre);
        campo("tipo"), j.Texto("memo");
        campo("lineas");
        j.AbrirLista();
        for (const auto& l : x.Lines())
            j.Texto(l);
        j.CerrarLista();
        break;
    }
    case ClaseCalc::Grafico: {
        TListaGrafico& x = form.ListaValores(c.nombre);
        campo("tipo"), j.Texto("grafico");
        campo("entradas");
        j.AbrirLista();
        for (const auto& e : x.Entradas()) {
            j.AbrirObjeto();
            campo("texto"), j.Texto(e.Texto);
            campo("valor"), j.Numero(e.Valor ? static_cast<double>(e.Valor->Valor) : 0.0);
            j.CerrarObjeto();
        }
        j.CerrarLista();
        break;
    }
    }
    j.CerrarObjeto();
}

// The validity notes of the last scour evaluation, one object each.
void Advertencias(EscritorJson& j, const TMainForm& form) {
    j.Clave("advertencias");
    j.AbrirLista();
    for (const NotaValidez& n : form.Advertencias) {
        j.AbrirObjeto();
        j.Clave("control");
        j.Texto(n.control);
        j.Clave("metodo");
        j.Texto(n.metodo);
        j.Clave("texto");
        j.Texto(n.texto);
        j.Clave("fuente");
        j.Texto(n.fuente);
        j.CerrarObjeto();
    }
    j.CerrarLista();
}

} // namespace

std::string InstantaneaJson(TMainForm& form) {
    EscritorJson j;
    j.AbrirObjeto();
    j.Clave("panel");
    j.AbrirObjeto();
    j.Clave("texto");
    j.Texto(form.Panel1().Caption());
    j.Clave("rojo");
    j.Logico(form.Panel1().Rojo());
    j.CerrarObjeto();
    j.Clave("modificado");
    j.Logico(form.Modificado);
    j.Clave("motor");
    Motor(j, form.Motor);
    j.Clave("controles");
    j.AbrirObjeto();
    for (const ControlCalc& c : ControlesCalc())
        Control(j, form, c);
    j.CerrarObjeto();
    Advertencias(j, form);
    j.CerrarObjeto();
    return j.Resultado();
}

} // namespace sokav
