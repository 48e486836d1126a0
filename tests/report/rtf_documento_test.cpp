#include "fuente_falsa.h"

#include "report/llenar_reporte.h"
#include "report/rtf_documento.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace sokav {
namespace {

namespace fs = std::filesystem;

std::string ModeloRep() {
    std::ifstream f(fs::path(SOKAV_DIR_FUENTE) / "recursos" / "ModeloRep.rtf", std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<const TablaRtf*> Tablas(const DocumentoRtf& d) {
    std::vector<const TablaRtf*> t;
    for (const BloqueRtf& b : d.Bloques)
        if (const auto* x = std::get_if<TablaRtf>(&b))
            t.push_back(x);
    return t;
}

std::vector<const ParrafoRtf*> Parrafos(const DocumentoRtf& d) {
    std::vector<const ParrafoRtf*> p;
    for (const BloqueRtf& b : d.Bloques)
        if (const auto* x = std::get_if<ParrafoRtf>(&b))
            p.push_back(x);
    return p;
}

// The cell to the right of the one whose text is `etiqueta`, anywhere in the tables.
const CeldaRtf* ValorDe(const DocumentoRtf& d, const std::string& etiqueta) {
    for (const TablaRtf* t : Tablas(d))
        for (const FilaRtf& f : t->Filas)
            for (std::size_t i = 0; i + 1 < f.Celdas.size(); ++i)
                if (f.Celdas[i].Texto() == etiqueta)
                    return &f.Celdas[i + 1];
    return nullptr;
}

TEST(RtfDocumento, ModeloRepFuentesColoresYEncabezado) {
    std::string modelo = ModeloRep();
    ASSERT_FALSE(modelo.empty());
    // As filled after a calculation that completed: the stop paragraph is empty.
    const auto parada = modelo.find("[$117]");
    ASSERT_NE(parada, std::string::npos);
    modelo.erase(parada, 6);
    const DocumentoRtf d = LeerRtf(modelo);

    EXPECT_EQ(d.Fuentes, (std::map<int, std::string>{{0, "Times New Roman"}, {1, "Arial"}}));
    ASSERT_EQ(d.Colores.size(), 4u);
    EXPECT_EQ(d.Colores[0], (ColorRtf{0, 0, 0}));
    EXPECT_EQ(d.Colores[2], (ColorRtf{31, 56, 100}));
    EXPECT_EQ(d.Colores[3], (ColorRtf{221, 230, 241}));

    const auto ps = Parrafos(d);
    ASSERT_GE(ps.size(), 4u);
    const ParrafoRtf& titulo = *ps[0];
    EXPECT_EQ(titulo.Texto(), "SOKAV");
    EXPECT_EQ(titulo.Alineacion, AlineacionRtf::Centro);
    EXPECT_EQ(titulo.EspacioDespues, 60);
    ASSERT_EQ(titulo.Tramos.size(), 1u);
    EXPECT_TRUE(titulo.Tramos[0].Negrita);
    EXPECT_FALSE(titulo.Tramos[0].Cursiva);
    EXPECT_EQ(titulo.Tramos[0].MediosPuntos, 36);
    EXPECT_EQ(titulo.Tramos[0].Fuente, 1);
    EXPECT_EQ(titulo.Tramos[0].Color, 2);
    EXPECT_EQ(ps[1]->Texto(), "Reporte de erosión del lecho");
    // The control word's one delimiting blank goes with it; the second one is text.
    EXPECT_EQ(ps[2]->Texto(), "Tramo de río y estructura de cruce — datos de entrada y resultados");
    EXPECT_EQ(ps[3]->Texto(), "Descripción del estudio");
    EXPECT_EQ(ps[3]->Tramos[0].Color, 0); // \plain came after the title's colour

    // The document information and the tables of fonts and colours are not text.
    const std::string texto = d.Texto();
    EXPECT_EQ(texto.find("Estimación de erosión en un tramo"), std::string::npos);
    EXPECT_EQ(texto.find("Times New Roman"), std::string::npos);
    EXPECT_EQ(texto.find("Sokav;"), std::string::npos);

    EXPECT_EQ(ps.back()->Texto(), "Fecha: ____________");
    EXPECT_EQ(ps[ps.size() - 2]->Texto(),
              "Elaboró: ______________________\tRevisó: ______________________");
}

TEST(RtfDocumento, ModeloRepTablas) {
    const DocumentoRtf d = LeerRtf(ModeloRep());
    const auto tablas = Tablas(d);
    ASSERT_FALSE(tablas.empty());
    std::size_t filas = 0;
    for (const TablaRtf* t : tablas) {
        filas += t->Filas.size();
        for (const FilaRtf& f : t->Filas)
            EXPECT_EQ(f.Celdas.size(), 2u);
    }
    EXPECT_EQ(filas, 93u);

    const FilaRtf& cabecera = tablas[0]->Filas[0];
    EXPECT_EQ(cabecera.Celdas[0].Texto(), "Dimensiones y forma");
    EXPECT_EQ(cabecera.Celdas[1].Texto(), "Valor");
    EXPECT_EQ(cabecera.Celdas[0].BordeDerecho, 6237);
    EXPECT_EQ(cabecera.Celdas[1].BordeDerecho, 9070);
    EXPECT_EQ(cabecera.Celdas[0].Fondo, 3);
    EXPECT_TRUE(cabecera.Celdas[0].Parrafos[0].Tramos[0].Negrita);
    EXPECT_EQ(cabecera.Celdas[1].Parrafos[0].Alineacion, AlineacionRtf::Derecha);

    const FilaRtf& primera = tablas[0]->Filas[1];
    EXPECT_EQ(primera.Celdas[0].Fondo, 0);
    EXPECT_EQ(primera.Celdas[0].Parrafos[0].Alineacion, AlineacionRtf::Izquierda);
    EXPECT_EQ(primera.Celdas[0].Parrafos[0].Tramos[0].MediosPuntos, 20);
    EXPECT_FALSE(primera.Celdas[0].Parrafos[0].Tramos[0].Negrita);
    const CeldaRtf* ancho = ValorDe(d, "Ancho superficial del cauce principal");
    ASSERT_TRUE(ancho);
    EXPECT_EQ(ancho->Texto(), "[$1]");

    // A paragraph between two tables separates them.
    EXPECT_GT(tablas.size(), 1u);
}

TEST(RtfDocumento, ReporteLlenoConValoresYHallazgos) {
    std::string reporte;
    LlenarReporteDesde(ModeloRep(), reporte, prueba::FuenteFalsa::Estudio());
    const DocumentoRtf d = LeerRtf(reporte);
    const std::string texto = d.Texto();
    EXPECT_EQ(texto.find("[$"), std::string::npos);

    const CeldaRtf* ancho = ValorDe(d, "Ancho superficial del cauce principal");
    ASSERT_TRUE(ancho);
    EXPECT_EQ(ancho->Texto(), "120 m");
    // Windows-1252 bytes of the report come back as the program's characters.
    EXPECT_NE(texto.find("2340 km²"), std::string::npos);
    EXPECT_NE(texto.find("1287.45 m³/s"), std::string::npos);

    // Findings end with a paragraph mark: each one is an indented paragraph of its own.
    std::vector<const ParrafoRtf*> hallazgos;
    for (const ParrafoRtf* p : Parrafos(d))
        if (p->Texto().rfind("- ", 0) == 0)
            hallazgos.push_back(p);
    ASSERT_GE(hallazgos.size(), 3u);
    for (const ParrafoRtf* p : hallazgos) {
        EXPECT_EQ(p->Sangria, 360) << p->Texto();
        EXPECT_EQ(p->Texto().find('\\'), std::string::npos) << p->Texto();
    }
}

TEST(RtfDocumento, TextoDeCadaEscritura) {
    const struct {
        const char* rtf;
        const char* texto;
    } casos[] = {
        {R"({\rtf1\ansi a\'e9\'80b})", "aé€b\n"},
        {R"({\rtf1 \uc1\u8364?\u-3913?x})", "€\xEF\x82\xB7x\n"},
        {R"({\rtf1 \uc0\u8364 x})", "€x\n"},
        {R"({\rtf1 x\{y\}\\z})", "x{y}\\z\n"},
        {R"({\rtf1 {\*\algo oculto}visto{\stylesheet{\s0 Normal;}}})", "visto\n"},
        {R"({\rtf1 {\info{\title T}{\author A}}cuerpo})", "cuerpo\n"},
        {"{\\rtf1 uno\\line dos\\par tres\r\ncuatro\\par}", "uno\ndos\ntrescuatro\n"},
        {R"({\rtf1 a\tab b\~c\-d\_e})", "a\tb\xC2\xA0"
                                        "cd\xE2\x80\x91"
                                        "e\n"},
        {R"({\rtf1 \lquote x\rquote  \ldblquote y\rdblquote \bullet\endash})",
         "\xE2\x80\x98x\xE2\x80\x99 \xE2\x80\x9Cy\xE2\x80\x9D\xE2\x80\xA2\xE2\x80\x93\n"},
        // Damaged input shows what it can.
        {R"({\rtf1 sin cerrar)", "sin cerrar\n"},
        {R"(}}{\rtf1 de m\'e1s}})", "de más\n"},
        {R"({\rtf1 corte\'e)", "corte\x0E\n"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(LeerRtf(c.rtf).Texto(), c.texto) << c.rtf;
}

TEST(RtfDocumento, FormatoPorGrupos) {
    const DocumentoRtf d = LeerRtf(R"({\rtf1\deff0{\fonttbl{\f0 A;}{\f1 B;}})"
                                   R"(\pard\qr\sb20\sa40\li100 x{\b\i\ul\fs30\f1\cf1 y}z)"
                                   R"(\b w\b0 v\par\pard q\par})");
    const auto ps = Parrafos(d);
    ASSERT_EQ(ps.size(), 2u);
    const ParrafoRtf& p = *ps[0];
    EXPECT_EQ(p.Alineacion, AlineacionRtf::Derecha);
    EXPECT_EQ(p.EspacioAntes, 20);
    EXPECT_EQ(p.EspacioDespues, 40);
    EXPECT_EQ(p.Sangria, 100);
    ASSERT_EQ(p.Tramos.size(), 5u);
    EXPECT_EQ(p.Tramos[0].Texto, "x");
    EXPECT_FALSE(p.Tramos[0].Negrita);
    EXPECT_EQ(p.Tramos[1].Texto, "y");
    EXPECT_TRUE(p.Tramos[1].Negrita && p.Tramos[1].Cursiva && p.Tramos[1].Subrayado);
    EXPECT_EQ(p.Tramos[1].MediosPuntos, 30);
    EXPECT_EQ(p.Tramos[1].Fuente, 1);
    EXPECT_EQ(p.Tramos[1].Color, 1);
    EXPECT_EQ(p.Tramos[2].Texto, "z"); // the group's end brings the formatting back
    EXPECT_EQ(p.Tramos[2].MediosPuntos, 24);
    EXPECT_EQ(p.Tramos[3].Texto, "w");
    EXPECT_TRUE(p.Tramos[3].Negrita);
    EXPECT_EQ(p.Tramos[4].Texto, "v");
    EXPECT_FALSE(p.Tramos[4].Negrita);
    // \pard resets the paragraph, not the characters.
    EXPECT_EQ(ps[1]->Alineacion, AlineacionRtf::Izquierda);
    EXPECT_EQ(ps[1]->Sangria, 0);
    EXPECT_FALSE(ps[1]->Tramos[0].Negrita);
}

TEST(RtfDocumento, TablasConVariosParrafosPorCelda) {
    const DocumentoRtf d = LeerRtf(R"({\rtf1 antes\par)"
                                   R"(\trowd\clcbpat2\cellx1000\cellx2000)"
                                   R"(\pard\intbl a\par b\cell\pard\intbl c\cell\row)"
                                   R"(\trowd\cellx1500\pard\intbl d\cell\row)"
                                   R"(\pard entre\par)"
                                   R"(\trowd\cellx500\pard\intbl e\cell\row})");
    ASSERT_EQ(d.Bloques.size(), 4u);
    const auto tablas = Tablas(d);
    ASSERT_EQ(tablas.size(), 2u);
    const TablaRtf& t = *tablas[0];
    ASSERT_EQ(t.Filas.size(), 2u);
    ASSERT_EQ(t.Filas[0].Celdas.size(), 2u);
    EXPECT_EQ(t.Filas[0].Celdas[0].Parrafos.size(), 2u);
    EXPECT_EQ(t.Filas[0].Celdas[0].Texto(), "a\nb");
    EXPECT_EQ(t.Filas[0].Celdas[0].Fondo, 2);
    EXPECT_EQ(t.Filas[0].Celdas[0].BordeDerecho, 1000);
    EXPECT_EQ(t.Filas[0].Celdas[1].Texto(), "c");
    EXPECT_EQ(t.Filas[0].Celdas[1].Fondo, 0);
    EXPECT_EQ(t.Filas[0].Celdas[1].BordeDerecho, 2000);
    EXPECT_EQ(t.Filas[1].Celdas[0].BordeDerecho, 1500);
    EXPECT_EQ(tablas[1]->Filas[0].Celdas[0].Texto(), "e");
    EXPECT_EQ(d.Texto(), "antes\na\nb\tc\nd\nentre\ne\n");
}

TEST(RtfDocumento, ModeloRepPaginaYDisposicion) {
    const DocumentoRtf d = LeerRtf(ModeloRep());
    EXPECT_TRUE(d.Avisos.empty());
    EXPECT_EQ(d.Pagina.Ancho, 11906); // A4
    EXPECT_EQ(d.Pagina.Alto, 16838);
    EXPECT_EQ(d.Pagina.AnchoTexto(), 11906 - 2 * 1418);
    EXPECT_EQ(d.Pagina.AltoTexto(), 16838 - 2 * 1418);

    // Section headings keep with their table; the thin paragraphs between tables keep
    // their 4-point mark.
    const auto ps = Parrafos(d);
    const auto geometria = std::find_if(ps.begin(), ps.end(), [](const ParrafoRtf* p) {
        return p->Texto() == "1. Geometría del tramo";
    });
    ASSERT_NE(geometria, ps.end());
    EXPECT_TRUE((*geometria)->ConSiguiente);
    EXPECT_FALSE(ps[0]->ConSiguiente);
    const auto separador =
        std::find_if(ps.begin(), ps.end(), [](const ParrafoRtf* p) { return p->Tramos.empty(); });
    ASSERT_NE(separador, ps.end());
    EXPECT_EQ((*separador)->Marca.MediosPuntos, 8);
    EXPECT_EQ((*separador)->EspacioDespues, 60);

    const FilaRtf& fila = Tablas(d)[0]->Filas[1];
    EXPECT_EQ(fila.Izquierda, 0);
    EXPECT_EQ(fila.Hueco, 70);
    for (const CeldaRtf& c : fila.Celdas) {
        EXPECT_TRUE(c.Bordes);
        EXPECT_EQ(c.Vertical, VerticalRtf::Centro);
    }
}

TEST(RtfDocumento, PaginaYCeldasSinPalabrasDeControl) {
    const DocumentoRtf d = LeerRtf(R"({\rtf1\trowd\cellx100\clvertalb\cellx200)"
                                   R"(\pard\intbl a\cell b\cell\row})");
    EXPECT_EQ(d.Pagina.Ancho, 12240); // US Letter and RTF's own margins
    EXPECT_EQ(d.Pagina.AnchoTexto(), 12240 - 3600);
    const FilaRtf& f = Tablas(d)[0]->Filas[0];
    EXPECT_FALSE(f.Celdas[0].Bordes);
    EXPECT_EQ(f.Celdas[0].Vertical, VerticalRtf::Arriba);
    EXPECT_EQ(f.Celdas[1].Vertical, VerticalRtf::Abajo);
}

// Peak resident memory of the process, MB: it only grows, so the growth across a call
// bounds what the call took.
long PicoMemoriaMb() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss / 1024;
}

std::string Repetir(std::string_view s, std::size_t n) {
    std::string r;
    r.reserve(s.size() * n);
    for (std::size_t i = 0; i < n; ++i)
        r += s;
    return r;
}

// A template is a file anyone can damage: whatever the bytes say, reading takes memory
// in proportion to the bytes, keeps the text it can and says what it left out.
TEST(RtfDocumento, ModeloDanadoSeLeeAcotado) {
    const std::string celdas = "{\\rtf1\\trowd" + Repetir("\\cellx100", 200000) + "\\pard\\intbl " +
                               Repetir("a\\cell ", 200000) + "\\row}";
    const struct {
        const char* caso;
        std::string rtf;
        std::string texto; // the body text kept
    } casos[] = {
        {"número de fuente enorme", R"({\rtf1{\fonttbl{\f999999999 Arial;}}Hola\par})", "Hola\n"},
        {"10 MB de llaves", "{\\rtf1 x" + Repetir("{", 10u << 20) + "y", "xy\n"},
        {"anidamiento profundo",
         "{\\rtf1 x" + Repetir("{", 5000) + "\\b y" + Repetir("}", 5000) + "z}", "xyz\n"},
        // Cells past 63 join the row's last cell; paragraphs past the bound join the
        // paragraph before them.
        {"fila de 200000 celdas", celdas,
         Repetir("a\t", 62) + Repetir("a\n", 20000 - 63) + "a" + Repetir(" a", 16383) + "\n"},
        {"tabla de 30000 filas",
         "{\\rtf1" + Repetir("\\trowd\\cellx100\\pard\\intbl a\\cell\\row", 30000) + "}",
         Repetir("a\n", 19999) + "a" + Repetir(" a", 10000) + "\n"},
        {"60000 párrafos", "{\\rtf1 " + Repetir("p\\par ", 60000) + "}",
         Repetir("p\n", 20000) + Repetir("p ", 16384) + "\n"},
        {"párrafo de 100 KB", "{\\rtf1 " + std::string(100000, 'x') + "}",
         std::string(32768, 'x') + "\n"},
        {"formato que cambia sin fin", "{\\rtf1 " + Repetir("{\\b a}{\\i b}", 20000) + "}",
         Repetir("ab", 16384) + "\n"},
        {"tabla de colores sin fin", "{\\rtf1{\\colortbl" + Repetir(";", 100000) + "}\\cf99999 c}",
         "c\n"},
    };
    for (const auto& c : casos) {
        const long antes = PicoMemoriaMb();
        const DocumentoRtf d = LeerRtf(c.rtf);
#if defined(__SANITIZE_ADDRESS__)
        // AddressSanitizer's shadow memory and quarantine make the peak no measure.
        (void)antes;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
        (void)antes;
#else
        EXPECT_LT(PicoMemoriaMb() - antes, 200) << c.caso;
#endif
#else
        EXPECT_LT(PicoMemoriaMb() - antes, 200) << c.caso;
#endif
        EXPECT_FALSE(d.Avisos.empty()) << c.caso;
        EXPECT_NE(MensajeAvisos(d).find("dañado"), std::string::npos) << c.caso;
        EXPECT_TRUE(d.Texto() == c.texto)
            << c.caso << ": " << d.Texto().substr(0, 80); // no diff of megabytes
        EXPECT_TRUE(d.Fuentes.empty()) << c.caso;
        EXPECT_LE(d.Colores.size(), kRtfMaxColores) << c.caso;
        for (const ParrafoRtf* p : Parrafos(d))
            EXPECT_LE(p->Tramos.size(), 100u) << c.caso;
        for (const TablaRtf* t : Tablas(d))
            for (const FilaRtf& f : t->Filas) {
                EXPECT_LE(f.Celdas.size(), kRtfMaxCeldasFila) << c.caso;
                for (const CeldaRtf& celda : f.Celdas)
                    for (const ParrafoRtf& p : celda.Parrafos)
                        EXPECT_LE(p.Tramos.size(), 100u) << c.caso;
            }
    }
}

TEST(RtfDocumento, FormatoMasAllaDelAnidamientoNoQuedaPegado) {
    // Past the bound, groups share the deepest one's state; once they close, what
    // follows has the formatting it had before them.
    const DocumentoRtf d =
        LeerRtf("{\\rtf1 x" + Repetir("{", 5000) + "\\b y" + Repetir("}", 5000) + "z}");
    const auto ps = Parrafos(d);
    ASSERT_EQ(ps.size(), 1u);
    ASSERT_EQ(ps[0]->Tramos.size(), 3u);
    EXPECT_TRUE(ps[0]->Tramos[1].Negrita);
    EXPECT_FALSE(ps[0]->Tramos[2].Negrita);
}

TEST(RtfDocumento, MedidasFueraDeEscalaSeAcotan) {
    const DocumentoRtf d = LeerRtf(R"({\rtf1\paperw0\margl999999999 )"
                                   R"(\pard\li-999999999\sa999999999\fs999999999 x\par})");
    EXPECT_GE(d.Pagina.AnchoTexto(), 720);
    const ParrafoRtf& p = *Parrafos(d)[0];
    EXPECT_EQ(p.Sangria, -kRtfMaxMedida);
    EXPECT_EQ(p.EspacioDespues, kRtfMaxMedida);
    EXPECT_EQ(p.Tramos[0].MediosPuntos, kRtfMaxMediosPuntos);
    EXPECT_TRUE(d.Avisos.empty());
}

} // namespace
} // namespace sokav
