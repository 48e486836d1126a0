// The main window's controls one by one: label, unit list, unit shown after start-up,
// decimals, display options, read-only and start visibility of every quantity field,
// and the caption, items and start state of every other control.

#include "app/catalogo.h"
#include "app/main_form.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace sokav::prueba {
namespace {

using Lista = std::vector<std::string>;

const Lista U1 = {"m|1|0", "km|0.001|0"};
const Lista U2 = {"m|1|0", "cm|100|0"};
const Lista U3 = {"m/m|1|0", "cm/km|100000|0"};
const Lista U4 = {"km²|1|0", "ha|100|0", "m²|1000000|0"};
const Lista U5 = {"°|1|0", "rad|0.017453292519943295769236907684886|0"};
const Lista U6 = {"rad|1|0", "°|57.295779513082320876116851821966|0"};
const Lista U7 = {"m^(-1/3) . s|1|0"};
const Lista U8 = {"m^-1/3 . s|1|0"};
const Lista U9 = {"m³/s|1|0", "l/s|1000|0"};
const Lista U10 = {"m/s|1|0", "cm/s|100|0"};
const Lista U11 = {"°C|1|0", "°F|1.8|32", "°K|1|273.15"};
const Lista U12 = {"kg/m³|1|0", "ton/m³|0.001|0", "g/cm³|0.001|0"};
const Lista U13 = {"m²/s|1|0", "cm²/s|10000|0"};
const Lista U14 = {"m|1|0", "cm|100|0", "mm|1000|0", "µm|1000000|0"};
// A tonne-force is a thousand kilogram-force.
const Lista U15 = {"kN/m³|1|0", "N/m³|1000|0", "kgf/m³|101.936|0", "tonf/m³|0.101936|0"};
// The cohesion is held in kPa, the unit the bank-stability formula works in.
const Lista U16 = {"kPa|1|0", "Pa|1000|0", "hPa|10|0", "kgf/m²|101.93679918450560652395514780836|0",
                   "tonf/m²|0.10193679918450560652395514780836|0"};
const Lista U17 = {"kg/s|1|0", "g/s|1000|0", "ton/s|0.001|0"};
const Lista U18 = {"kg/s|1|0", "g/s|1000|0", "t/s|0.001|0"};
const Lista U19 = {"-|1|0"};
const Lista U20 = {"m|1|0"};
const Lista U21 = {"m/año|1|0", "cm/año|100|0"};

enum : unsigned { FA = 1, BWN = 2, RO = 4, OC = 8, RD = 16 };

struct Campo {
    const char* nombre;
    const char* caption; // nullptr: given by the handler that shows the result
    const Lista& unidades;
    const char* unidadInicial;
    int decimales;
    unsigned opciones;
};

// Window order, tab by tab.
const Campo Campos[] = {
    {"euBm", "Ancho superficial del cauce principal", U1, "m", 3, FA | BWN},
    {"euBp", "Ancho superficial de la planicie de inundacion", U1, "km", 3, FA | BWN},
    {"eudz0", "Diferencia de nivel entre cauce principal y planicie", U2, "m", 3, FA | BWN},
    {"euI0", "Pendiente del fondo", U3, "cm/km", 3, FA | BWN},
    {"euRc", "Radio de curvatura", U1, "m", 3, FA | BWN | OC},
    {"euAd", "Área de drenaje", U4, "km²", 3, FA | BWN | OC},
    {"euThetar", "Ángulo entre ramas", U5, "°", 3, FA | BWN | OC},
    {"euAng", "Ángulo del talud", U6, "°", 3, FA | BWN},
    {"eunm", "Coeficiente de Manning", U7, "m^(-1/3) . s", 3, 0},
    {"eunp", "Coeficiente de Manning", U8, "m^-1/3 . s", 3, 0},
    {"euQll", "Caudal a cauce lleno", U9, "m³/s", 3, RO},
    {"euVll", "Velocidad a cauce lleno", U10, "m/s", 3, RO},
    {"euTa", "Temperatura ambiente", U11, "°C", 3, 0},
    {"euRho", "Densidad", U12, "kg/m³", 3, FA | RO},
    {"euNu", "Viscosidad cinemática", U13, "m²/s", 3, FA | RO},
    {"euRhoSm", "Densidad", U12, "kg/m³", 3, 0},
    {"eud50m", "Diámetro medio", U14, "mm", 6, OC | RD},
    {"eud90m", "Diámetro 90%", U14, "mm", 6, OC | RD},
    {"euRhoSp", "Densidad", U12, "kg/m³", 3, 0},
    {"eud50p", "Diámetro medio", U14, "mm", 6, RD},
    {"eud90p", "Diámetro 90%", U14, "mm", 6, RD},
    {"euGama", "Peso Unitario", U15, "kN/m³", 3, 0},
    {"euCe", "Cohesión Efectiva", U16, "kPa", 3, 0},
    {"euPhi", "Ángulo de fricción efectivo", U6, "°", 3, 0},
    {"euSedResultado1", nullptr, U10, "m/s", 3, RO | OC},
    {"euSedResultado2", nullptr, U10, "m/s", 3, RO | OC},
    {"euSedResultado3", nullptr, U17, "kg/s", 3, RO | OC},
    {"euSedResultado4", nullptr, U10, "m/s", 3, RO | OC},
    {"euSedResultado5", nullptr, U10, "m/s", 3, RO | OC},
    {"euQd", "Caudal de diseño", U9, "m³/s", 3, 0},
    {"euForzResultado1", nullptr, U2, "m", 2, RO | OC},
    {"euForzResultado2", nullptr, U2, "m", 2, RO | OC},
    {"euForzResultado3", nullptr, U10, "m/s", 2, RO | OC},
    {"euForzResultado4", nullptr, U10, "m/s", 2, RO | OC},
    {"euForzResultado5", nullptr, U10, "m/s", 2, RO},
    {"euForzResultado6", nullptr, U18, "kg/s", 2, RO},
    {"euForzResultado7", nullptr, U10, "m/s", 2, RO},
    {"euForzResultado8", nullptr, U10, "m/s", 2, RO},
    {"euForzResultado9", nullptr, U18, "kg/s", 2, RO},
    {"euForzResultado10", nullptr, U10, "m/s", 2, RO},
    {"euBe", "Ancho de apertura", U1, "m", 3, 0},
    {"euBs", "Ancho del estribo ó\r\nextensión del espigón", U1, "m", 3, 0},
    {"euBi", "Ancho de la pila", U2, "m", 3, 0},
    {"eurm", "Relación de contracción\n\rpara el cauce", U19, "-", 3, RO},
    {"euPcm", "Fracción por sobre umbral para cauce", U20, "m", 3, FA},
    {"euPcp", "Fracción por sobre umbral para planicie", U20, "m", 3, FA},
    {"euDHM_g_L", "Profundidad de erosión generalizada del cauce (Lacey)", U2, "m", 2, RO},
    {"euDHM_g_B", "Profundidad de erosión generalizada del cauce (Blench)", U2, "m", 2, RO},
    {"euDHM_g_Cm", "Profundidad de erosión generalizada del cauce (Crítico)", U2, "m", 2, RO},
    {"euDHM_g_Cp", "Profundidad de erosión generalizada de la planicie (Crítico)", U2, "m", 2, RO},
    {"euDHM_g_Tm", "Profundidad de erosión generalizada del cauce (Competente)", U2, "m", 2, RO},
    {"euDHM_g_Tp", "Profundidad de erosión generalizada de la planicie (Competente)", U2, "m", 2,
     RO},
    {"euDHM_c_H", "Profundidad de erosión por contracción del cauce (HEC-18)", U2, "m", 2, RO},
    {"euDHM_c_T", "Profundidad de erosión por contracción del cauce (Competente)", U2, "m", 2, RO},
    {"euDHM_t_L", nullptr, U2, "m", 2, RO},
    {"euDHM_t_R_T", nullptr, U2, "m", 2, RO},
    {"euDHM_t_M", nullptr, U2, "m", 2, RO},
    {"euDHM_t_S", nullptr, U2, "m", 2, RO},
    {"euDHM_f_A", "Profundidad de erosión por confluencia", U2, "m", 2, RO},
    {"euDHM_s_Y", nullptr, U2, "m", 2, RO},
    {"euDHM_s_I", nullptr, U2, "m", 2, RO},
    {"euDHM_s_V", nullptr, U2, "m", 2, RO},
    {"euDHM_s_J", nullptr, U2, "m", 2, RO},
    {"euDB_B", nullptr, U21, "m/año", 2, RO},
    {"euDB_H", nullptr, U21, "m/año", 2, RO},
    {"euDB_N", nullptr, U21, "m/año", 2, RO},
    {"euDB_K", nullptr, U21, "m/año", 2, RO},
    {"euDB_S", nullptr, U2, "m", 2, RO},
    {"euDB_R", nullptr, U21, "m/año", 2, RO},
    {"euDHM_c_A", "Profundidad de erosión local por contracción (Ahmad)", U2, "m", 2, RO},
    {"euDHM_c_L", "Profundidad de erosión local por contracción (Liu)", U2, "m", 2, RO},
    {"euDHM_c_D", "Profundidad de erosión local por contracción (Dietz)", U2, "m", 2, RO},
    {"euDHM_c_B", "Profundidad de erosión local por pilas (Breusers)", U2, "m", 2, RO},
    {"euDHM_c_C", "Profundidad de erosión local por pilas (CSU)", U2, "m", 2, RO},
};

// The window as its constructor leaves it, before the start-up values.
class CatalogoRevisado : public ::testing::Test {
  protected:
    PersonaGuionada persona;
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria reporte;
    TMainForm f{persona, grafico, reporte, "/opt/sokav/"};
};

TEST_F(CatalogoRevisado, TheQuantityFieldsAreTheWindowsInItsOrder) {
    std::vector<std::string> esperados;
    for (const Campo& c : Campos)
        esperados.push_back(c.nombre);
    EXPECT_EQ(f.NombresCantidades(), esperados);
}

TEST_F(CatalogoRevisado, EveryQuantityFieldAsDesigned) {
    for (const Campo& c : Campos) {
        SCOPED_TRACE(c.nombre);
        TUnidades& eu = f.Cantidad(c.nombre);
        if (c.caption) {
            EXPECT_EQ(eu.Caption(), c.caption);
        }
        EXPECT_EQ(eu.Units(), c.unidades);
        EXPECT_EQ(eu.BaseUnit(), 0);
        EXPECT_EQ(eu.DecimalPlaces(), c.decimales);
        EXPECT_EQ(eu.FullAccuracy(), (c.opciones & FA) != 0);
        EXPECT_EQ(eu.BlankWhenNull(), (c.opciones & BWN) != 0);
        EXPECT_EQ(eu.ReadOnly(), (c.opciones & RO) != 0);
        EXPECT_EQ(eu.TabStop(), (c.opciones & RO) == 0);
        EXPECT_EQ(eu.Visible(), (c.opciones & OC) == 0);
        EXPECT_TRUE(eu.AutoRecalculate());
        EXPECT_TRUE(eu.SciRange());
        EXPECT_TRUE(eu.TrimTrailingZeroes());
        EXPECT_EQ(eu.UseRange(), (c.opciones & RD) != 0);
        if (c.opciones & RD) {
            EXPECT_EQ(eu.BaseMin(), 6e-05L);
            EXPECT_EQ(eu.BaseMax(), 10000000.0L);
            EXPECT_EQ(eu.SciMin(), 6e-05L);
            EXPECT_EQ(eu.SciMax(), 10000000.0L);
        } else {
            EXPECT_EQ(eu.SciMin(), 0.0001L);
            EXPECT_EQ(eu.SciMax(), 10000.0L);
        }
    }
}

TEST_F(CatalogoRevisado, AfterStartUpEachFieldShowsItsStartUnit) {
    f.FormCreate();
    for (const Campo& c : Campos)
        EXPECT_EQ(f.Cantidad(c.nombre).NombreUnidadElegida(), c.unidadInicial) << c.nombre;
}

TEST_F(CatalogoRevisado, CheckBoxesRadioButtonsLabelsAndButtons) {
    const struct {
        const char* nombre;
        const char* caption;
        bool marcada;
        bool oculta;
    } casillas[] = {
        {"cConfluencia", "", false, false},
        {"cEditRhoNu", "Editar", false, false},
        {"cBSm", "Cohesivo", false, false},
        {"cBSp", "Cohesivo", true, false},
        {"cContrae", "Contrae", false, false},
        {"cPilas", "Pilas de puente", false, false},
        {"cbAcumular",
         "Acumular los efectos de las erosiones Generalizada, Por Confluencia y Lateral", false,
         false},
    };
    for (const auto& c : casillas) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(f.Casilla(c.nombre).Caption(), c.caption);
        EXPECT_EQ(f.Casilla(c.nombre).Checked(), c.marcada);
        EXPECT_EQ(f.Casilla(c.nombre).Visible(), !c.oculta);
    }
    const struct {
        const char* nombre;
        const char* caption;
        bool marcada;
    } opciones[] = {
        {"rbSin", "Sin", true}, {"rbRadio", "Radio", false}, {"rbGrado", "Grado", false}};
    for (const auto& o : opciones) {
        SCOPED_TRACE(o.nombre);
        EXPECT_EQ(f.Opcion(o.nombre).Caption(), o.caption);
        EXPECT_EQ(f.Opcion(o.nombre).Checked(), o.marcada);
        EXPECT_TRUE(f.Opcion(o.nombre).Visible());
    }
    const struct {
        const char* nombre;
        const char* caption;
        bool oculta;
    } etiquetas[] = {{"lblRg", "Grado de Curvatura", true},
                     {"lblCm", "Compactación", false},
                     {"lblCp", "Compactación", true},
                     {"Label2", "Lateral", false},
                     {"lblGen", "Generalizada", false}};
    for (const auto& e : etiquetas) {
        SCOPED_TRACE(e.nombre);
        EXPECT_EQ(f.Etiqueta(e.nombre).Caption(), e.caption);
        EXPECT_EQ(f.Etiqueta(e.nombre).Visible(), !e.oculta);
    }
    for (const char* b :
         {"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7"})
        EXPECT_EQ(f.Boton(b).Caption(), "Sección Transversal") << b;
    EXPECT_EQ(f.Boton("Button8").Caption(), "Imprimir");
    EXPECT_EQ(f.Panel1().Caption(), "OK");
}

