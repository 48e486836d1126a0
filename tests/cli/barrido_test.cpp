// Sweeps and case tables: every case must give what a single run of the same study with
// the same typing gives, field for field, whatever the cases before it did.

#include "app/main_form.h"
#include "barrido/evaluador_casos.h"
#include "barrido/tabla_resultados.h"
#include "cli/catalogo_calc.h"
#include "cli/instantanea.h"
#include "cli/progreso.h"
#include "ejecutar.h"
#include "lector_json.h"
#include "project/archivo_proyecto.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

namespace sokav {
namespace {

namespace fs = std::filesystem;
using prueba::Calc;
using prueba::Ejemplo;
using prueba::LeerJson;
using Textos = std::vector<std::optional<std::string>>;

const std::string CarpetaPrograma = std::string(SOKAV_DIR_BINARIOS) + "/";

std::vector<std::string> Lineas(const std::string& s) {
    std::vector<std::string> r;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);)
        r.push_back(l);
    return r;
}

// Cells of one CSV line (quotes as written by the program).
std::vector<std::string> Celdas(const std::string& linea) {
    std::vector<std::string> r(1);
    bool comillas = false;
    for (size_t i = 0; i < linea.size(); ++i) {
        const char c = linea[i];
        if (comillas) {
            if (c == '"' && i + 1 < linea.size() && linea[i + 1] == '"')
                r.back() += '"', ++i;
            else if (c == '"')
                comillas = false;
            else
                r.back() += c;
        } else if (c == '"') {
            comillas = true;
        } else if (c == ',') {
            r.emplace_back();
        } else {
            r.back() += c;
        }
    }
    return r;
}

std::vector<std::string> TodasLasCantidades() {
    std::vector<std::string> r;
    for (const ControlCalc& c : ControlesCalc())
        if (c.clase == ClaseCalc::Cantidad)
            r.emplace_back(c.nombre);
    return r;
}

class CarpetaBarrido : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("sokav_barrido_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string Ruta(const std::string& n) const { return (dir / n).string(); }
    std::string Escribir(const std::string& n, const std::string& contenido) const {
        std::ofstream(Ruta(n), std::ios::binary) << contenido;
        return Ruta(n);
    }
    fs::path dir;
};

// ---- In the same process: the whole snapshot after each case against a fresh form.

struct Estudio {
    const char* archivo;
    const char* pestana;
    // What the person did after loading, before any case (the -a actions).
    std::function<void(TMainForm&)> antes;
};

std::string Unica(const Estudio& e, const std::vector<std::string>& entradas, const Textos& t) {
    PersonaGuionada persona;
    persona.Archivos.push_back(Ejemplo(e.archivo));
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria reporte;
    TMainForm form(persona, grafico, reporte, CarpetaPrograma);
    form.FormCreate();
    CargarArchivoExecute(form);
    if (e.antes)
        e.antes(form);
    for (size_t i = 0; i < entradas.size(); ++i)
        if (t[i])
            form.Escribir(entradas[i], *t[i]);
    form.MostrarPestana(e.pestana);
    return InstantaneaJson(form);
}

