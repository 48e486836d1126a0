#include "units/sci_float_edit.h"

#include "units/formatos.h"

#include <algorithm>
#include <cmath>

namespace sokav {

namespace {

bool EsBlanco(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

void QuitarBlancosFinales(std::string& s) {
    while (!s.empty() && EsBlanco(s.back()))
        s.pop_back();
}

// Equal for the SciMin/SciMax setters: within 1E-17 of the smaller magnitude.
bool CasiIguales(long double a, long double b) {
    long double menor = std::min(std::fabs(a), std::fabs(b));
    long double tolerancia = (a == 0 || b == 0) ? 1E-17L : 1E-17L * menor;
    return std::fabs(a - b) <= tolerancia;
}

bool Aceptado(char32_t c) {
    return (c >= U'0' && c <= U'9') || c == U'+' || c == U'-' || c == U'E' || c == U'e' ||
           c == U'.' || c == U',';
}

} // namespace

ErrorConversion::ErrorConversion(const std::string& t)
    : std::runtime_error("'" + t + "' is not a valid floating point value"), texto(t) {}

TESBSciFloatEdit::TESBSciFloatEdit(std::string nombre) : nombre_(std::move(nombre)) {
    DisplayValue();
}

// --- The number and its text

long double TESBSciFloatEdit::AsFloat() {
    ReadValue();
    return numero_;
}

void TESBSciFloatEdit::SetAsFloat(long double x) {
    ++escrituras_;
    if (x != numero_ || null_) {
        numero_ = x;
        null_ = false;
        DisplayValue();
    }
}

long double TESBSciFloatEdit::NumeroLeido() const noexcept {
    if (null_)
        return 0;
    if (fullAccuracy_ && FormatoCientificoCompleto(numero_) == texto_)
        return numero_;
    try {
        return ParseNumber(texto_);
    } catch (...) {
        return numero_;
    }
}

std::string TESBSciFloatEdit::Text() const {
    return null_ ? std::string() : texto_;
}

void TESBSciFloatEdit::SetText(const std::string& s) {
    if (s == texto_)
        return;
    if (null_)
        null_ = blankWhenNull_ ? s.empty() : s == nullStr_;
    PonerTextoPlataforma(s);
    ReadValue();
    DisplayValue();
}

void TESBSciFloatEdit::PonerTextoPlataforma(const std::string& s) {
    texto_ = s;
    Avisar();
    if (cargando_)
        return;
    ReadValue();
    if (OnChange)
        OnChange(*this);
}

void TESBSciFloatEdit::SetNull(bool valor) {
    if (valor) {
        ++escrituras_;
        null_ = true;
        numero_ = 0;
        DisplayValue();
    } else if (null_) {
        null_ = false;
        DisplayValue();
    }
    Avisar();
}

void TESBSciFloatEdit::SetNullStr(const std::string& s) {
    if (s == nullStr_)
        return;
    nullStr_ = s;
    if (null_)
        DisplayValue();
}

void TESBSciFloatEdit::SetBlankWhenNull(bool valor) {
    if (valor == blankWhenNull_)
        return;
    blankWhenNull_ = valor;
    DisplayValue();
}

// --- Display format

void TESBSciFloatEdit::SetDecimalPlaces(int valor) {
    valor = std::clamp(valor, 0, 255);
    if (valor == decimalPlaces_)
        return;
    decimalPlaces_ = valor;
    DisplayValue();
}

void TESBSciFloatEdit::SetSciRange(bool valor) {
    if (valor == sciRange_)
        return;
    sciRange_ = valor;
    DisplayValue();
}

void TESBSciFloatEdit::SetSciMin(long double valor) {
    if (CasiIguales(valor, sciMin_))
        return;
    sciMin_ = valor;
    DisplayValue();
}

void TESBSciFloatEdit::SetSciMax(long double valor) {
    if (CasiIguales(valor, sciMax_))
        return;
    sciMax_ = valor;
    DisplayValue();
}

void TESBSciFloatEdit::SetTrimTrailingZeroes(bool valor) {
    if (valor == trimTrailingZeroes_)
        return;
    trimTrailingZeroes_ = valor;
    DisplayValue();
}

void TESBSciFloatEdit::SetFullAccuracy(bool valor) {
    if (valor == fullAccuracy_)
        return;
    fullAccuracy_ = valor;
    if (!valor)
        ReadValue();
}

std::string TESBSciFloatEdit::FormatoCientificoCompleto(long double x) const {
    return FormatoCientifico(x, decimalPlaces_);
}

std::string TESBSciFloatEdit::Formatear(long double x) const {
    long double a = std::fabs(x);
    bool cero = a < 5E-324L;
    bool fijo = sciRange_ && ((sciMin_ < a && a < sciMax_) || cero);
    std::string s = fijo ? FormatoFijo(x, decimalPlaces_) : FormatoCientifico(x, decimalPlaces_);
    return trimTrailingZeroes_ ? QuitarCerosFinales(s) : s;
}

// --- Overridable steps

void TESBSciFloatEdit::DisplayValue() {
    if (null_) {
        SetText(blankWhenNull_ ? std::string() : nullStr_);
        return;
    }
    SetText(Formatear(numero_));
}

void TESBSciFloatEdit::ReadValue() {
    if (null_) {
        numero_ = 0;
        return;
    }
    if (fullAccuracy_ && FormatoCientificoCompleto(numero_) == texto_)
        return;
    numero_ = ParseNumber(texto_);
}

std::string TESBSciFloatEdit::TextoNumerico(const std::string& texto) {
    std::string s = texto;
    if (auto p = s.find('%'); p != std::string::npos)
        s.erase(p, 1);
    std::erase(s, ',');
    QuitarBlancosFinales(s);
    s.erase(0,
            static_cast<std::size_t>(std::find_if_not(s.begin(), s.end(), EsBlanco) - s.begin()));
    // A number still being typed ("1.5e-", "-", "3.") reads as what is there so far.
    while (!s.empty() && std::string_view("+-Ee.").find(s.back()) != std::string_view::npos) {
        s.pop_back();
        QuitarBlancosFinales(s);
    }
    return s;
}

long double TESBSciFloatEdit::ParseNumber(const std::string& texto) {
    const std::string s = TextoNumerico(texto);
    if (s.empty())
        return 0;
    if (auto v = LeerDecimal(s))
        return *v;
    throw ErrorConversion(s);
}

void TESBSciFloatEdit::CheckBounds() {
    if (!boundsEnabled_)
        return;
    int tipo = numero_ < boundLower_ ? 1 : numero_ > boundUpper_ ? 2 : 0;
    if (tipo == 0)
        return;
    if (OnBoundsError) {
        OnBoundsError(*this, Text(), tipo);
        return;
    }
    std::string mensaje = tipo == 1 ? "Your entered Value is below the acceptable limit of " +
                                          FormatoFijo(boundLower_, decimalPlaces_)
                                    : "Your entered Value is above the acceptable limit of " +
                                          FormatoFijo(boundUpper_, decimalPlaces_);
    if (MostrarMensaje)
        MostrarMensaje(mensaje);
    PedirFoco();
}

// --- Appearance

void TESBSciFloatEdit::SetReadOnly(bool valor) {
    readOnly_ = valor;
    Avisar();
}

void TESBSciFloatEdit::SetColorRO(Color c) {
    colorRO_ = c;
    Avisar();
}

void TESBSciFloatEdit::SetVisible(bool valor) {
    visible_ = valor;
    Avisar();
}

void TESBSciFloatEdit::SetEnabled(bool valor) {
    enabled_ = valor;
    Avisar();
}

void TESBSciFloatEdit::SetAlignment(Alineacion a) {
    alignment_ = a;
    Avisar();
}

// --- Views

int TESBSciFloatEdit::Observar(std::function<void()> alCambiar) {
    observadores_.push_back({siguienteId_, std::move(alCambiar)});
    return siguienteId_++;
}

void TESBSciFloatEdit::DejarDeObservar(int id) {
    std::erase_if(observadores_, [id](const Observador& o) { return o.id == id; });
}

int TESBSciFloatEdit::ObservarFoco(std::function<void()> pedirFoco) {
    observadoresFoco_.push_back({siguienteId_, std::move(pedirFoco)});
    return siguienteId_++;
}

void TESBSciFloatEdit::DejarDeObservarFoco(int id) {
    std::erase_if(observadoresFoco_, [id](const Observador& o) { return o.id == id; });
}

void TESBSciFloatEdit::Avisar() {
    if (observadores_.empty())
        return;
    auto copia = observadores_; // a view may stop observing while being told
    for (auto& o : copia)
        o.f();
}

void TESBSciFloatEdit::PedirFoco() {
    auto copia = observadoresFoco_;
    for (auto& o : copia)
        o.f();
}

// --- Memory

TESBSciFloatEdit::Memoria TESBSciFloatEdit::Recordar() const {
    return {numero_,        texto_,      null_,       nullStr_,       blankWhenNull_,
            decimalPlaces_, sciRange_,   sciMin_,     sciMax_,        trimTrailingZeroes_,
            fullAccuracy_,  boundLower_, boundUpper_, boundsEnabled_, readOnly_,
            colorRO_,       visible_,    enabled_,    alignment_};
}

void TESBSciFloatEdit::Restablecer(const Memoria& m) {
    numero_ = m.numero;
    texto_ = m.texto;
    null_ = m.null;
    nullStr_ = m.nullStr;
    blankWhenNull_ = m.blankWhenNull;
    decimalPlaces_ = m.decimalPlaces;
    sciRange_ = m.sciRange;
    sciMin_ = m.sciMin;
    sciMax_ = m.sciMax;
    trimTrailingZeroes_ = m.trimTrailingZeroes;
    fullAccuracy_ = m.fullAccuracy;
    boundLower_ = m.boundLower;
    boundUpper_ = m.boundUpper;
    boundsEnabled_ = m.boundsEnabled;
    readOnly_ = m.readOnly;
    colorRO_ = m.colorRO;
    visible_ = m.visible;
    enabled_ = m.enabled;
    alignment_ = m.alignment;
    Avisar();
}

// --- User verbs

void TESBSciFloatEdit::UsuarioCambiaTexto(const std::string& texto) {
    if (texto == texto_)
        return;
    // Typing over the null text ends the null state, as writing the text does.
    if (null_)
        null_ = blankWhenNull_ ? texto.empty() : texto == nullStr_;
    PonerTextoPlataforma(texto);
}

DecisionCaracter TESBSciFloatEdit::FiltrarCaracter(char32_t c) {
    switch (c) {
    case 13:
        return DecisionCaracter::SiguienteControl;
    case 27:
        return DecisionCaracter::Deshacer;
    case 1:
        return DecisionCaracter::SeleccionarTodo;
    default:
        break;
    }
    if (c == 14 && allowKbdNull_) {
        // A read-only field is not the user's to change, Ctrl+N included.
        if (readOnly_)
            return DecisionCaracter::Pitido;
        SetNull(true);
        if (OnNull)
            OnNull(*this);
        return DecisionCaracter::Tragar;
    }
    if (c < 32)
        return DecisionCaracter::Insertar;
    if (readOnly_ || !Aceptado(c))
        return DecisionCaracter::Pitido;
    if (null_) {
        null_ = false;
        PonerTextoPlataforma(std::string());
    }
    return DecisionCaracter::Insertar;
}

DecisionTecla TESBSciFloatEdit::FiltrarTecla(Tecla tecla, bool shift, bool ctrl, bool alt) const {
    bool sinModificadores = !shift && !ctrl && !alt;
    if (tecla == Tecla::Arriba && sinModificadores)
        return DecisionTecla::ControlAnterior;
    if (tecla == Tecla::Abajo && sinModificadores)
        return DecisionTecla::SiguienteControl;
    if (readOnly_ && (tecla == Tecla::Suprimir || (tecla == Tecla::Insertar && shift)))
        return DecisionTecla::Tragar;
    return DecisionTecla::Pasar;
}

void TESBSciFloatEdit::Salir() {
    ReadValue();
    DisplayValue();
    if (boundsEnabled_)
        CheckBounds();
    if (OnExit)
        OnExit(*this);
}

} // namespace sokav
