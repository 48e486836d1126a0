#include "report/rtf_documento.h"

#include "units/cp1252.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace sokav {

std::string ParrafoRtf::Texto() const {
    std::string t;
    for (const TramoRtf& r : Tramos)
        t += r.Texto;
    return t;
}

std::string CeldaRtf::Texto() const {
    std::string t;
    for (std::size_t i = 0; i < Parrafos.size(); ++i) {
        if (i > 0)
            t += '\n';
        t += Parrafos[i].Texto();
    }
    return t;
}

int PaginaRtf::AnchoTexto() const {
    return std::max(720, Ancho - MargenIzquierdo - MargenDerecho);
}

int PaginaRtf::AltoTexto() const {
    return std::max(720, Alto - MargenSuperior - MargenInferior);
}

std::string DocumentoRtf::Fuente(int numero) const {
    const auto it = Fuentes.find(numero);
    return it == Fuentes.end() ? std::string() : it->second;
}

std::string MensajeAvisos(const DocumentoRtf& documento) {
    if (documento.Avisos.empty())
        return {};
    std::string m = "El reporte no se muestra entero porque su modelo está dañado: ";
    for (std::size_t i = 0; i < documento.Avisos.size(); ++i)
        m += (i > 0 ? "; " : "") + documento.Avisos[i];
    return m + ".";
}

std::string DocumentoRtf::Texto() const {
    std::string t;
    for (const BloqueRtf& b : Bloques) {
        if (const auto* p = std::get_if<ParrafoRtf>(&b)) {
            t += p->Texto() + '\n';
            continue;
        }
        for (const FilaRtf& f : std::get<TablaRtf>(b).Filas) {
            for (std::size_t i = 0; i < f.Celdas.size(); ++i) {
                if (i > 0)
                    t += '\t';
                t += f.Celdas[i].Texto();
            }
            t += '\n';
        }
    }
    return t;
}

namespace {

enum class Destino { Cuerpo, Fuentes, Colores, Omitir };

// What a group carries: the character and paragraph properties in force and where its
// text goes. A closing brace brings back the state of the enclosing group.
struct Estado {
    TramoRtf formato;
    ParrafoRtf parrafo; // its properties only; the text is gathered apart
    bool enTabla = false;
    Destino destino = Destino::Cuerpo;
    int saltoUnicode = 1; // \uc: characters standing in for each \u
};

bool MismoFormato(const TramoRtf& a, const TramoRtf& b) {
    return a.Negrita == b.Negrita && a.Cursiva == b.Cursiva && a.Subrayado == b.Subrayado &&
           a.MediosPuntos == b.MediosPuntos && a.Fuente == b.Fuente && a.Color == b.Color;
}

// Groups whose text is not part of the body.
const std::set<std::string, std::less<>>& DestinosOmitidos() {
    static const std::set<std::string, std::less<>> s = {"stylesheet",
                                                         "info",
                                                         "pict",
                                                         "object",
                                                         "header",
                                                         "headerl",
                                                         "headerr",
                                                         "headerf",
                                                         "footer",
                                                         "footerl",
                                                         "footerr",
                                                         "footerf",
                                                         "listtable",
                                                         "listoverridetable",
                                                         "rsidtbl",
                                                         "generator",
                                                         "xmlnstbl",
                                                         "themedata",
                                                         "colorschememapping",
                                                         "latentstyles",
                                                         "datastore",
                                                         "fldinst",
                                                         "footnote",
                                                         "bkmkstart",
                                                         "bkmkend",
                                                         "filetbl",
                                                         "revtbl",
                                                         "ftnsep",
                                                         "ftnsepc",
                                                         "aftnsep",
                                                         "aftnsepc",
                                                         "nonshppict",
                                                         "shp",
                                                         "background"};
    return s;
}

class Lector {
  public:
    explicit Lector(std::string_view bytes) : b_(bytes) {}

    DocumentoRtf Leer() {
        pila_.push_back(Estado{});
        while (i_ < b_.size()) {
            const char c = b_[i_];
            if (c == '{') {
                ++i_;
                Vaciar();
                // Groups nested past the bound share the deepest group's state.
                if (pila_.size() < kRtfMaxProfundidad) {
                    pila_.push_back(pila_.back());
                } else {
                    ++exceso_;
                    Avisar("grupos anidados a más de 1000 niveles");
                }
                if (b_.substr(i_, 2) == "\\*") {
                    i_ += 2;
                    pila_.back().destino = Destino::Omitir;
                }
            } else if (c == '}') {
                ++i_;
                Vaciar();
                if (exceso_ > 0)
                    --exceso_;
                else if (pila_.size() > 1)
                    pila_.pop_back();
            } else if (c == '\\') {
                ++i_;
                LeerControl();
            } else {
                ++i_;
                if (c == '\r' || c == '\n')
                    continue;
                Literal(static_cast<unsigned char>(c));
            }
        }
        Vaciar();
        Terminar();
        return std::move(doc_);
    }