TEST_F(CatalogoRevisado, SelectionListsMemosAndGraphLists) {
    const struct {
        const char* nombre;
        Lista items;
        int indice;
        bool oculta;
    } listas[] = {
        {"cbRg", {"Moderada", "Severa", "Codo"}, 0, true},
        {"cbCm", {"Blanda", "Firme", "Dura"}, 1, false},
        {"cbCp", {"Blanda", "Firme", "Dura"}, 1, true},
        {"cbGen", {}, -1, false},
        {"cbLat", {}, -1, false},
    };
    for (const auto& l : listas) {
        SCOPED_TRACE(l.nombre);
        EXPECT_EQ(f.Lista(l.nombre).Items(), l.items);
        EXPECT_EQ(f.Lista(l.nombre).ItemIndex(), l.indice);
        EXPECT_EQ(f.Lista(l.nombre).Visible(), !l.oculta);
    }
    for (const char* m : {"MsgsS", "MsgsF", "MsgsEG", "MsgsEOS", "mSGSel"}) {
        EXPECT_TRUE(f.Memo(m).Lines().empty()) << m;
        EXPECT_TRUE(f.Memo(m).Visible()) << m;
    }
    for (const char* l :
         {"lbValorGraficoG", "lbValorGraficoC", "lbValorGraficoT", "lbValorGraficoConf",
          "lbValorGraficoSed", "lbValorGraficoLat", "lbValorGraficoLoc"})
        EXPECT_EQ(f.ListaValores(l).Count(), 0) << l;
}