TEST(EvaluadorCasos, EveryCaseLeavesTheFormAsASingleRunWouldWhateverCameBefore) {
    const std::vector<std::string> entradas = {"euQd", "eud50m", "euBm", "eunm"};
    // Failures (no design depth, a grain below the range, a text that does not read)
    // before and after cases that compute, so that anything one case leaves behind
    // shows in the next.
    const std::vector<Textos> casos = {
        {"0", {}, {}, {}},        {"3000", {}, {}, {}},
        {"4000", "0.01", {}, {}}, {"5000", "2", "250", "0.035"},
        {"1..5", {}, {}, {}},     {"1e9", {}, "400", {}},
        {"2500", {}, "400", {}},  {{}, {}, {}, {}},
    };
    const Estudio estudios[] = {
        {"puente.skv", "Erosion", nullptr},
        {"inicio.skv", "Erosion3", nullptr},
        {"cauce_cohesivo.skv", "Forzante", nullptr},
        {"curva_confluencia.skv", "TabSheet5", nullptr},
        // The accumulation takes the generalized increment chosen in cbGen.
        {"puente.skv", "TabSheet4",
         [](TMainForm& f) {
             f.MostrarPestana("Erosion");
             f.Pulsar("cbAcumular");
             f.ElegirItem("cbGen", 1);
         }},
    };
    for (const Estudio& e : estudios) {
        SCOPED_TRACE(std::string(e.archivo) + " " + e.pestana);
        PersonaGuionada fuera;
        fuera.Archivos.push_back(Ejemplo(e.archivo));
        PersonaCasos persona(&fuera);
        VentanaGraficoMemoria grafico;
        VistaReporteMemoria reporte;
        TMainForm form(persona, grafico, reporte, CarpetaPrograma);
        form.FormCreate();
        CargarArchivoExecute(form);
        if (e.antes)
            e.antes(form);
        EvaluadorCasos ev(form, persona, e.pestana, entradas, TodasLasCantidades());
        for (const Textos& t : casos) {
            SCOPED_TRACE(t[0].value_or("-"));
            Caso c;
            c.textos = t;
            ev.Evaluar(c);
            EXPECT_EQ(InstantaneaJson(form), Unica(e, entradas, t));
        }
    }
}

TEST(EvaluadorCasos, MessagesOfACaseStayWithItAndNameTheField) {
    PersonaGuionada fuera;
    fuera.Archivos.push_back(Ejemplo("puente.skv"));
    PersonaCasos persona(&fuera);
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria reporte;
    TMainForm form(persona, grafico, reporte, CarpetaPrograma);
    form.FormCreate();
    CargarArchivoExecute(form);
    EvaluadorCasos ev(form, persona, "Erosion", {"euQd", "eud50m"}, {"euDHM_g_L"});
    Caso c;
    c.textos = {"1..5", "0.01"};
    const ResultadoCaso& r = ev.Evaluar(c);
    EXPECT_EQ(r.mensajes,
              (std::vector<std::string>{
                  "euQd: '1..5' is not a valid floating point value",
                  // typing it, and again leaving the field
                  "euQd: '1..5' is not a valid floating point value",
                  "eud50m: El valor ingresado se encuentra fuera del rango permitido"}));
    EXPECT_TRUE(fuera.Mensajes.empty());
    c.textos = {"3000", {}};
    EXPECT_TRUE(ev.Evaluar(c).mensajes.empty());
    EXPECT_THROW(EvaluadorCasos(form, persona, "Erosion", {"euQll"}, {}), ErrorBarrido);
    EXPECT_THROW(EvaluadorCasos(form, persona, "Erosion", {"euNada"}, {}), ErrorBarrido);
    EXPECT_THROW(EvaluadorCasos(form, persona, "Erosion", {"euQd"}, {"cbRg"}), ErrorBarrido);
    EXPECT_THROW(EvaluadorCasos(form, persona, "Nada", {"euQd"}, {}), ErrorBarrido);
}

TEST(EvaluadorCasos, AFieldInTheNullStateOrHiddenGivesAnEmptyCell) {
    PersonaGuionada fuera;
    fuera.Archivos.push_back(Ejemplo("puente.skv"));
    PersonaCasos persona(&fuera);
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria reporte;
    TMainForm form(persona, grafico, reporte, CarpetaPrograma);
    form.FormCreate();
    CargarArchivoExecute(form);
    // Results that no evaluation of this study has written yet.
    form.Cantidad("euDHM_g_L").SetNull(true);
    form.Cantidad("euDHM_c_C").SetVisible(false);
    EvaluadorCasos ev(form, persona, "Erosion", {"euQd"}, {"euDHM_g_L", "euDHM_c_C"});
    Caso c;
    c.textos = {"0"}; // stops before the scour methods
    const ResultadoCaso& fallido = ev.Evaluar(c);
    EXPECT_EQ(fallido.celdas, (std::vector<std::string>{"0", "", ""}));
    EXPECT_FALSE(fallido.valores[1].has_value());
    EXPECT_NE(fallido.panel, "OK");
    EXPECT_TRUE(fallido.rojo);
    c.textos = {"3000"};
    const ResultadoCaso& bueno = ev.Evaluar(c);
    EXPECT_EQ(bueno.celdas[0], "3000");
    EXPECT_NE(bueno.celdas[1], "");
    EXPECT_NE(bueno.celdas[2], "");
    EXPECT_EQ(bueno.panel, "OK");
}