  private:
    Estado& E() { return pila_.back(); }

    void Avisar(const std::string& aviso) {
        if (std::find(doc_.Avisos.begin(), doc_.Avisos.end(), aviso) == doc_.Avisos.end())
            doc_.Avisos.push_back(aviso);
    }

    static int Medida(int twips) { return std::clamp(twips, -kRtfMaxMedida, kRtfMaxMedida); }

    void Literal(unsigned char c) {
        if (saltar_ > 0) {
            --saltar_;
            return;
        }
        switch (E().destino) {
        case Destino::Cuerpo:
            pendiente_ += static_cast<char>(c);
            break;
        case Destino::Fuentes:
            if (c == ';') {
                Vaciar();
                if (fuente_ >= 0 && fuente_ <= kRtfMaxNumeroFuente)
                    doc_.Fuentes[fuente_] = Recortar(Cp1252AUtf8(nombreFuente_));
                else if (fuente_ > kRtfMaxNumeroFuente)
                    Avisar("números de fuente fuera de rango");
                nombreFuente_.clear();
            } else if (nombreFuente_.size() < kLargoNombreFuente) {
                nombreFuente_ += static_cast<char>(c);
            }
            break;
        case Destino::Colores:
            if (c == ';') {
                if (doc_.Colores.size() < kRtfMaxColores)
                    doc_.Colores.push_back(color_);
                else
                    Avisar("más de 4096 colores");
                color_ = {};
            }
            break;
        case Destino::Omitir:
            break;
        }
    }

    static std::string Recortar(std::string s) {
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
        std::size_t i = 0;
        while (i < s.size() && s[i] == ' ')
            ++i;
        return s.substr(i);
    }

    // Windows-1252 bytes gathered so far become text of the current run.
    void Vaciar() {
        if (pendiente_.empty())
            return;
        AgregarTexto(Cp1252AUtf8(pendiente_));
        pendiente_.clear();
    }

    void AgregarTexto(std::string_view utf8) {
        if (utf8.empty() || E().destino != Destino::Cuerpo)
            return;
        // What fits of the text: a word processor lays a paragraph out whole, again for
        // each of its runs, so a paragraph's text is bounded as well as the document's.
        std::size_t cabe = utf8.size();
        if (texto_ + cabe > kRtfMaxTexto) {
            Avisar("más de 1 MB de texto");
            cabe = kRtfMaxTexto - texto_;
        }
        if (largo_ + cabe > kMaxTextoParrafo) {
            Avisar("párrafos de más de 32 KB de texto");
            cabe = kMaxTextoParrafo - largo_;
        }
        if (cabe < utf8.size()) {
            while (cabe > 0 && (static_cast<unsigned char>(utf8[cabe]) & 0xC0) == 0x80)
                --cabe; // not inside a character
            utf8 = utf8.substr(0, cabe);
            if (utf8.empty())
                return;
        }
        texto_ += utf8.size();
        largo_ += utf8.size();
        auto& tramos = parrafo_.Tramos;
        // Past the bounds of runs a change of format starts no new run.
        if (tramos.empty() || (!MismoFormato(tramos.back(), E().formato) && tramos_ < kMaxTramos &&
                               tramos.size() < kMaxTramosParrafo)) {
            TramoRtf t = E().formato;
            t.Texto.clear();
            tramos.push_back(std::move(t));
            if (++tramos_ == kMaxTramos)
                Avisar("demasiados cambios de formato");
        }
        tramos.back().Texto += utf8;
    }

    void Caracter(char32_t c) {
        if (E().destino != Destino::Cuerpo)
            return;
        Vaciar();
        std::string s;
        AgregarUtf8(s, c);
        AgregarTexto(s);
    }

    // The paragraph being gathered ends with the properties now in force.
    ParrafoRtf CerrarParrafo() {
        Vaciar();
        ParrafoRtf p = E().parrafo;
        p.Marca = E().formato;
        p.Marca.Texto.clear();
        p.Tramos = std::move(parrafo_.Tramos);
        parrafo_ = {};
        largo_ = 0;
        ++parrafos_;
        return p;
    }