TEST_F(CatalogoRevisado, FourteenTabsInOrder) {
    const std::pair<const char*, const char*> pestanas[] = {
        {"Geometria", "Geometría"},
        {"Disipacion", "Disipación"},
        {"tFluido", "Fluido"},
        {"Sedimento", "Sedimento"},
        {"Forzante", "Forzante"},
        {"Condicionante", "Condicionante"},
        {"Erosion", "Sokav. Generalizada"},
        {"TabSheet1", "Sokav. Contracción"},
        {"Erosion2", "Sokav. Talweg / Curvatura"},
        {"TabSheet2", "Sokav. Confluencia"},
        {"TabSheet3", "Sokav. Onda Sedimento"},
        {"TabSheet4", "Sokav. Lateral"},
        {"Erosion3", "Sokav. Local"},
        {"TabSheet5", "Reporte"},
    };
    ASSERT_EQ(f.Pestanas().size(), std::size(pestanas));
    for (std::size_t i = 0; i < std::size(pestanas); ++i) {
        EXPECT_EQ(f.Pestanas()[i]->Nombre(), pestanas[i].first);
        EXPECT_EQ(f.Pestanas()[i]->Caption(), pestanas[i].second);
    }
}

// What a change of each input field runs: the Geometría fields only mark the study
// (their values wait for the next recalculation), the others recompute their tab at
// once, and density and viscosity wait like the Geometría fields but mark nothing.
TEST(CableadoRevisado, EachInputFieldRunsItsTabsHandler) {
    enum class Efecto { SoloMarca, Recalcula };
    const struct {
        const char* campo;
        const char* texto;
        double EstadoMotor::*dato;
        double nuevo; // base units
        Efecto efecto;
    } casos[] = {
        {"euBm", "2500", &EstadoMotor::Bm, 2500, Efecto::SoloMarca},
        {"euBp", "12", &EstadoMotor::Bp, 12000, Efecto::SoloMarca},
        {"eudz0", "8", &EstadoMotor::dz0, 8, Efecto::SoloMarca},
        {"euI0", "4", &EstadoMotor::I0, 0.00004, Efecto::SoloMarca},
        {"euRc", "4000", &EstadoMotor::Rc, 4000, Efecto::SoloMarca},
        {"euAd", "900000", &EstadoMotor::Ad, 900000, Efecto::SoloMarca},
        {"euThetar", "45", &EstadoMotor::Thetar, 45, Efecto::SoloMarca},
        {"euAng", "60", &EstadoMotor::Ang, 1.0471975511965976, Efecto::SoloMarca},
        {"eunm", "0.03", &EstadoMotor::nm, 0.03, Efecto::Recalcula},
        {"eunp", "0.05", &EstadoMotor::np, 0.05, Efecto::Recalcula},
        {"euTa", "25", &EstadoMotor::Ta, 25, Efecto::Recalcula},
        {"euRhoSm", "2600", &EstadoMotor::RhoSm, 2600, Efecto::Recalcula},
        {"euRhoSp", "2600", &EstadoMotor::RhoSp, 2600, Efecto::Recalcula},
        {"eud50m", "0.3", &EstadoMotor::d50m, 0.0003, Efecto::Recalcula},
        {"eud90m", "3", &EstadoMotor::d90m, 0.003, Efecto::Recalcula},
        {"eud50p", "0.3", &EstadoMotor::d50p, 0.0003, Efecto::Recalcula},
        {"eud90p", "3", &EstadoMotor::d90p, 0.003, Efecto::Recalcula},
        {"euGama", "19", &EstadoMotor::Gama, 19, Efecto::Recalcula},
        {"euCe", "20", &EstadoMotor::Ce, 20, Efecto::Recalcula},
        {"euPhi", "35", &EstadoMotor::Phi, 0.6108652381980153, Efecto::Recalcula},
        {"euQd", "50000", &EstadoMotor::Qd, 50000, Efecto::Recalcula},
        {"euBe", "900", &EstadoMotor::Be, 900, Efecto::Recalcula},
        {"euBi", "2", &EstadoMotor::Bi, 2, Efecto::Recalcula},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.campo);
        PersonaGuionada persona;
        VentanaGraficoMemoria grafico;
        VistaReporteMemoria reporte;
        TMainForm f{persona, grafico, reporte};
        f.FormCreate();
        const double antes = f.Motor.*c.dato;
        ASSERT_NE(antes, c.nuevo);
        f.Escribir(c.campo, c.texto);
        EXPECT_TRUE(f.Modificado);
        if (c.efecto == Efecto::SoloMarca) {
            EXPECT_EQ(f.Motor.*c.dato, antes);
        } else {
            EXPECT_NEAR(f.Motor.*c.dato, c.nuevo, 1e-12 * c.nuevo);
        }
        EXPECT_EQ(f.Panel1().Caption(), "OK");
        EXPECT_TRUE(persona.Mensajes.empty());
    }
}