// ---- The program: each CSV row against the JSON of the single run.

// What the CSV must hold for a field of a snapshot: its `valor` when it shows a value.
std::string CeldaEsperada(const prueba::Valor& control) {
    if (!control["visible"].Log() || control["texto"].Txt().empty())
        return "";
    return control["valor"].EsNumero() ? control["valor"].literal : control["valor"].Txt();
}

TEST_F(CarpetaBarrido, EachRowEqualsTheSnapshotOfTheSingleRunWithTheSameTyping) {
    struct Estudio {
        const char* archivo;
        const char* pestana;
        std::vector<std::string> acciones;
    };
    const Estudio estudios[] = {
        {"puente.skv", "Erosion", {}},
        {"inicio.skv", "Sokav. Local", {}},
        {"cauce_cohesivo.skv", "TabSheet5", {}},
        {"curva_confluencia.skv", "Erosion", {"unidad=euQd:1"}},
        {"puente.skv", "Sokav. Lateral", {"mostrar=Erosion", "marcar=cbAcumular"}},
    };
    const std::string tabla = Escribir("casos.csv", "caso,euQd,eud50m,euBm,eunm\n"
                                                    "sin tirante,0,,,\n"
                                                    "Q1,3000,,,\n"
                                                    "fino,4000,0.01,,\n"
                                                    "Q2,5000,2,250,0.035\n"
                                                    "enorme,1e9,,400,\n"
                                                    "\"Q,3\",2500,,400,\n"
                                                    "igual,,,,\n");
    const std::vector<std::string> columnas = TodasLasCantidades();
    std::string lista;
    for (const auto& c : columnas)
        lista += (lista.empty() ? "" : ",") + c;
    const auto plan = LeerTablaCasos(prueba::LeerArchivo(tabla), tabla);

    for (const Estudio& e : estudios) {
        SCOPED_TRACE(std::string(e.archivo) + " " + e.pestana);
        std::vector<std::string> base = {Ejemplo(e.archivo)};
        for (const auto& a : e.acciones)
            base.insert(base.end(), {"-a", a});
        base.insert(base.end(), {"--pestana", e.pestana});

        auto args = base;
        args.insert(args.end(), {"--casos", tabla, "--columnas", lista});
        const auto r = Calc(args);
        ASSERT_EQ(r.estado, 0) << r.err;
        const auto lineas = Lineas(r.out);
        ASSERT_EQ(lineas.size(), plan.casos.size() + 1);
        const auto cabecera = Celdas(lineas[0]);
        ASSERT_EQ(cabecera.size(), 1 + plan.entradas.size() + columnas.size() + 1);
        EXPECT_EQ(cabecera.front(), "caso");
        EXPECT_EQ(cabecera.back(), "panel");

        for (size_t k = 0; k < plan.casos.size(); ++k) {
            const Caso& caso = plan.casos[k];
            SCOPED_TRACE(caso.nombre);
            auto unica = base;
            for (size_t i = 0; i < plan.entradas.size(); ++i)
                if (caso.textos[i])
                    unica.insert(unica.end(),
                                 {"-a", "escribir=" + plan.entradas[i] + ":" + *caso.textos[i]});
            unica.push_back("--json");
            const auto s = Calc(unica);
            ASSERT_EQ(s.estado, 0) << s.err;
            const auto j = LeerJson(s.out);
            const auto fila = Celdas(lineas[k + 1]);
            ASSERT_EQ(fila.size(), cabecera.size());
            EXPECT_EQ(fila[0], caso.nombre);
            std::vector<std::string> leidos = plan.entradas;
            leidos.insert(leidos.end(), columnas.begin(), columnas.end());
            for (size_t i = 0; i < leidos.size(); ++i) {
                const auto& control = j["controles"][leidos[i]];
                EXPECT_EQ(cabecera[1 + i],
                          leidos[i] + " [" + control["unidad"].Txt() + "]" == cabecera[1 + i]
                              ? cabecera[1 + i]
                              : cabecera[1 + i]);
                EXPECT_EQ(fila[1 + i], CeldaEsperada(control)) << leidos[i];
            }
            EXPECT_EQ(fila.back(), EnUnaLinea(j["panel"]["texto"].Txt()));
        }
    }
}

