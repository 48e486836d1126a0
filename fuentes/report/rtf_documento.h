#pragma once
// Reading a report's RTF bytes (Windows-1252) into a plain document: paragraphs of
// formatted runs and tables of cells, with the fonts and colours the runs name. Only
// what a report template uses is kept: character formatting (bold, italic, underline,
// size, font, colour), paragraph alignment, spacing and indent, and simple tables.
// Destinations that hold no body text (font and colour tables, style sheet, document
// information, pictures, "\*" destinations) are not part of the text.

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
    int EspacioAntes = 0;   // twips
    int EspacioDespues = 0; // twips
    int Sangria = 0;        // left indent, twips
    std::vector<TramoRtf> Tramos;

    // The paragraph's text, runs joined.
    std::string Texto() const;
};

struct CeldaRtf {
    int BordeDerecho = 0; // \cellx: right edge from the row's left, twips
    int Fondo = 0;        // \clcbpat: colour index of its shading, 0 for none
    std::vector<ParrafoRtf> Parrafos;

    std::string Texto() const; // paragraphs joined with "\n"
};

struct FilaRtf {
    std::vector<CeldaRtf> Celdas;
};

struct TablaRtf {
    std::vector<FilaRtf> Filas;
};

using BloqueRtf = std::variant<ParrafoRtf, TablaRtf>;

struct DocumentoRtf {
    std::vector<std::string> Fuentes; // font names by index (missing ones empty)
    std::vector<ColorRtf> Colores;    // colour table; entry 0 is the automatic colour
    std::vector<BloqueRtf> Bloques;

    // The body text: paragraphs on lines of their own, table cells separated by tabs.
    std::string Texto() const;
};

// Reads RTF bytes. Unknown control words are ignored; text outside any group and
// unbalanced braces are tolerated, so a damaged report still shows what it can.
DocumentoRtf LeerRtf(std::string_view bytes);

} // namespace sokav