TEST(CableadoRevisado, AbutmentWidthAndArmourFractionsRunTheirHandlers) {
    PersonaGuionada persona;
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria reporte;
    TMainForm f{persona, grafico, reporte};
    f.FormCreate();
    // The abutment width takes part in no computation; its change runs the Condicionante
    // handler all the same, whose last step puts the field away.
    ASSERT_TRUE(f.Cantidad("euBs").Visible());
    f.Escribir("euBs", "12");
    EXPECT_TRUE(f.Modificado);
    EXPECT_FALSE(f.Cantidad("euBs").Visible());

    // Either armour fraction runs a scour evaluation, which writes its findings.
    for (const char* campo : {"euPcm", "euPcp"}) {
        SCOPED_TRACE(campo);
        f.Memo("MsgsEG").Clear();
        f.Memo("mSGSel").Clear();
        f.Modificado = false;
        f.Escribir(campo, "0.5");
        EXPECT_TRUE(f.Modificado);
        EXPECT_EQ(f.Memo("MsgsEG").Lines(),
                  (std::vector<std::string>{"No hay acorazamiento en el cauce"}));
        EXPECT_EQ(f.Memo("mSGSel").Lines(),
                  (std::vector<std::string>{"Hay erosión lateral en cauce recto"}));
    }
}