    void FinParrafo(bool ultimo = false) {
        if (E().destino != Destino::Cuerpo)
            return;
        // Past the bound of paragraphs the text runs on in the last one.
        if (parrafos_ >= kRtfMaxParrafos && !ultimo) {
            Avisar("más de 20000 párrafos");
            AgregarTexto(" ");
            return;
        }
        ParrafoRtf p = CerrarParrafo();
        if (E().enTabla) {
            celda_.Parrafos.push_back(std::move(p));
            return;
        }
        tablaAbierta_ = false;
        doc_.Bloques.emplace_back(std::move(p));
    }

    void FinCelda() {
        if (E().destino != Destino::Cuerpo)
            return;
        celda_.Parrafos.push_back(CerrarParrafo());
        const std::size_t n = fila_.Celdas.size();
        if (celdas_ >= kRtfMaxCeldas) {
            // Past the bound of cells, rows are read as plain paragraphs.
            Avisar("más de 10000 celdas");
            tablaAbierta_ = false;
            for (ParrafoRtf& p : celda_.Parrafos) {
                if (!doc_.Bloques.empty() &&
                    std::holds_alternative<ParrafoRtf>(doc_.Bloques.back()) &&
                    Unir(std::get<ParrafoRtf>(doc_.Bloques.back()), p))
                    continue;
                doc_.Bloques.emplace_back(std::move(p));
            }
        } else if (n >= kRtfMaxCeldasFila) {
            // The cells past the bound of a row join its last cell.
            Avisar("filas de más de 63 celdas");
            auto& ultima = fila_.Celdas.back().Parrafos;
            for (ParrafoRtf& p : celda_.Parrafos)
                if (ultima.empty() || !Unir(ultima.back(), p))
                    ultima.push_back(std::move(p));
        } else {
            if (n < definiciones_.size()) {
                const CeldaRtf& d = definiciones_[n];
                celda_.BordeDerecho = d.BordeDerecho;
                celda_.Fondo = d.Fondo;
                celda_.Bordes = d.Bordes;
                celda_.Vertical = d.Vertical;
            }
            fila_.Celdas.push_back(std::move(celda_));
            ++celdas_;
        }
        celda_ = {};
    }

    // Past the bound of paragraphs, a paragraph that would stand on its own joins the
    // one before it, after a blank; false while the bound is not reached.
    bool Unir(ParrafoRtf& anterior, ParrafoRtf& p) {
        if (parrafos_ <= kRtfMaxParrafos)
            return false;
        Avisar("más de 20000 párrafos");
        auto& tramos = anterior.Tramos;
        if (Largo(anterior) + 1 + Largo(p) > kMaxTextoParrafo) {
            Avisar("párrafos de más de 32 KB de texto");
            return true;
        }
        if (!tramos.empty() && !p.Tramos.empty())
            tramos.back().Texto += ' ';
        for (TramoRtf& t : p.Tramos) {
            if (!tramos.empty() &&
                (MismoFormato(tramos.back(), t) || tramos.size() >= kMaxTramosParrafo))
                tramos.back().Texto += t.Texto;
            else
                tramos.push_back(std::move(t));
        }
        return true;
    }

    static std::size_t Largo(const ParrafoRtf& p) {
        std::size_t n = 0;
        for (const TramoRtf& t : p.Tramos)
            n += t.Texto.size();
        return n;
    }

    void FinFila() {
        if (E().destino != Destino::Cuerpo)
            return;
        if (!parrafo_.Tramos.empty() || !pendiente_.empty() || !celda_.Parrafos.empty())
            FinCelda();
        if (fila_.Celdas.empty())
            return;
        fila_.Izquierda = filaDefinida_.Izquierda;
        fila_.Hueco = filaDefinida_.Hueco;
        if (!tablaAbierta_) {
            doc_.Bloques.emplace_back(TablaRtf{});
            tablaAbierta_ = true;
        }
        std::get<TablaRtf>(doc_.Bloques.back()).Filas.push_back(std::move(fila_));
        fila_ = {};
    }

    // A report cut short still shows its last row and paragraph.
    void Terminar() {
        pila_.resize(1);
        if (!fila_.Celdas.empty() || !celda_.Parrafos.empty()) {
            E().enTabla = true;
            FinFila();
        }
        if (!parrafo_.Tramos.empty()) {
            E().enTabla = false;
            FinParrafo(true);
        }
    }