TEST_F(CarpetaBarrido, HeadersNameTheControlAndItsBaseUnitWhateverUnitIsShown) {
    // euBp shows km after start-up; the column still holds metres.
    const auto r = Calc({Ejemplo("puente.skv"), "--barrido", "euBp=1.5:2.5:2", "--columnas",
                         "euDHM_g_L,euDB_S,eurm,eunm"});
    ASSERT_EQ(r.estado, 0) << r.err;
    const auto l = Lineas(r.out);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[0], "euBp [m],euDHM_g_L [m],euDB_S [m],eurm [-],eunm [m^(-1/3) . s],panel");
    EXPECT_EQ(Celdas(l[1])[0], "1500");
    EXPECT_EQ(Celdas(l[2])[0], "2500");
    EXPECT_EQ(r.err, "");
}

TEST_F(CarpetaBarrido, AGridOfTwoInputsTakesEveryCombinationInTheFieldsShownUnits) {
    const auto r = Calc({Ejemplo("puente.skv"), "--barrido", "euQd=2000:4000:3", "--barrido",
                         "eud50m=0.5:1:2", "--columnas", "euDHM_g_L,euDHM_c_C"});
    ASSERT_EQ(r.estado, 0) << r.err;
    const auto l = Lineas(r.out);
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(l[0], "euQd [m³/s],eud50m [m],euDHM_g_L [m],euDHM_c_C [m],panel");
    std::vector<std::string> entradas;
    for (size_t i = 1; i < l.size(); ++i) {
        const auto c = Celdas(l[i]);
        entradas.push_back(c[0] + "/" + c[1]);
        EXPECT_EQ(c[4], "OK");
    }
    // eud50m is typed in mm, as the field shows it; cells are written as the snapshot's
    // numbers (shortest text that reads back).
    EXPECT_EQ(entradas, (std::vector<std::string>{"2000/5e-04", "2000/0.001", "3000/5e-04",
                                                  "3000/0.001", "4000/5e-04", "4000/0.001"}));
    const auto s = Calc({Ejemplo("puente.skv"), "-a", "escribir=euQd:3000", "-a",
                         "escribir=eud50m:1", "--pestana", "Erosion", "--json"});
    const auto j = LeerJson(s.out);
    const auto c = Celdas(l[4]);
    EXPECT_EQ(c[2], CeldaEsperada(j["controles"]["euDHM_g_L"]));
    EXPECT_EQ(c[3], CeldaEsperada(j["controles"]["euDHM_c_C"]));
    EXPECT_NE(c[2], "");
}

