#include "units/unidades.h"

#include "units/formatos.h"

#include <cmath>

namespace sokav {

EntradaUnidad LeerEntradaUnidad(const std::string& entrada) {
    EntradaUnidad e;
    auto primera = entrada.find('|');
    auto ultima = entrada.rfind('|');
    if (primera == std::string::npos) {
        // Without separators there is neither a name nor numbers: factor 0, offset 1.
        return e;
    }
    e.nombre = entrada.substr(0, primera);
    std::string_view resto(entrada);
    if (ultima > primera)
        e.factor = LeerDecimal(resto.substr(primera + 1, ultima - primera - 1), 0);
    e.offset = LeerDecimal(resto.substr(ultima + 1), 1);
    return e;
}

PosicionSubControles ColocarSubControles(const Rect& edit, int anchoEtiqueta, int altoEtiqueta,
                                         int anchoSelector, int altoSelector) {
    (void)anchoSelector; // the selector keeps its width; only its left edge is placed
    PosicionSubControles p;
    p.etiqueta.x = edit.left - anchoEtiqueta - 3;
    p.etiqueta.y = edit.top + (edit.height - altoEtiqueta) / 2;
    p.selector.x = edit.left + edit.width + 3;
    p.selector.y = edit.top + (edit.height - altoSelector) / 2;
    return p;
}

TUnidades::TUnidades(std::string nombre) : TESBSciFloatEdit(std::move(nombre)) {
    caption_ = Name();
    units_ = {"m|1|0"};
    ParseUnits();
    SetDecimalPlaces(3);
    SetSciRange(true);
    SetAlignment(Alineacion::Derecha);
    SetTrimTrailingZeroes(true);
}

void TUnidades::SetUnits(const std::vector<std::string>& units) {
    units_ = units;
    ParseUnits();
}

void TUnidades::ParseUnits() {
    nombres_.clear();
    factors_.clear();
    offsets_.clear();
    for (const auto& u : units_) {
        EntradaUnidad e = LeerEntradaUnidad(u);
        nombres_.push_back(e.nombre);
        factors_.push_back(e.factor);
        offsets_.push_back(e.offset);
    }
    itemIndex_ = IndiceValido(currentUnit_) ? currentUnit_ : -1;
    Avisar();
}

void TUnidades::SetDefaultUnit(int i) {
    defaultUnit_ = i;
    if (Cargando())
        return;
    SetItemIndex(i);
    UnitChange();
}

void TUnidades::SetItemIndex(int i) {
    itemIndex_ = IndiceValido(i) ? i : -1;
    Avisar();
}

std::string TUnidades::NombreUnidadElegida() const {
    return IndiceValido(itemIndex_) ? nombres_[static_cast<std::size_t>(itemIndex_)]
                                    : std::string();
}

void TUnidades::SetUseRange(bool valor) {
    useRange_ = valor;
    SetBoundsEnabled(valor);
    UpdateRange();
}

// The bounds keep 15 significant digits: the limit 6E-5 m times 1000 lies a few units
// of the last extended digit above 0.06, and a limit given as a double lies off its
// decimal value; either way a person typing the limit itself would be told it is out of
// range.
void TUnidades::UpdateRange() {
    if (!useRange_)
        return;
    int c = currentUnit_;
    long double superior = baseMax_, inferior = baseMin_;
    if (c != baseUnit_ && IndiceValido(c)) {
        auto f = factors_[static_cast<std::size_t>(c)];
        auto o = offsets_[static_cast<std::size_t>(c)];
        superior = baseMax_ * f + o;
        inferior = baseMin_ * f + o;
    }
    SetBoundUpper(RedondearCifras(superior, CifrasLimites));
    SetBoundLower(RedondearCifras(inferior, CifrasLimites));
}

long double TUnidades::BaseValue() {
    return EnBase(AsFloat());
}

long double TUnidades::EnBase(long double v) const {
    int c = currentUnit_, b = baseUnit_;
    if (c == b || !IndiceValido(c) || !IndiceValido(b))
        return v;
    auto fc = factors_[static_cast<std::size_t>(c)];
    if (fc == 0)
        return v;
    auto oc = offsets_[static_cast<std::size_t>(c)];
    return ((v - oc) / fc) * factors_[static_cast<std::size_t>(b)] +
           offsets_[static_cast<std::size_t>(b)];
}

void TUnidades::ReadValue() {
    const long double previo = numero_;
    TESBSciFloatEdit::ReadValue();
    if (!Null() && !std::isfinite(static_cast<double>(EnBase(numero_)))) {
        numero_ = previo;
        throw ErrorConversion(TextoNumerico(TextoVisible()));
    }
}

void TUnidades::SetBaseValue(long double x) {
    int c = itemIndex_, b = baseUnit_;
    // With no unit selected (or no base unit in the list) the number is shown as given.
    if (c == b || !IndiceValido(c) || !IndiceValido(b)) {
        SetAsFloat(x);
        return;
    }
    auto fb = factors_[static_cast<std::size_t>(b)];
    if (fb == 0)
        return;
    long double t = (x - offsets_[static_cast<std::size_t>(b)]) / fb;
    SetAsFloat(factors_[static_cast<std::size_t>(c)] * t + offsets_[static_cast<std::size_t>(c)]);
}

void TUnidades::UnitChange() {
    int anterior = currentUnit_;
    currentUnit_ = itemIndex_;
    int nuevo = currentUnit_;
    UpdateRange();
    // A unit of factor 0 cannot be converted from: the number is then kept as it is.
    if (autoRecalculate_ && IndiceValido(anterior) && IndiceValido(nuevo) &&
        factors_[static_cast<std::size_t>(anterior)] != 0) {
        long double v = AsFloat();
        auto fa = factors_[static_cast<std::size_t>(anterior)];
        auto oa = offsets_[static_cast<std::size_t>(anterior)];
        SetAsFloat(factors_[static_cast<std::size_t>(nuevo)] * ((v - oa) / fa) +
                   offsets_[static_cast<std::size_t>(nuevo)]);
    }
    Avisar();
}

void TUnidades::ElegirUnidad(int i) {
    SetItemIndex(i);
    UnitChange();
}

void TUnidades::SetCaption(const std::string& texto) {
    caption_ = texto;
    Avisar();
}

void TUnidades::SetEnabled(bool valor) {
    bool cambia = valor != Enabled();
    TESBSciFloatEdit::SetEnabled(valor);
    if (cambia)
        autoRecalculate_ = !valor;
}

TUnidades::MemoriaUnidades TUnidades::RecordarUnidades() const {
    return {Recordar(), defaultUnit_, currentUnit_, itemIndex_, autoRecalculate_, caption_};
}

void TUnidades::RestablecerUnidades(const MemoriaUnidades& m) {
    defaultUnit_ = m.defaultUnit;
    currentUnit_ = m.currentUnit;
    itemIndex_ = m.itemIndex;
    autoRecalculate_ = m.autoRecalculate;
    caption_ = m.caption;
    Restablecer(m.edit);
}

void TUnidades::TerminarCarga() {
    TESBSciFloatEdit::TerminarCarga();
    ParseUnits();
    itemIndex_ = IndiceValido(defaultUnit_) ? defaultUnit_ : -1;
    currentUnit_ = itemIndex_;
    Avisar();
}

std::string TextoConUnidad(const TUnidades& edit) {
    return FormatoGeneral(edit.NumeroLeido()) + " " + edit.NombreUnidadElegida();
}

} // namespace sokav
