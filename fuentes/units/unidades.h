#pragma once
// The quantity field: a numeric edit with a caption label on its left and a unit
// selector on its right. The program reads and writes the quantity only through
// BaseValue, in the base unit; the user picks the unit it is shown in. Each unit entry
// "name|factor|offset" relates a unit to the reference unit of its list by
// shown = reference × factor + offset, which covers temperature scales too.

#include "units/sci_float_edit.h"

#include <string>
#include <vector>

namespace sokav {

// One unit entry taken apart by its first and last "|". The name is the text before
// the first "|" (empty without one); the factor the text between the first and the last
// "|" (0 when missing or unreadable); the offset the text after the last "|" (1 when
// missing or unreadable).
struct EntradaUnidad {
    std::string nombre;
    long double factor = 0;
    long double offset = 1;
};
EntradaUnidad LeerEntradaUnidad(const std::string& entrada);

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};
struct Punto {
    int x = 0, y = 0;
};
// Where the caption label and the unit selector go beside an edit: the label 3 pixels
// left of the edit, the selector 3 pixels right of it, both centred vertically (integer
// division truncating toward zero). Sizes are the label's and selector's own.
struct PosicionSubControles {
    Punto etiqueta;
    Punto selector;
};
PosicionSubControles ColocarSubControles(const Rect& edit, int anchoEtiqueta, int altoEtiqueta,
                                         int anchoSelector, int altoSelector);

class TUnidades : public TESBSciFloatEdit {
  public:
    static constexpr int AnchoSelector = 80;
    static constexpr int CifrasLimites = 15; // significant digits of the display bounds

    // DecimalPlaces 3, SciRange on, right-aligned, TrimTrailingZeroes on; units "m|1|0";
    // the caption starts as the control name.
    explicit TUnidades(std::string nombre = {});

    // --- Unit list
    const std::vector<std::string>& Units() const { return units_; }
    void SetUnits(const std::vector<std::string>& units);                // copies and re-parses
    const std::vector<std::string>& Nombres() const { return nombres_; } // selector items
    const std::vector<long double>& Factors() const { return factors_; }
    const std::vector<long double>& Offsets() const { return offsets_; }

    int BaseUnit() const { return baseUnit_; }
    void SetBaseUnit(int i) { baseUnit_ = i; } // stores the index, nothing else
    int DefaultUnit() const { return defaultUnit_; }
    // Stores the index, selects that unit and runs UnitChange as if the user picked it
    // (while loading, only stores it).
    void SetDefaultUnit(int i);
    int CurrentUnit() const { return currentUnit_; }
    // The selector's item index (-1: nothing selected). Setting it does not run
    // UnitChange; ElegirUnidad is the user's pick.
    int ItemIndex() const { return itemIndex_; }
    void SetItemIndex(int i);
    std::string NombreUnidadElegida() const; // empty when nothing is selected

    bool AutoRecalculate() const { return autoRecalculate_; }
    void SetAutoRecalculate(bool valor) { autoRecalculate_ = valor; }

    // --- Range in base units
    long double BaseMax() const { return baseMax_; }
    void SetBaseMax(long double valor) { baseMax_ = valor; }
    long double BaseMin() const { return baseMin_; }
    void SetBaseMin(long double valor) { baseMin_ = valor; }
    bool UseRange() const { return useRange_; }
    void SetUseRange(bool valor); // also sets BoundsEnabled, then UpdateRange
    void UpdateRange();

    // --- The quantity in the base unit
    long double BaseValue(); // re-reads the text; may throw ErrorConversion
    void SetBaseValue(long double x);
    // The base value of a number shown in the current unit.
    long double EnBase(long double mostrado) const;

    // Reading the text also refuses a number whose base value is beyond what the engine
    // and the project file hold (a 64-bit double): the conversion error is raised and
    // the number keeps its last value, as for any text that does not read.
    void ReadValue() override;

    // --- Change of unit (the selector's change event)
    void UnitChange();
    // User verb: the user picks item i of the selector.
    void ElegirUnidad(int i);

    // --- Caption label and selector
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& texto);
    bool EtiquetaVisible() const { return Visible(); }
    bool SelectorVisible() const { return Visible(); }

    // A disabled edit converts its number on a change of unit, an enabled one keeps it.
    void SetEnabled(bool valor) override;
    void TerminarCarga() override;

    // The edit's memory with the unit chosen and the caption. The unit list and the
    // range in base units are fixed when the form is built and are not part of it.
    struct MemoriaUnidades {
        Memoria edit;
        int defaultUnit = 0;
        int currentUnit = 0;
        int itemIndex = 0;
        bool autoRecalculate = false;
        std::string caption;
    };
    MemoriaUnidades RecordarUnidades() const;
    void RestablecerUnidades(const MemoriaUnidades& m);

  private:
    void ParseUnits();
    bool IndiceValido(int i) const { return i >= 0 && i < static_cast<int>(factors_.size()); }

    std::vector<std::string> units_;
    std::vector<std::string> nombres_;
    std::vector<long double> factors_;
    std::vector<long double> offsets_;
    int baseUnit_ = 0;
    int defaultUnit_ = 0;
    int currentUnit_ = 0;
    int itemIndex_ = 0;
    bool autoRecalculate_ = false;
    long double baseMax_ = 0;
    long double baseMin_ = 0;
    bool useRange_ = false;
    std::string caption_;
};

// The value-with-unit text: the number the edit shows in the general format, a blank
// and the selected unit's name ("3 cm/km", "1E-5 m/m").
std::string TextoConUnidad(const TUnidades& edit);

} // namespace sokav