    void LeerControl() {
        if (i_ >= b_.size())
            return;
        const char c = b_[i_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++i_;
            Simbolo(c);
            return;
        }
        std::string palabra;
        while (i_ < b_.size() && std::isalpha(static_cast<unsigned char>(b_[i_])))
            palabra += b_[i_++];
        bool conParametro = false;
        bool negativo = false;
        long parametro = 0;
        if (i_ < b_.size() && b_[i_] == '-' && i_ + 1 < b_.size() &&
            std::isdigit(static_cast<unsigned char>(b_[i_ + 1]))) {
            negativo = true;
            ++i_;
        }
        while (i_ < b_.size() && std::isdigit(static_cast<unsigned char>(b_[i_]))) {
            conParametro = true;
            if (parametro < 100000000)
                parametro = parametro * 10 + (b_[i_] - '0');
            ++i_;
        }
        if (i_ < b_.size() && b_[i_] == ' ')
            ++i_;
        Palabra(palabra, conParametro, static_cast<int>(negativo ? -parametro : parametro));
    }

    void Simbolo(char c) {
        switch (c) {
        case '\'': {
            const std::string_view hex = b_.substr(i_, 2);
            i_ += hex.size();
            int valor = 0;
            for (char h : hex) {
                valor *= 16;
                if (std::isdigit(static_cast<unsigned char>(h)))
                    valor += h - '0';
                else if (std::isxdigit(static_cast<unsigned char>(h)))
                    valor += std::tolower(static_cast<unsigned char>(h)) - 'a' + 10;
            }
            Literal(static_cast<unsigned char>(valor));
            break;
        }
        case '\\':
        case '{':
        case '}':
            Literal(static_cast<unsigned char>(c));
            break;
        case '~':
            Caracter(0x00A0);
            break;
        case '_':
            Caracter(0x2011);
            break;
        case '\r':
        case '\n':
            FinParrafo();
            break;
        case '*':
            E().destino = Destino::Omitir;
            break;
        default: // "\-" optional hyphen and unknown symbols show nothing
            break;
        }
    }

    void Palabra(const std::string& w, bool conParametro, int n) {
        Estado& e = E();
        const bool activar = !conParametro || n != 0;
        if (DestinosOmitidos().count(w)) {
            Vaciar();
            e.destino = Destino::Omitir;
        } else if (w == "fonttbl") {
            Vaciar();
            e.destino = Destino::Fuentes;
        } else if (w == "colortbl") {
            Vaciar();
            e.destino = Destino::Colores;
            color_ = {};
        } else if (e.destino == Destino::Omitir) {
            return;
        } else if (e.destino == Destino::Fuentes) {
            if (w == "f")
                fuente_ = n;
        } else if (e.destino == Destino::Colores) {
            if (w == "red")
                color_.r = n;
            else if (w == "green")
                color_.g = n;
            else if (w == "blue")
                color_.b = n;
        } else {
            Cuerpo(w, conParametro, n, activar);
        }
    }