TEST(GruposRevisados, EachTabsBoxesTopToBottom) {
    const std::map<std::string, std::vector<std::string>> grupos = {
        {"Geometria", {"Dimensiones", "Curvatura", "Confluencia", "Margen"}},
        {"Disipacion", {"Cauce ", "Planicie ", "Resultados "}},
        {"tFluido", {"Ambiente"}},
        {"Sedimento", {"Cauce", "Planicie", "Margen", "Resultados"}},
        {"Forzante", {"Flujo", "Resultados "}},
        {"Condicionante", {"Estructura", "Resultados "}},
        {"Erosion",
         {"Acumulación de Efectos ", "Sedimento", "Erosión generalizada de largo plazo",
          "Graficos "}},
        {"TabSheet1", {"Erosión localizada por contracción", "Graficos "}},
        {"Erosion2", {"Erosión por talweg o por curvatura", "Graficos "}},
        {"TabSheet2", {"Erosión por confluencia", "Graficos "}},
        {"TabSheet3", {"Erosión por onda de sedimento", "Graficos "}},
        {"TabSheet4", {"Erosión Lateral", "Graficos "}},
        {"Erosion3", {"Erosión local", "Graficos "}},
        {"TabSheet5", {}},
    };
    ASSERT_EQ(CatalogoPestanas().size(), grupos.size());
    for (const DefPestana& p : CatalogoPestanas()) {
        std::vector<std::string> captions;
        for (const DefGrupo& g : p.grupos)
            captions.push_back(g.caption);
        EXPECT_EQ(captions, grupos.at(p.nombre)) << p.nombre;
    }
}