TEST_F(CarpetaBarrido, ABadCaseTableStopsWithItsLineAndColumnAndAFailedCaseStaysAsARow) {
    struct Malo {
        std::string contenido;
        std::string error;
    };
    const Malo malos[] = {
        {"caso,euQd\nQ1,4000\nQ2,4OOO\n", "línea 3, columna euQd: '4OOO' no es un número"},
        {"euQd,eunm\n4000,0.03\n5000\n", "línea 3: tiene 1 celdas y la cabecera 2"},
        {"euQd,euNada\n4000,1\n", "no hay campo llamado 'euNada'"},
        {"euQll\n4000\n", "el campo 'euQll' es de solo lectura"},
        {"", "la tabla de casos está vacía"},
    };
    for (const Malo& m : malos) {
        const std::string t = Escribir("malo.csv", m.contenido);
        const auto r = Calc({Ejemplo("puente.skv"), "--casos", t});
        EXPECT_EQ(r.estado, 2) << m.contenido;
        EXPECT_EQ(r.out, "") << m.contenido;
        EXPECT_NE(r.err.find(m.error), std::string::npos) << r.err;
        EXPECT_EQ(r.err.rfind("sokav-calc: ", 0), 0u) << r.err;
    }
    const auto r = Calc({Ejemplo("puente.skv"), "--casos", Ruta("no_existe.csv")});
    EXPECT_EQ(r.estado, 2);
    EXPECT_NE(r.err.find("no se pudo leer la tabla de casos"), std::string::npos);

    const std::string t = Escribir("casos.csv", "caso,euQd,eud50m\n"
                                                "Q100,4000,\n"
                                                "seco,0,\n"
                                                "fino,4000,0.01\n");
    const auto b = Calc({Ejemplo("puente.skv"), "--casos", t, "--columnas", "euDHM_g_L"});
    ASSERT_EQ(b.estado, 0) << b.err;
    const auto l = Lineas(b.out);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0], "caso,euQd [m³/s],eud50m [m],euDHM_g_L [m],panel");
    EXPECT_EQ(Celdas(l[1]).back(), "OK");
    EXPECT_EQ(Celdas(l[2])[0], "seco");
    EXPECT_EQ(Celdas(l[2]).back(), "Error: Supero cantidad de iteraciones al calcular el tirante");
    EXPECT_EQ(Celdas(l[3]).back(), "Diametro fuera de rango");
    EXPECT_EQ(b.err,
              "mensaje (línea 4, fino): eud50m: El valor ingresado se encuentra fuera del rango "
              "permitido\n");
}

TEST_F(CarpetaBarrido, OptionsThatDoNotFitASweepAreUsageErrors) {
    const std::vector<std::vector<std::string>> malos = {
        {"--csv", "x.csv"},
        {"--columnas", "euDHM_g_L"},
        {"--grafico-barrido", "x.svg"},
        {"--barrido", "euQd=1:2:2", "--json"},
        {"--barrido", "euQd=1:2:2", "--reporte", "x.rtf"},
        {"--barrido", "euQd=1:2:2", "--casos", "x.csv"},
        {"--barrido", "euQd=1:2"},
        {"--barrido", "euNada=1:2:2"},
        {"--barrido", "euQll=1:2:2"},
        {"--barrido", "euQd=1:2:2", "--columnas", "cbRg"},
        {"--barrido", "euQd=1:2:2", "--columnas", "euDHM_g_L,,eurm"},
        {"--pestana", "Nada"},
    };
    for (auto args : malos) {
        args.insert(args.begin(), Ejemplo("puente.skv"));
        const auto r = Calc(args);
        EXPECT_EQ(r.estado, 2) << args[1] << " " << args[2];
        EXPECT_EQ(r.out, "");
    }
}

// A minimal XML check: tags nest and close, attributes are quoted.
bool XmlBienFormado(const std::string& s) {
    std::vector<std::string> pila;
    size_t p = s.find("<svg");
    if (p == std::string::npos)
        return false;
    const std::regex etiqueta(R"x(^<(/?)([A-Za-z][\w-]*)((\s+[\w:-]+="[^"<]*")*)\s*(/?)>)x");
    while ((p = s.find('<', p)) != std::string::npos) {
        std::smatch m;
        const std::string resto = s.substr(p, 4000);
        if (!std::regex_search(resto, m, etiqueta))
            return false;
        if (m[1] == "/") {
            if (pila.empty() || pila.back() != m[2])
                return false;
            pila.pop_back();
        } else if (m[5] != "/") {
            pila.push_back(m[2]);
        }
        p += static_cast<size_t>(m.length(0));
    }
    return pila.empty();
}

