#pragma once
// Reading a report's RTF bytes (Windows-1252) into a plain document: paragraphs of
// formatted runs and tables of cells, with the fonts and colours the runs name. Only
// what a report template uses is kept: character formatting (bold, italic, underline,
// size, font, colour), paragraph alignment, spacing, indent and keeping with the next
// paragraph, simple tables (cell widths, gaps, shading, borders, vertical alignment),
// and the page's size and margins. Destinations that hold no body text (font and colour
// tables, style sheet, document information, pictures, "\*" destinations) are not part
// of the text.
//
// A template is a file the user can edit or damage, so what the reader builds is
// bounded whatever the bytes say: font numbers, the colour table, group nesting, cells
// per row, runs and text per paragraph, and the document's cells, paragraphs and text. Past a bound
// it reads on and keeps what it can; Avisos says what was left out.

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sokav {

struct ColorRtf {
    int r = 0, g = 0, b = 0;
    bool operator==(const ColorRtf&) const = default;
};

struct TramoRtf {
    std::string Texto; // UTF-8; a line break inside the paragraph is "\n"
    bool Negrita = false;
    bool Cursiva = false;
    bool Subrayado = false;
    int MediosPuntos = 24; // \fs: font size in half points
    int Fuente = 0;        // index into the font table
    int Color = 0;         // index into the colour table; 0 is the automatic colour
};

enum class AlineacionRtf { Izquierda, Centro, Derecha, Justificada };

struct ParrafoRtf {
    AlineacionRtf Alineacion = AlineacionRtf::Izquierda;
    int EspacioAntes = 0;      // twips
    int EspacioDespues = 0;    // twips
    int Sangria = 0;           // left indent, twips
    bool ConSiguiente = false; // \keepn: on the same page as what follows
    TramoRtf Marca;            // the paragraph mark's formatting (no text): an empty line's height
    std::vector<TramoRtf> Tramos;

    // The paragraph's text, runs joined.
    std::string Texto() const;
};

enum class VerticalRtf { Arriba, Centro, Abajo };

struct CeldaRtf {
    int BordeDerecho = 0; // \cellx: right edge, twips from the left of the text column
    int Fondo = 0;        // \clcbpat: colour index of its shading, 0 for none
    bool Bordes = false;  // \clbrdrt, l, b or r: the cell is ruled
    VerticalRtf Vertical = VerticalRtf::Arriba; // \clvertalt, c, b
    std::vector<ParrafoRtf> Parrafos;

    std::string Texto() const; // paragraphs joined with "\n"
};

struct FilaRtf {
    int Izquierda = 0; // \trleft: the row's left edge, twips
    int Hueco = 0;     // \trgaph: space between a cell's edge and its text, twips
    std::vector<CeldaRtf> Celdas;
};

struct TablaRtf {
    std::vector<FilaRtf> Filas;
};

using BloqueRtf = std::variant<ParrafoRtf, TablaRtf>;

// The paper and its margins, twips; the values without control words are RTF's own.
struct PaginaRtf {
    int Ancho = 12240;                                // \paperw
    int Alto = 15840;                                 // \paperh
    int MargenIzquierdo = 1800, MargenDerecho = 1800; // \margl, \margr
    int MargenSuperior = 1440, MargenInferior = 1440; // \margt, \margb

    // Between the margins, never less than half an inch.
    int AnchoTexto() const;
    int AltoTexto() const;
};

// Bounds of what one document may hold.
inline constexpr int kRtfMaxNumeroFuente = 32767;
inline constexpr std::size_t kRtfMaxColores = 4096;
inline constexpr std::size_t kRtfMaxProfundidad = 1000; // groups inside groups
inline constexpr std::size_t kRtfMaxCeldasFila = 63;
inline constexpr std::size_t kRtfMaxCeldas = 10000;   // in all tables
inline constexpr std::size_t kRtfMaxParrafos = 20000; // in the body and in cells
inline constexpr std::size_t kRtfMaxTexto = 4u << 20; // UTF-8 bytes of text
inline constexpr int kRtfMaxMedida = 31680;           // twips (22 inches)
inline constexpr int kRtfMaxMediosPuntos = 3276;      // 1638 points

struct DocumentoRtf {
    std::map<int, std::string> Fuentes; // font names by font number
    std::vector<ColorRtf> Colores;      // colour table; entry 0 is the automatic colour
    PaginaRtf Pagina;
    std::vector<BloqueRtf> Bloques;
    // What the bytes held beyond the bounds and was left out, one phrase each.
    std::vector<std::string> Avisos;

    // The body text: paragraphs on lines of their own, table cells separated by tabs.
    std::string Texto() const;
    // The font name of a font number; empty when the table has none.
    std::string Fuente(int numero) const;
};

// Reads RTF bytes. Unknown control words are ignored; text outside any group and
// unbalanced braces are tolerated, so a damaged report still shows what it can. It
// does not throw for any input (short of memory for the text itself).
DocumentoRtf LeerRtf(std::string_view bytes);

// The person's message for a document read with Avisos; empty when there are none.
std::string MensajeAvisos(const DocumentoRtf& documento);

} // namespace sokav
