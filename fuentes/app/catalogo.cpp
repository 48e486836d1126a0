#include "app/catalogo.h"

namespace sokav {

namespace listas {
const std::vector<std::string> U1 = {"m|1|0", "km|0.001|0"};
const std::vector<std::string> U2 = {"m|1|0", "cm|100|0"};
const std::vector<std::string> U3 = {"m/m|1|0", "cm/km|100000|0"};
const std::vector<std::string> U4 = {"km²|1|0", "ha|100|0", "m²|1000000|0"};
const std::vector<std::string> U5 = {"°|1|0", "rad|0.017453292519943295769236907684886|0"};
const std::vector<std::string> U6 = {"rad|1|0", "°|57.295779513082320876116851821966|0"};
const std::vector<std::string> U7 = {"m^(-1/3) . s|1|0"};
const std::vector<std::string> U8 = {"m^-1/3 . s|1|0"};
const std::vector<std::string> U9 = {"m³/s|1|0", "l/s|1000|0"};
const std::vector<std::string> U10 = {"m/s|1|0", "cm/s|100|0"};
const std::vector<std::string> U11 = {"°C|1|0", "°F|1.8|32", "°K|1|273.15"};
const std::vector<std::string> U12 = {"kg/m³|1|0", "ton/m³|0.001|0", "g/cm³|0.001|0"};
const std::vector<std::string> U13 = {"m²/s|1|0", "cm²/s|10000|0"};
const std::vector<std::string> U14 = {"m|1|0", "cm|100|0", "mm|1000|0", "µm|1000000|0"};
// A tonne-force is 1000 kilogram-force, so tonf/m³ is the kgf/m³ factor over 1000.
const std::vector<std::string> U15 = {"kN/m³|1|0", "N/m³|1000|0", "kgf/m³|101.936|0",
                                      "tonf/m³|0.101936|0"};
// The bank-stability formula divides the cohesion by the unit weight in kN/m³, so the
// stored number is a cohesion in kPa; the list says so, and project files keep their
// numbers and their results.
const std::vector<std::string> U16 = {"kPa|1|0", "Pa|1000|0", "hPa|10|0",
                                      "kgf/m²|101.93679918450560652395514780836|0",
                                      "tonf/m²|0.10193679918450560652395514780836|0"};
const std::vector<std::string> U17 = {"kg/s|1|0", "g/s|1000|0", "ton/s|0.001|0"};
const std::vector<std::string> U18 = {"kg/s|1|0", "g/s|1000|0", "t/s|0.001|0"};
const std::vector<std::string> U19 = {"-|1|0"};
const std::vector<std::string> U20 = {"m|1|0"};
const std::vector<std::string> U21 = {"m/año|1|0", "cm/año|100|0"};
} // namespace listas

namespace {
using namespace listas;
constexpr unsigned FA = ConPrecisionTotal;
constexpr unsigned BWN = VaciaSiNula;
constexpr unsigned RO = SoloLectura;
constexpr unsigned OC = OcultaAlInicio;
constexpr unsigned RD = RangoDiametro;
using A = AlCambiarCantidad;
} // namespace

const std::vector<DefCantidad>& CatalogoCantidades() {
    static const std::vector<DefCantidad> c = {
        // Geometría
        {"euBm", "Ancho superficial del cauce principal", &U1, 3, FA | BWN, A::Cambios},
        {"euBp", "Ancho superficial de la planicie de inundacion", &U1, 3, FA | BWN, A::Cambios},
        {"eudz0", "Diferencia de nivel entre cauce principal y planicie", &U2, 3, FA | BWN,
         A::Cambios},
        {"euI0", "Pendiente del fondo", &U3, 3, FA | BWN, A::Cambios},
        {"euRc", "Radio de curvatura", &U1, 3, OC | FA | BWN, A::Cambios},
        {"euAd", "Área de drenaje", &U4, 3, OC | FA | BWN, A::Cambios},
        {"euThetar", "Ángulo entre ramas", &U5, 3, OC | FA | BWN, A::Cambios},
        {"euAng", "Ángulo del talud", &U6, 3, FA | BWN, A::Cambios},
        // Disipación
        {"eunm", "Coeficiente de Manning", &U7, 3, 0, A::Disipacion},
        {"eunp", "Coeficiente de Manning", &U8, 3, 0, A::Disipacion},
        {"euQll", "Caudal a cauce lleno", &U9, 3, RO, A::Nada},
        {"euVll", "Velocidad a cauce lleno", &U10, 3, RO, A::Nada},
        // Fluido
        {"euTa", "Temperatura ambiente", &U11, 3, 0, A::Fluido},
        {"euRho", "Densidad", &U12, 3, RO | FA, A::CambiosSiEditable},
        {"euNu", "Viscosidad cinemática", &U13, 3, RO | FA, A::CambiosSiEditable},
        // Sedimento
        {"euRhoSm", "Densidad", &U12, 3, 0, A::Sedimento},
        {"eud50m", "Diámetro medio", &U14, 6, OC | RD, A::Sedimento},
        {"eud90m", "Diámetro 90%", &U14, 6, OC | RD, A::Sedimento},
        {"euRhoSp", "Densidad", &U12, 3, 0, A::Sedimento},
        {"eud50p", "Diámetro medio", &U14, 6, RD, A::Sedimento},
        {"eud90p", "Diámetro 90%", &U14, 6, RD, A::Sedimento},
        {"euGama", "Peso Unitario", &U15, 3, 0, A::Sedimento},
        {"euCe", "Cohesión Efectiva", &U16, 3, 0, A::Sedimento},
        {"euPhi", "Ángulo de fricción efectivo", &U6, 3, 0, A::Sedimento},
        {"euSedResultado1", "", &U10, 3, RO | OC, A::Nada},
        {"euSedResultado2", "", &U10, 3, RO | OC, A::Nada},
        {"euSedResultado3", "", &U17, 3, RO | OC, A::Nada},
        {"euSedResultado4", "", &U10, 3, RO | OC, A::Nada},
        {"euSedResultado5", "", &U10, 3, RO | OC, A::Nada},
        // Forzante
        {"euQd", "Caudal de diseño", &U9, 3, 0, A::Forzante},
        {"euForzResultado1", "", &U2, 2, RO | OC, A::Nada},
        {"euForzResultado2", "", &U2, 2, RO | OC, A::Nada},
        {"euForzResultado3", "", &U10, 2, RO | OC, A::Nada},
        {"euForzResultado4", "", &U10, 2, RO | OC, A::Nada},
        {"euForzResultado5", "", &U10, 2, RO, A::Nada},
        {"euForzResultado6", "", &U18, 2, RO, A::Nada},
        {"euForzResultado7", "", &U10, 2, RO, A::Nada},
        {"euForzResultado8", "", &U10, 2, RO, A::Nada},
        {"euForzResultado9", "", &U18, 2, RO, A::Nada},
        {"euForzResultado10", "", &U10, 2, RO, A::Nada},
        // Condicionante
        {"euBe", "Ancho de apertura", &U1, 3, 0, A::Condicionante},
        {"euBs", "Ancho del estribo ó\r\nextensión del espigón", &U1, 3, 0, A::Condicionante},
        {"euBi", "Ancho de la pila", &U2, 3, 0, A::Condicionante},
        {"eurm", "Relación de contracción\n\rpara el cauce", &U19, 3, RO, A::Nada},
        // Sokav. Generalizada
        {"euPcm", "Fracción por sobre umbral para cauce", &U20, 3, FA, A::Erosion},
        {"euPcp", "Fracción por sobre umbral para planicie", &U20, 3, FA, A::Erosion},
        {"euDHM_g_L", "Profundidad de erosión generalizada del cauce (Lacey)", &U2, 2, RO, A::Nada},
        {"euDHM_g_B", "Profundidad de erosión generalizada del cauce (Blench)", &U2, 2, RO,
         A::Nada},
        {"euDHM_g_Cm", "Profundidad de erosión generalizada del cauce (Crítico)", &U2, 2, RO,
         A::Nada},
        {"euDHM_g_Cp", "Profundidad de erosión generalizada de la planicie (Crítico)", &U2, 2, RO,
         A::Nada},
        {"euDHM_g_Tm", "Profundidad de erosión generalizada del cauce (Competente)", &U2, 2, RO,
         A::Nada},
        {"euDHM_g_Tp", "Profundidad de erosión generalizada de la planicie (Competente)", &U2, 2,
         RO, A::Nada},
        // Sokav. Contracción
        {"euDHM_c_H", "Profundidad de erosión por contracción del cauce (HEC-18)", &U2, 2, RO,
         A::Nada},
        {"euDHM_c_T", "Profundidad de erosión por contracción del cauce (Competente)", &U2, 2, RO,
         A::Nada},
        // Sokav. Talweg / Curvatura
        {"euDHM_t_L", "", &U2, 2, RO, A::Nada},
        {"euDHM_t_R_T", "", &U2, 2, RO, A::Nada},
        {"euDHM_t_M", "", &U2, 2, RO, A::Nada},
        {"euDHM_t_S", "", &U2, 2, RO, A::Nada},
        // Sokav. Confluencia
        {"euDHM_f_A", "Profundidad de erosión por confluencia", &U2, 2, RO, A::Nada},
        // Sokav. Onda Sedimento
        {"euDHM_s_Y", "", &U2, 2, RO, A::Nada},
        {"euDHM_s_I", "", &U2, 2, RO, A::Nada},
        {"euDHM_s_V", "", &U2, 2, RO, A::Nada},
        {"euDHM_s_J", "", &U2, 2, RO, A::Nada},
        // Sokav. Lateral
        {"euDB_B", "", &U21, 2, RO, A::Nada},
        {"euDB_H", "", &U21, 2, RO, A::Nada},
        {"euDB_N", "", &U21, 2, RO, A::Nada},
        {"euDB_K", "", &U21, 2, RO, A::Nada},
        {"euDB_S", "", &U2, 2, RO, A::Nada},
        {"euDB_R", "", &U21, 2, RO, A::Nada},
        // Sokav. Local
        {"euDHM_c_A", "Profundidad de erosión local por contracción (Ahmad)", &U2, 2, RO, A::Nada},
        {"euDHM_c_L", "Profundidad de erosión local por contracción (Liu)", &U2, 2, RO, A::Nada},
        {"euDHM_c_D", "Profundidad de erosión local por contracción (Dietz)", &U2, 2, RO, A::Nada},
        {"euDHM_c_B", "Profundidad de erosión local por pilas (Breusers)", &U2, 2, RO, A::Nada},
        {"euDHM_c_C", "Profundidad de erosión local por pilas (CSU)", &U2, 2, RO, A::Nada},
    };
    return c;
}

namespace {
DefControl DefCasilla(const char* n, const char* caption, bool marcada = false) {
    return {n, ClaseControl::Casilla, caption, {}, -1, marcada, false};
}
DefControl DefOpcion(const char* n, const char* caption, bool marcada = false) {
    return {n, ClaseControl::Opcion, caption, {}, -1, marcada, false};
}
DefControl DefLista(const char* n, std::vector<std::string> items, int indice,
                    bool oculta = false) {
    return {n, ClaseControl::Lista, "", std::move(items), indice, false, oculta};
}
DefControl DefEtiqueta(const char* n, const char* caption, bool oculta = false) {
    return {n, ClaseControl::Etiqueta, caption, {}, -1, false, oculta};
}
DefControl DefSimple(const char* n, ClaseControl clase) {
    return {n, clase, "", {}, -1, false, false};
}
DefControl DefBoton(const char* n, const char* caption) {
    return {n, ClaseControl::Boton, caption, {}, -1, false, false};
}
} // namespace

const std::vector<DefControl>& CatalogoControles() {
    using C = ClaseControl;
    static const std::vector<DefControl> c = {
        // Geometría
        DefOpcion("rbSin", "Sin", true),
        DefOpcion("rbRadio", "Radio"),
        DefOpcion("rbGrado", "Grado"),
        DefLista("cbRg", {"Moderada", "Severa", "Codo"}, 0, true),
        DefEtiqueta("lblRg", "Grado de Curvatura", true),
        DefCasilla("cConfluencia", ""),
        // Fluido
        DefCasilla("cEditRhoNu", "Editar"),
        // Sedimento
        DefCasilla("cBSm", "Cohesivo"),
        DefLista("cbCm", {"Blanda", "Firme", "Dura"}, 1),
        DefEtiqueta("lblCm", "Compactación"),
        DefCasilla("cBSp", "Cohesivo", true),
        DefEtiqueta("lblCp", "Compactación", true),
        DefLista("cbCp", {"Blanda", "Firme", "Dura"}, 1, true),
        DefSimple("MsgsS", C::Memo),
        // Forzante
        DefSimple("MsgsF", C::Memo),
        // Condicionante
        DefCasilla("cContrae", "Contrae"),
        DefCasilla("cPilas", "Pilas de puente"),
        // Sokav. Generalizada
        DefLista("cbGen", {}, -1),
        DefLista("cbLat", {}, -1),
        DefEtiqueta("Label2", "Lateral"),
        DefEtiqueta("lblGen", "Generalizada"),
        DefCasilla("cbAcumular",
                   "Acumular los efectos de las erosiones Generalizada, Por Confluencia y Lateral"),
        DefSimple("MsgsEG", C::Memo),
        DefBoton("Button7", "Sección Transversal"),
        DefSimple("lbValorGraficoG", C::ListaGrafico),
        // Sokav. Contracción
        DefSimple("lbValorGraficoC", C::ListaGrafico),
        DefBoton("Button6", "Sección Transversal"),
        // Sokav. Talweg / Curvatura
        DefBoton("Button5", "Sección Transversal"),
        DefSimple("lbValorGraficoT", C::ListaGrafico),
        // Sokav. Confluencia
        DefBoton("Button4", "Sección Transversal"),
        DefSimple("lbValorGraficoConf", C::ListaGrafico),
        // Sokav. Onda Sedimento
        DefSimple("MsgsEOS", C::Memo),
        DefBoton("Button3", "Sección Transversal"),
        DefSimple("lbValorGraficoSed", C::ListaGrafico),
        // Sokav. Lateral
        DefSimple("mSGSel", C::Memo),
        DefBoton("Button2", "Sección Transversal"),
        DefSimple("lbValorGraficoLat", C::ListaGrafico),
        // Sokav. Local
        DefBoton("Button1", "Sección Transversal"),
        DefSimple("lbValorGraficoLoc", C::ListaGrafico),
        // Reporte
        DefBoton("Button8", "Imprimir"),
    };
    return c;
}

std::optional<ClaseControl> ClaseDeControl(std::string_view nombre) {
    for (const DefControl& d : CatalogoControles())
        if (nombre == d.nombre)
            return d.clase;
    return std::nullopt;
}

const std::vector<DefPestana>& CatalogoPestanas() {
    static const std::vector<DefPestana> p = {
        {"Geometria",
         "Geometría",
         {
             {"Dimensiones", {"euBm", "euBp", "eudz0", "euI0"}},
             {"Curvatura", {"rbSin", "rbRadio", "rbGrado", "cbRg", "euRc", "lblRg", "euAd"}},
             {"Confluencia", {"euThetar", "cConfluencia"}},
             {"Margen", {"euAng"}},
         }},
        {"Disipacion",
         "Disipación",
         {
             {"Cauce ", {"eunm"}},
             {"Planicie ", {"eunp"}},
             {"Resultados ", {"euQll", "euVll"}},
         }},
        {"tFluido",
         "Fluido",
         {
             {"Ambiente", {"euTa", "euRho", "cEditRhoNu", "euNu"}},
         }},
        {"Sedimento",
         "Sedimento",
         {
             {"Cauce", {"euRhoSm", "cBSm", "cbCm", "eud50m", "lblCm", "eud90m"}},
             {"Planicie", {"euRhoSp", "cBSp", "lblCp", "cbCp", "eud50p", "eud90p"}},
             {"Margen", {"euGama", "euCe", "euPhi"}},
             {"Resultados",
              {"MsgsS", "euSedResultado1", "euSedResultado2", "euSedResultado3", "euSedResultado4",
               "euSedResultado5"}},
         }},
        {"Forzante",
         "Forzante",
         {
             {"Flujo", {"euQd"}},
             {"Resultados ",
              {"MsgsF", "euForzResultado1", "euForzResultado2", "euForzResultado3",
               "euForzResultado4", "euForzResultado5", "euForzResultado6", "euForzResultado7",
               "euForzResultado8", "euForzResultado9", "euForzResultado10"}},
         }},
        {"Condicionante",
         "Condicionante",
         {
             {"Estructura", {"cContrae", "euBe", "euBs", "cPilas", "euBi"}},
             {"Resultados ", {"eurm"}},
         }},
        {"Erosion",
         "Sokav. Generalizada",
         {
             {"Acumulación de Efectos ", {"cbGen", "cbLat", "Label2", "lblGen", "cbAcumular"}},
             {"Sedimento", {"euPcm", "euPcp"}},
             {"Erosión generalizada de largo plazo",
              {"euDHM_g_L", "MsgsEG", "euDHM_g_B", "euDHM_g_Cm", "euDHM_g_Cp", "euDHM_g_Tm",
               "euDHM_g_Tp"}},
             {"Graficos ", {"Button7", "lbValorGraficoG"}},
         }},
        {"TabSheet1",
         "Sokav. Contracción",
         {
             {"Erosión localizada por contracción", {"euDHM_c_H", "euDHM_c_T"}},
             {"Graficos ", {"lbValorGraficoC", "Button6"}},
         }},
        {"Erosion2",
         "Sokav. Talweg / Curvatura",
         {
             {"Erosión por talweg o por curvatura",
              {"euDHM_t_L", "euDHM_t_R_T", "euDHM_t_M", "euDHM_t_S"}},
             {"Graficos ", {"Button5", "lbValorGraficoT"}},
         }},
        {"TabSheet2",
         "Sokav. Confluencia",
         {
             {"Erosión por confluencia", {"euDHM_f_A"}},
             {"Graficos ", {"Button4", "lbValorGraficoConf"}},
         }},
        {"TabSheet3",
         "Sokav. Onda Sedimento",
         {
             {"Erosión por onda de sedimento",
              {"MsgsEOS", "euDHM_s_Y", "euDHM_s_I", "euDHM_s_V", "euDHM_s_J"}},
             {"Graficos ", {"Button3", "lbValorGraficoSed"}},
         }},
        {"TabSheet4",
         "Sokav. Lateral",
         {
             {"Erosión Lateral",
              {"mSGSel", "euDB_B", "euDB_H", "euDB_N", "euDB_K", "euDB_S", "euDB_R"}},
             {"Graficos ", {"Button2", "lbValorGraficoLat"}},
         }},
        {"Erosion3",
         "Sokav. Local",
         {
             {"Erosión local", {"euDHM_c_A", "euDHM_c_L", "euDHM_c_D", "euDHM_c_B", "euDHM_c_C"}},
             {"Graficos ", {"Button1", "lbValorGraficoLoc"}},
         }},
        {"TabSheet5", "Reporte", {}},
    };
    return p;
}

} // namespace sokav
