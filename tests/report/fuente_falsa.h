#pragma once
// A stand-in for the main window: named texts, boxes and lists, and an engine state,
// set by each test. `Estudio()` gives a plausible bridge study on a curved sand channel
// with a cohesive flood plain.

#include "report/fuente_reporte.h"

#include <map>
#include <set>
#include <string>

namespace sokav::prueba {

class FuenteFalsa : public FuenteReporte {
  public:
    std::map<std::string, std::string, std::less<>> Textos;
    std::map<std::string, bool, std::less<>> Marcas;
    std::map<std::string, int, std::less<>> Selecciones;
    std::set<std::string, std::less<>> SinValores; // edits in their null state
    EstadoMotor Estado;
    // When set, an edit without a text reads as "<name>", so tests see which edit a
    // replacement came from.
    bool NombrarFaltantes = false;

    std::string TextoConUnidad(std::string_view control) const override {
        auto it = Textos.find(control);
        if (it != Textos.end())
            return it->second;
        return NombrarFaltantes ? "<" + std::string(control) + ">" : std::string("?");
    }
    bool SinValor(std::string_view control) const override {
        return SinValores.find(control) != SinValores.end();
    }
    bool Marcado(std::string_view control) const override {
        auto it = Marcas.find(control);
        return it != Marcas.end() && it->second;
    }
    int Seleccionado(std::string_view control) const override {
        auto it = Selecciones.find(control);
        return it == Selecciones.end() ? -1 : it->second;
    }
    const EstadoMotor& Motor() const override { return Estado; }

    static FuenteFalsa Estudio();
};

inline FuenteFalsa FuenteFalsa::Estudio() {
    FuenteFalsa f;
    f.Textos = {
        {"euBm", "120 m"},
        {"euBp", "1.5 km"},
        {"eudz0", "4.2 m"},
        {"euI0", "35 cm/km"},
        {"euRc", "850 m"},
        {"euAd", "2340 km²"},
        {"euThetar", "45 °"},
        {"euAng", "60 °"},
        {"eunm", "0.032 m^(-1/3) . s"},
        {"eunp", "0.05 m^-1/3 . s"},
        {"euQll", "1287.45 m³/s"},
        {"euVll", "2.55 m/s"},
        {"euTa", "18 °C"},
        {"euRho", "998.595 kg/m³"},
        {"euNu", "1.0562E-6 m²/s"},
        {"euRhoSm", "2650 kg/m³"},
        {"eud50m", "0.8 mm"},
        {"eud90m", "6.5 mm"},
        {"euRhoSp", "2600 kg/m³"},
        {"eud50p", "0.25 mm"},
        {"eud90p", "2 mm"},
        {"euGama", "18.5 kN/m³"},
        {"euCe", "0.18 hPa"},
        {"euPhi", "30 °"},
        {"euSedResultado1", "0.0288 m/s"},
        {"euSedResultado2", "0.61 m/s"},
        {"euSedResultado3", "212.7 kg/s"},
        {"euSedResultado4", "1.1 m/s"},
        {"euSedResultado5", "0.013 m/s"},
        {"euQd", "2500 m³/s"},
        {"euForzResultado1", "5.93 m"},
        {"euForzResultado2", "1.73 m"},
        {"euForzResultado3", "2.87 m/s"},
        {"euForzResultado4", "0.62 m/s"},
        {"euForzResultado5", "0.64 m/s"},
        {"euForzResultado6", "845.21 kg/s"},
        {"euForzResultado7", "1.2 m/s"},
        {"euForzResultado8", "0.31 m/s"},
        {"euForzResultado9", "3.9 kg/s"},
        {"euForzResultado10", "1.3 m/s"},
        {"euBe", "95 m"},
        {"euBs", "12.5 m"},
        {"euBi", "1.8 m"},
        {"eurm", "0.791 -"},
        {"euPcm", "0.35 m"},
        {"euPcp", "0.2 m"},
        {"euDHM_g_L", "2.41 m"},
        {"euDHM_g_B", "2.07 m"},
        {"euDHM_g_Cm", "1.66 m"},
        {"euDHM_g_Cp", "0.38 m"},
        {"euDHM_g_Tm", "0.9 m"},
        {"euDHM_g_Tp", "0.21 m"},
        {"euDHM_c_H", "1.14 m"},
        {"euDHM_c_T", "0.47 m"},
        {"euDHM_t_L", "3.02 m"},
        {"euDHM_t_R_T", "2.76 m"},
        {"euDHM_t_M", "3.35 m"},
        {"euDHM_f_A", "4.12 m"},
        {"euDHM_s_Y", "0.98 m"},
        {"euDHM_s_I", "1.37 m"},
        {"euDHM_s_V", "0.56 m"},
        {"euDHM_s_J", "0.61 m"},
        {"euDB_B", "3.1 m/año"},
        {"euDB_H", "2.4 m/año"},
        {"euDB_N", "4.6 m/año"},
        {"euDB_K", "3.8 m/año"},
        {"euDB_R", "1.9 m/año"},
        {"euDB_S", "7.25 m"},
        {"euDHM_c_A", "3.45 m"},
        {"euDHM_c_L", "2.98 m"},
        {"euDHM_c_D", "3.12 m"},
        {"euDHM_c_B", "2.7 m"},
        {"euDHM_c_C", "2.31 m"},
    };
    f.Marcas = {{"rbRadio", true},
                {"cBSp", true},
                {"cContrae", true},
                {"cPilas", true},
                {"cConfluencia", true}};
    f.Selecciones = {{"cbRg", 0}, {"cbCm", 1}, {"cbCp", 1}};
    EstadoMotor& m = f.Estado;
    m.Curvo = true;
    m.Rc = 850;
    m.CohesivoP = true;
    m.LechoVivoM = true;
    m.SoloFondo = true;
    m.AcorazaM = true;
    // what the Sedimento, Forzante and scour tabs showed
    m.TransporteLlMostrado = m.SoloFondoLl = true;
    m.AcorazaLlMostrado = m.AcorazaLl = true;
    m.TransporteCauceMostrado = m.SoloFondoCauce = true;
    m.AcorazaCauceMostrado = m.AcorazaCauce = true;
    m.AcorazaGeneralizadaM = true;
    m.ErosionaP = true;
    m.Vp = 0.62;
    m.Vcompp = 1.3;
    m.ConContraccion = true;
    m.ConPilas = true;
    m.ConConfluencia = true;
    m.rm = 0.791;
    m.HayDunas = true;
    m.AvanceMeandro = true;
    m.RichardsonCalculado = true;
    return f;
}

} // namespace sokav::prueba