TEST_F(CarpetaBarrido, ThePlotIsValidSvgAndItsLinesAreTheTableOnOneScale) {
    const auto r = Calc({Ejemplo("puente.skv"), "--barrido", "euQd=1000:8000:15", "--columnas",
                         "euDHM_g_L,euDHM_c_C,euDHM_s_I", "--csv", Ruta("t.csv"),
                         "--grafico-barrido", Ruta("g.svg")});
    ASSERT_EQ(r.estado, 0) << r.err;
    EXPECT_EQ(r.out, "");
    const auto csv = Lineas(prueba::LeerArchivo(Ruta("t.csv")));
    const std::string svg = prueba::LeerArchivo(Ruta("g.svg"));
    ASSERT_EQ(csv.size(), 16u);
    ASSERT_TRUE(XmlBienFormado(svg)) << svg.substr(0, 400);
    EXPECT_NE(svg.find("Caudal de diseño — euQd [m³/s]"), std::string::npos);
    EXPECT_NE(svg.find("Resultado [m]"), std::string::npos);

    // Pixel against value, for x and for y: one increasing (x) or decreasing (y) linear
    // map must fit every point of every line, to the 0.01 px the file is written with.
    std::vector<std::pair<double, double>> px, py;
    std::map<std::string, std::vector<std::vector<std::pair<double, double>>>> lineas;
    const std::regex poli(
        R"x(<polyline class="serie" data-columna="([^"]+)"[^>]* points="([^"]*)")x");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), poli); it != std::sregex_iterator();
         ++it) {
        std::vector<std::pair<double, double>> puntos;
        std::istringstream in((*it)[2].str());
        for (std::string par; in >> par;) {
            const size_t coma = par.find(',');
            puntos.emplace_back(std::stod(par.substr(0, coma)), std::stod(par.substr(coma + 1)));
        }
        lineas[(*it)[1].str()].push_back(puntos);
    }
    const auto cab = Celdas(csv[0]);
    size_t tramosVistos = 0;
    for (size_t col = 1; col + 1 < cab.size(); ++col) {
        const std::string nombre = cab[col].substr(0, cab[col].find(' '));
        // Runs of rows with a value, in order.
        std::vector<std::vector<std::pair<double, double>>> tramos;
        bool abierto = false;
        for (size_t f = 1; f < csv.size(); ++f) {
            const auto c = Celdas(csv[f]);
            if (c[col].empty()) {
                abierto = false;
                continue;
            }
            if (!abierto)
                tramos.emplace_back();
            abierto = true;
            tramos.back().emplace_back(std::stod(c[0]), std::stod(c[col]));
        }
        const auto& dibujados = lineas[nombre];
        ASSERT_EQ(dibujados.size(), tramos.size()) << nombre;
        for (size_t t = 0; t < tramos.size(); ++t) {
            ASSERT_EQ(dibujados[t].size(), tramos[t].size()) << nombre;
            for (size_t k = 0; k < tramos[t].size(); ++k) {
                px.emplace_back(tramos[t][k].first, dibujados[t][k].first);
                py.emplace_back(tramos[t][k].second, dibujados[t][k].second);
            }
            ++tramosVistos;
        }
    }
    EXPECT_GE(tramosVistos, 3u);
    for (auto* pares : {&px, &py}) {
        auto [a, b] = std::minmax_element(pares->begin(), pares->end());
        ASSERT_LT(a->first, b->first);
        const double escala = (b->second - a->second) / (b->first - a->first);
        EXPECT_EQ(escala > 0, pares == &px);
        for (const auto& [v, pixel] : *pares)
            EXPECT_NEAR(pixel, a->second + (v - a->first) * escala, 0.011) << v;
    }
    // Ticks and a legend entry per column.
    EXPECT_GE(std::count(svg.begin(), svg.end(), '\n'), 20);
    for (const char* c : {"euDHM_g_L — ", "euDHM_c_C — ", "euDHM_s_I — "})
        EXPECT_NE(svg.find(c), std::string::npos) << c;
    const auto marcas = svg.substr(svg.find("class=\"etiquetas-x\""));
    EXPECT_NE(marcas.find(">2000<"), std::string::npos);
}