    void Cuerpo(const std::string& w, bool conParametro, int n, bool activar) {
        Estado& e = E();
        // Formatting applies from here on: the text before it keeps its own.
        Vaciar();
        if (w == "par" || w == "sect" || w == "page") {
            FinParrafo();
        } else if (w == "line") {
            AgregarTexto("\n");
        } else if (w == "tab") {
            AgregarTexto("\t");
        } else if (w == "emdash") {
            Caracter(0x2014);
        } else if (w == "endash") {
            Caracter(0x2013);
        } else if (w == "bullet") {
            Caracter(0x2022);
        } else if (w == "lquote") {
            Caracter(0x2018);
        } else if (w == "rquote") {
            Caracter(0x2019);
        } else if (w == "ldblquote") {
            Caracter(0x201C);
        } else if (w == "rdblquote") {
            Caracter(0x201D);
        } else if (w == "emspace" || w == "enspace" || w == "qmspace") {
            Caracter(' ');
        } else if (w == "u" && conParametro) {
            // A signed 16-bit code; anything else stands for a character it cannot be.
            const int cp = n < 0 ? n + 65536 : n;
            Caracter(cp >= 0 && cp <= 0xFFFF ? static_cast<char32_t>(cp) : U'\uFFFD');
            saltar_ = e.saltoUnicode;
        } else if (w == "uc") {
            e.saltoUnicode = std::max(0, n);
        } else if (w == "plain") {
            e.formato = TramoRtf{};
            e.formato.Fuente = fuentePorDefecto_;
        } else if (w == "b") {
            e.formato.Negrita = activar;
        } else if (w == "i") {
            e.formato.Cursiva = activar;
        } else if (w == "ul") {
            e.formato.Subrayado = activar;
        } else if (w == "ulnone") {
            e.formato.Subrayado = false;
        } else if (w == "fs") {
            e.formato.MediosPuntos = conParametro && n > 0 ? std::min(n, kRtfMaxMediosPuntos) : 24;
        } else if (w == "f") {
            e.formato.Fuente = n;
        } else if (w == "cf") {
            e.formato.Color = n;
        } else if (w == "deff") {
            fuentePorDefecto_ = n;
            e.formato.Fuente = n;
        } else if (w == "pard") {
            e.parrafo = ParrafoRtf{};
            e.enTabla = false;
        } else if (w == "ql") {
            e.parrafo.Alineacion = AlineacionRtf::Izquierda;
        } else if (w == "qc") {
            e.parrafo.Alineacion = AlineacionRtf::Centro;
        } else if (w == "qr") {
            e.parrafo.Alineacion = AlineacionRtf::Derecha;
        } else if (w == "qj") {
            e.parrafo.Alineacion = AlineacionRtf::Justificada;
        } else if (w == "sb") {
            e.parrafo.EspacioAntes = Medida(n);
        } else if (w == "sa") {
            e.parrafo.EspacioDespues = Medida(n);
        } else if (w == "li") {
            e.parrafo.Sangria = Medida(n);
        } else if (w == "keepn") {
            e.parrafo.ConSiguiente = activar;
        } else if (w == "intbl") {
            e.enTabla = true;
        } else if (w == "trowd") {
            definiciones_.clear();
            filaDefinida_ = {};
            celdaSiguiente_ = {};
        } else if (w == "trleft") {
            filaDefinida_.Izquierda = Medida(n);
        } else if (w == "trgaph") {
            filaDefinida_.Hueco = std::max(0, Medida(n));
        } else if (w == "clcbpat") {
            celdaSiguiente_.Fondo = n;
        } else if (w == "clbrdrt" || w == "clbrdrl" || w == "clbrdrb" || w == "clbrdrr") {
            celdaSiguiente_.Bordes = true;
        } else if (w == "clvertalt") {
            celdaSiguiente_.Vertical = VerticalRtf::Arriba;
        } else if (w == "clvertalc") {
            celdaSiguiente_.Vertical = VerticalRtf::Centro;
        } else if (w == "clvertalb") {
            celdaSiguiente_.Vertical = VerticalRtf::Abajo;
        } else if (w == "cellx") {
            // A row defines no more cells than a row may hold.
            if (definiciones_.size() < kRtfMaxCeldasFila) {
                celdaSiguiente_.BordeDerecho = Medida(n);
                definiciones_.push_back(std::move(celdaSiguiente_));
            }
            celdaSiguiente_ = {};
        } else if (w == "paperw") {
            doc_.Pagina.Ancho = Medida(n);
        } else if (w == "paperh") {
            doc_.Pagina.Alto = Medida(n);
        } else if (w == "margl") {
            doc_.Pagina.MargenIzquierdo = std::max(0, Medida(n));
        } else if (w == "margr") {
            doc_.Pagina.MargenDerecho = std::max(0, Medida(n));
        } else if (w == "margt") {
            doc_.Pagina.MargenSuperior = std::max(0, Medida(n));
        } else if (w == "margb") {
            doc_.Pagina.MargenInferior = std::max(0, Medida(n));
        } else if (w == "cell") {
            FinCelda();
        } else if (w == "row") {
            FinFila();
        }
    }

    std::string_view b_;
    std::size_t i_ = 0;
    std::vector<Estado> pila_;
    DocumentoRtf doc_;
    std::string pendiente_; // Windows-1252 bytes not yet in a run
    int saltar_ = 0;        // fallback characters of a \u still to skip
    ParrafoRtf parrafo_;
    CeldaRtf celda_;
    FilaRtf fila_;
    static constexpr std::size_t kLargoNombreFuente = 255;
    static constexpr std::size_t kMaxTramos = 50000;
    static constexpr std::size_t kMaxTramosParrafo = 100;
    static constexpr std::size_t kMaxTextoParrafo = 32768; // UTF-8 bytes

    std::vector<CeldaRtf> definiciones_; // the cells \trowd defines, without text
    CeldaRtf celdaSiguiente_;            // properties of the next \cellx
    FilaRtf filaDefinida_;               // row properties of the last \trowd
    bool tablaAbierta_ = false;
    std::size_t exceso_ = 0; // open groups past the bound of nesting
    std::size_t parrafos_ = 0, celdas_ = 0, tramos_ = 0, texto_ = 0;
    std::size_t largo_ = 0; // text of the paragraph being gathered
    int fuentePorDefecto_ = 0;
    int fuente_ = -1;
    std::string nombreFuente_;
    ColorRtf color_;
};

} // namespace

DocumentoRtf LeerRtf(std::string_view bytes) {
    return Lector(bytes).Leer();
}

} // namespace sokav
