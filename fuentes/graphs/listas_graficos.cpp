#include "graphs/listas_graficos.h"

namespace sokav {

const char* EncabezadoGrafico(TipoGrafico tipo) {
    switch (tipo) {
    case TipoGrafico::Generalizada:
        return "EROSION GENERALIZADA";
    case TipoGrafico::Contraccion:
        return "EROSION POR CONTRACCION";
    case TipoGrafico::TalwegCurvatura:
        return "EROSION POR TALWEG O CURVATURA";
    case TipoGrafico::Confluencia:
        return "EROSION POR CONFLUENCIA";
    case TipoGrafico::OndaSedimento:
        return "EROSION POR ONDA DE SEDIMENTO";
    case TipoGrafico::Lateral:
        return "EROSION LATERAL";
    case TipoGrafico::Local:
        return "EROSION LOCAL";
    }
    return "";
}

const DatosListaGrafico& DatosDe(IdListaGrafico lista) {
    static const DatosListaGrafico datos[] = {
        {"lbValorGraficoG", "Button7", "Sokav. Generalizada", "Erosión Generalizada - ",
         TipoGrafico::Generalizada},
        {"lbValorGraficoC", "Button6", "Sokav. Contracción", "Erosión por Contracción - ",
         TipoGrafico::Contraccion},
        {"lbValorGraficoT", "Button5", "Sokav. Talweg / Curvatura",
         "Erosión por Talweg / Curvatura - ", TipoGrafico::TalwegCurvatura},
        {"lbValorGraficoConf", "Button4", "Sokav. Confluencia", "Erosión por Confluencia - ",
         TipoGrafico::Confluencia},
        {"lbValorGraficoSed", "Button3", "Sokav. Onda Sedimento", "Erosión Onda Sedimento - ",
         TipoGrafico::OndaSedimento},
        {"lbValorGraficoLat", "Button2", "Sokav. Lateral", "Erosión Lateral - ",
         TipoGrafico::Lateral},
        {"lbValorGraficoLoc", "Button1", "Sokav. Local", "Erosión Local - ", TipoGrafico::Local},
    };
    return datos[static_cast<int>(lista)];
}

namespace {

void Generalizada(const EstadoMotor& e, std::vector<MetodoGraficable>& s) {
    if (!e.CohesivoM && e.LechoVivoM) {
        s.push_back({"Lacey", e.DHM_g_L});
        s.push_back({"Blench", e.DHM_g_B});
        s.push_back({"Lischtvan & Lebediev", e.DHM_g_Cm});
    }
    if (!e.CohesivoP && e.LechoVivoP)
        s.push_back({"Crítico", e.DHM_g_Cp});
    if (e.CohesivoM && e.Vm > e.Vcompm)
        s.push_back({"Competente (C)", e.DHM_g_Tm});
    if (e.CohesivoP && e.Vp > e.Vcompp)
        s.push_back({"Competente (P)", e.DHM_g_Tp});
}

void Contraccion(const EstadoMotor& e, std::vector<MetodoGraficable>& s) {
    if (e.ConContraccion && !e.CohesivoM)
        s.push_back({"HEC-18", e.DHM_c_H});
    if (e.ConContraccion && e.CohesivoM && e.Vm > e.Vcompm)
        s.push_back({"Competente", e.DHM_c_T});
}

void TalwegCurvatura(const EstadoMotor& e, std::vector<MetodoGraficable>& s) {
    if (!e.Curvo) {
        s.push_back({"Lacey", e.DHM_t_L});
        s.push_back({"Raudkivi", e.DHM_t_R});
        s.push_back({"Mahmood", e.DHM_t_M});
    }
    if (e.Curvo && e.Rc == 0)
        s.push_back({"Lacey", e.DHM_t_L});
    if (e.Curvo && e.Rc > 0) {
        s.push_back({"Maynord", e.DHM_t_M});
        s.push_back({"Thorne", e.DHM_t_T});
    }
}

void Confluencia(const EstadoMotor& e, std::vector<MetodoGraficable>& s) {
    if (e.ConConfluencia)
        s.push_back({"Ashmore / Klaassen", e.DHM_f_A});
}

void OndaSedimento(const EstadoMotor& e, std::vector<MetodoGraficable>& s) {
    if (e.HayBarras || e.HayDunas)
        s.push_back({"Yalin", e.DHM_s_Y});
    if (e.HayBarras)
        s.push_back({"Ikeda", e.DHM_s_I});
    if (e.HayDunas) {
        s.push_back({"van Rijn", e.DHM_s_V});
        s.push_back({"Julien", e.DHM_s_J});
    }
}

void Lateral(const EstadoMotor& e, std::vector<MetodoGraficable>& s) {
    if (e.AvanceMeandro) {
        s.push_back({"Brice", e.DB_B});
        s.push_back({"Hooke", e.DB_H});
        s.push_back({"Hickin I", e.DB_N});
        s.push_back({"Hickin II", e.DB_K});
    }
    // Only a rate this evaluation worked out: the bed-load formula may give no transport.
    if (e.AvanceMeandro && !e.CohesivoM && e.LechoVivoM && e.RichardsonCalculado)
        s.push_back({"Richardson", e.DB_R});
    if (!e.AvanceMeandro)
        s.push_back({"Estabilidad", e.DB_S});
}

void Local(const EstadoMotor& e, std::vector<MetodoGraficable>& s) {
    if (e.ConContraccion && e.rm < 1) {
        s.push_back({"Ahmad", e.DHM_c_A});
        s.push_back({"Liu", e.DHM_c_L});
        // Dietz compares with the critical velocity of loose grains; a cohesive channel
        // has none, its result is never computed and what the engine holds belongs to
        // some earlier study.
        if (!e.CohesivoM)
            s.push_back({"Dietz", e.DHM_c_D});
    }
    if (e.ConPilas) {
        s.push_back({"Breusers", e.DHM_c_B});
        s.push_back({"CSU", e.DHM_c_C});
    }
}

} // namespace

std::vector<MetodoGraficable> MetodosGraficables(IdListaGrafico lista, const EstadoMotor& e) {
    std::vector<MetodoGraficable> s;
    switch (lista) {
    case IdListaGrafico::G:
        Generalizada(e, s);
        break;
    case IdListaGrafico::C:
        Contraccion(e, s);
        break;
    case IdListaGrafico::T:
        TalwegCurvatura(e, s);
        break;
    case IdListaGrafico::Conf:
        Confluencia(e, s);
        break;
    case IdListaGrafico::Sed:
        OndaSedimento(e, s);
        break;
    case IdListaGrafico::Lat:
        Lateral(e, s);
        break;
    case IdListaGrafico::Loc:
        Local(e, s);
        break;
    }
    return s;
}

} // namespace sokav