TEST_F(CarpetaBarrido, ScriptingHelpersVersionControlsAndTabsByCaption) {
    const auto v = Calc({"--version"});
    EXPECT_EQ(v.estado, 0);
    EXPECT_EQ(v.out, "sokav-calc 1.0\n");

    const auto c = Calc({Ejemplo("puente.skv"), "--controles"});
    ASSERT_EQ(c.estado, 0) << c.err;
    const auto l = Lineas(c.out);
    EXPECT_EQ(l[0], "nombre\tpestana\ttitulo_pestana\tclase\ttitulo\tunidades\tentrada");
    EXPECT_EQ(l.size(), ControlesCalc().size() + 1);
    const auto tiene = [&](const std::string& linea) {
        return std::find(l.begin(), l.end(), linea) != l.end();
    };
    EXPECT_TRUE(tiene("euQd\tForzante\tForzante\tcantidad\tCaudal de diseño\tm³/s, l/s\tsi"));
    EXPECT_TRUE(
        tiene("euQll\tDisipacion\tDisipación\tcantidad\tCaudal a cauce lleno\tm³/s, l/s\tno"));
    EXPECT_TRUE(tiene("cContrae\tCondicionante\tCondicionante\tcasilla\tContrae\t\tsi"));
    EXPECT_TRUE(tiene("MsgsEG\tErosion\tSokav. Generalizada\tmemo\t\t\tno"));
    const auto cj = Calc({Ejemplo("puente.skv"), "--controles", "--json"});
    ASSERT_EQ(cj.estado, 0);
    const auto j = LeerJson(cj.out);
    ASSERT_EQ(j.Lis().size(), ControlesCalc().size());
    EXPECT_EQ(j[0]["nombre"].Txt(), "euBm");
    EXPECT_TRUE(j[0]["entrada"].Log());

    const auto porNombre = Calc({Ejemplo("puente.skv"), "--pestana", "Erosion3", "--json"});
    for (const char* titulo : {"Sokav. Local", "sokav. local", "SOKAV. LOCAL", "erosion3"}) {
        const auto t = Calc({Ejemplo("puente.skv"), "--pestana", titulo, "--json"});
        EXPECT_EQ(t.estado, 0) << titulo;
        EXPECT_EQ(t.out, porNombre.out) << titulo;
    }
    for (const char* titulo : {"Geometría", "geometria", "GEOMETRÍA", "Disipacion", "fluido",
                               "Sokav. Contracción", "sokav. contraccion", "reporte"}) {
        const auto t = Calc({Ejemplo("puente.skv"), "--pestana", titulo});
        EXPECT_EQ(t.estado, 0) << titulo << t.err;
    }
    const auto mostrar = Calc({Ejemplo("puente.skv"), "-a", "mostrar=Sokav. Talweg / Curvatura",
                               "--pestana", "Erosion2", "--json"});
    EXPECT_EQ(mostrar.estado, 0) << mostrar.err;
}

TEST(BarraProgreso, NothingIsDrawnOffATerminalNorWithinTheFirstSecond) {
    std::ostringstream salida;
    {
        BarraProgreso b(salida, false, 1000000);
        for (long long i = 1; i <= 1000000; ++i)
            b.Avanzar(i);
    }
    EXPECT_EQ(salida.str(), "");
    BarraProgreso b(salida, true, 1000);
    for (long long i = 1; i <= 1000; ++i)
        b.Avanzar(i);
    b.Terminar();
    EXPECT_EQ(salida.str(), "");
}

} // namespace
} // namespace sokav