TEST(GruposRevisados, EveryControlStandsInOneBoxOfItsTab) {
    std::multiset<std::string> enGrupos;
    std::map<std::string, std::string> grupoDe;
    for (const DefPestana& p : CatalogoPestanas())
        for (const DefGrupo& g : p.grupos)
            for (const char* c : g.controles) {
                enGrupos.insert(c);
                grupoDe[c] = std::string(p.nombre) + "/" + g.caption;
            }
    std::multiset<std::string> controles;
    for (const DefCantidad& d : CatalogoCantidades())
        controles.insert(d.nombre);
    for (const DefControl& d : CatalogoControles())
        if (std::string(d.nombre) != "Button8")
            controles.insert(d.nombre);
    EXPECT_EQ(enGrupos, controles);

    // A few places a person would look for them.
    const std::pair<const char*, const char*> lugares[] = {
        {"cConfluencia", "Geometria/Confluencia"},
        {"lblRg", "Geometria/Curvatura"},
        {"eunm", "Disipacion/Cauce "},
        {"cEditRhoNu", "tFluido/Ambiente"},
        {"lblCp", "Sedimento/Planicie"},
        {"euCe", "Sedimento/Margen"},
        {"MsgsS", "Sedimento/Resultados"},
        {"MsgsF", "Forzante/Resultados "},
        {"eurm", "Condicionante/Resultados "},
        {"cbAcumular", "Erosion/Acumulación de Efectos "},
        {"euPcp", "Erosion/Sedimento"},
        {"MsgsEG", "Erosion/Erosión generalizada de largo plazo"},
        {"lbValorGraficoC", "TabSheet1/Graficos "},
        {"euDHM_t_S", "Erosion2/Erosión por talweg o por curvatura"},
        {"mSGSel", "TabSheet4/Erosión Lateral"},
        {"Button1", "Erosion3/Graficos "},
    };
    for (const auto& [control, lugar] : lugares)
        EXPECT_EQ(grupoDe[control], lugar) << control;
}

// Every input that a project file keeps is a change of the study when the person
// changes it, so leaving afterwards asks first. The accumulation selectors are not
// kept and mark nothing; density and viscosity mark only while they can be typed in,
// never when the Fluido tab writes its own figures into them.
TEST(CableadoRevisado, EverySavedInputMarksTheStudy) {
    const struct {
        const char* que;
        std::function<void(TMainForm&)> gesto;
        bool marca;
    } casos[] = {
        {"cbRg", [](TMainForm& f) { f.ElegirItem("cbRg", 2); }, true},
        {"cbCm", [](TMainForm& f) { f.ElegirItem("cbCm", 0); }, true},
        {"cbCp", [](TMainForm& f) { f.ElegirItem("cbCp", 2); }, true},
        {"euRho editable",
         [](TMainForm& f) {
             f.Pulsar("cEditRhoNu");
             f.Modificado = false;
             f.Escribir("euRho", "1000");
         },
         true},
        {"euNu editable",
         [](TMainForm& f) {
             f.Pulsar("cEditRhoNu");
             f.Modificado = false;
             f.ElegirUnidad("euNu", "cm²/s");
         },
         true},
        {"Fluido recomputed",
         [](TMainForm& f) {
             f.MostrarPestana("tFluido");
             f.Pulsar("cEditRhoNu");
             f.Pulsar("cEditRhoNu");
             f.Modificado = false;
             f.MostrarPestana("Sedimento");
             f.MostrarPestana("tFluido");
         },
         false},
        {"euRho unit while computed", [](TMainForm& f) { f.ElegirUnidad("euRho", "g/cm³"); },
         false},
        {"cbGen", [](TMainForm& f) { f.ElegirItem("cbGen", 0); }, false},
        {"cbLat", [](TMainForm& f) { f.ElegirItem("cbLat", 0); }, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        PersonaGuionada persona;
        VentanaGraficoMemoria grafico;
        VistaReporteMemoria reporte;
        TMainForm f{persona, grafico, reporte};
        f.FormCreate();
        f.MostrarPestana("Erosion"); // fills the accumulation selectors
        f.Modificado = false;
        c.gesto(f);
        EXPECT_EQ(f.Modificado, c.marca);
        EXPECT_EQ(f.PedirCierre(), !c.marca);
        EXPECT_EQ(persona.Preguntas.size(), c.marca ? 1u : 0u);
    }
}

TEST(CableadoRevisado, CompactionsAreReadWhenTheirTabsRecompute) {
    PersonaGuionada persona;
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria reporte;
    TMainForm f{persona, grafico, reporte};
    f.FormCreate();
    f.ElegirItem("cbCp", 2);
    EXPECT_EQ(f.Motor.CompactP, 1) << "nothing recomputed yet";
    f.ElegirItem("cbCm", 0);
    EXPECT_EQ(f.Motor.CompactM, 0) << "the Sedimento tab recomputes at once";
    EXPECT_EQ(f.Motor.CompactP, 2);
    f.Pulsar("rbGrado");
    f.ElegirItem("cbRg", 2);
    EXPECT_NE(f.Motor.GradoCurva, 2);
    f.MostrarPestana("Disipacion");
    EXPECT_EQ(f.Motor.GradoCurva, 2);
}

} // namespace
} // namespace sokav::prueba
