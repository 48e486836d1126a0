#pragma once
// The numeric edit under every quantity field: one extended-precision number, the text
// that shows it, the display format, the reading of typed text, the key filter and the
// range check on leaving. It holds what a person sees; a view (the Qt widget, or a test)
// shows it and calls its user verbs. The number is always the number its text shows:
// every change of the text reads it back.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace sokav {

// A text that does not read as a number. what() is
// "'<text>' is not a valid floating point value".
struct ErrorConversion : std::runtime_error {
    explicit ErrorConversion(const std::string& texto);
    std::string texto; // the text as cleaned before conversion
};

struct Color {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

enum class Alineacion { Izquierda, Derecha, Centro };

// What the view does with a typed character.
enum class DecisionCaracter {
    Insertar,         // let the edit insert it (accepted character, or a control character)
    Tragar,           // swallow it silently (already handled by the model: Ctrl+N)
    Pitido,           // swallow it with the standard warning beep
    SiguienteControl, // swallow it and move the focus to the next control (Enter)
    Deshacer,         // swallow it and undo the last typing (Escape)
    SeleccionarTodo,  // swallow it and select all the text (Ctrl+A)
};

// Keys seen before they become characters.
enum class Tecla { Arriba, Abajo, Suprimir, Insertar, Otra };

enum class DecisionTecla {
    Pasar,            // the edit handles the key as usual
    Tragar,           // swallow it
    ControlAnterior,  // swallow it and move the focus to the previous control
    SiguienteControl, // swallow it and move the focus to the next control
};

class TESBSciFloatEdit {
  public:
    // Bounds error kinds: 1 below BoundLower, 2 above BoundUpper.
    using TESBBoundsValidationEvent =
        std::function<void(TESBSciFloatEdit& sender, const std::string& texto, int tipo)>;
    using Evento = std::function<void(TESBSciFloatEdit& sender)>;

    explicit TESBSciFloatEdit(std::string nombre = {});
    virtual ~TESBSciFloatEdit() = default;
    TESBSciFloatEdit(const TESBSciFloatEdit&) = delete;
    TESBSciFloatEdit& operator=(const TESBSciFloatEdit&) = delete;

    const std::string& Name() const { return nombre_; }

    // --- The number and its text
    long double AsFloat();          // runs ReadValue first; may throw ErrorConversion
    void SetAsFloat(long double x); // re-formats unless x equals the number exactly
    long double Numero() const { return numero_; } // the number held, without reading
    // How many times the program has written the number (SetAsFloat or SetNull(true)),
    // whether or not it changed: tells a recalculation which results it wrote.
    unsigned Escrituras() const { return escrituras_; }
    // The number that reading the text would give, without changing the edit; the
    // number held when the text does not read.
    long double NumeroLeido() const noexcept;
    std::string Text() const;                                  // empty in the null state
    void SetText(const std::string& s);                        // may throw ErrorConversion
    const std::string& TextoVisible() const { return texto_; } // what the box shows now

    bool Null() const { return null_; }
    void SetNull(bool valor);
    const std::string& NullStr() const { return nullStr_; }
    void SetNullStr(const std::string& s);
    bool BlankWhenNull() const { return blankWhenNull_; }
    void SetBlankWhenNull(bool valor);
    bool AllowKbdNull() const { return allowKbdNull_; }
    void SetAllowKbdNull(bool valor) { allowKbdNull_ = valor; }

    // --- Display format
    int DecimalPlaces() const { return decimalPlaces_; }
    void SetDecimalPlaces(int valor); // 0 to 255
    bool SciRange() const { return sciRange_; }
    void SetSciRange(bool valor);
    long double SciMin() const { return sciMin_; }
    void SetSciMin(long double valor);
    long double SciMax() const { return sciMax_; }
    void SetSciMax(long double valor);
    bool TrimTrailingZeroes() const { return trimTrailingZeroes_; }
    void SetTrimTrailingZeroes(bool valor);
    bool FullAccuracy() const { return fullAccuracy_; }
    void SetFullAccuracy(bool valor);

    // The text for a number in this edit's format (what DisplayValue would write).
    std::string Formatear(long double x) const;

    // --- Range check
    long double BoundLower() const { return boundLower_; }
    void SetBoundLower(long double valor) { boundLower_ = valor; }
    long double BoundUpper() const { return boundUpper_; }
    void SetBoundUpper(long double valor) { boundUpper_ = valor; }
    bool BoundsEnabled() const { return boundsEnabled_; }
    virtual void SetBoundsEnabled(bool valor) { boundsEnabled_ = valor; }
    TESBBoundsValidationEvent OnBoundsError;
    // Shows the built-in bounds messages when OnBoundsError is not assigned: the form
    // installs its modal error box here. Afterwards the edit asks its views for the focus.
    std::function<void(const std::string& mensaje)> MostrarMensaje;

    // --- Appearance and state seen by the view
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool valor);
    Color ColorRO() const { return colorRO_; }
    void SetColorRO(Color c);
    bool Visible() const { return visible_; }
    virtual void SetVisible(bool valor);
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool valor);
    Alineacion Alignment() const { return alignment_; }
    void SetAlignment(Alineacion a);
    bool TabStop() const { return !readOnly_; }

    // --- Events
    Evento OnChange; // after every change of the text, after ReadValue
    Evento OnNull;   // Ctrl+N put the edit into the null state
    Evento OnExit;   // the user left the edit (after the exit steps)

    // --- Views: told after anything they show may have changed, or when the edit wants
    // the focus back (after a built-in bounds message).
    int Observar(std::function<void()> alCambiar);
    void DejarDeObservar(int id);
    int ObservarFoco(std::function<void()> pedirFoco);
    void DejarDeObservarFoco(int id);

    // --- Overridable steps
    virtual void DisplayValue();
    virtual void ReadValue(); // may throw ErrorConversion
    virtual void CheckBounds();
    static long double ParseNumber(const std::string& s); // may throw ErrorConversion
    // The text as ParseNumber cleans it before converting (first "%" and every ","
    // removed, blanks trimmed, a trailing sign, exponent letter or point dropped): the
    // text that a conversion error quotes.
    static std::string TextoNumerico(const std::string& s);

    // --- Loading from a form definition: while loading, text changes neither read the
    // text nor raise OnChange.
    virtual void IniciarCarga() { cargando_ = true; }
    virtual void TerminarCarga() { cargando_ = false; }
    bool Cargando() const { return cargando_; }

    // --- User verbs
    // The user changed the text of the box to `texto` (typing, pasting, deleting,
    // undoing): change handling runs. Throws ErrorConversion when the text does not read;
    // the text stays as typed and the number keeps its value.
    void UsuarioCambiaTexto(const std::string& texto);
    // Key filter for one typed character (its code point). May change the model (Ctrl+N
    // enters the null state; an accepted character in the null state empties the text).
    DecisionCaracter FiltrarCaracter(char32_t c);
    DecisionTecla FiltrarTecla(Tecla tecla, bool shift, bool ctrl, bool alt) const;
    // The focus leaves the edit: ReadValue, DisplayValue, CheckBounds when enabled,
    // OnExit. A conversion error is thrown and the remaining steps do not run.
    void Salir();

    // --- Everything the program or a person may change after construction, to put the
    // edit back exactly as it was without raising any event: a sweep starts every case
    // from the loaded study. Views are told once.
    struct Memoria {
        long double numero = 0;
        std::string texto;
        bool null = false;
        std::string nullStr;
        bool blankWhenNull = false;
        int decimalPlaces = 0;
        bool sciRange = false;
        long double sciMin = 0, sciMax = 0;
        bool trimTrailingZeroes = false;
        bool fullAccuracy = false;
        long double boundLower = 0, boundUpper = 0;
        bool boundsEnabled = false;
        bool readOnly = false;
        Color colorRO;
        bool visible = true;
        bool enabled = true;
        Alineacion alignment = Alineacion::Izquierda;
    };
    Memoria Recordar() const;
    void Restablecer(const Memoria& m);

  protected:
    // Sets the box text and runs the change handling (unless loading).
    void PonerTextoPlataforma(const std::string& s);
    void Avisar();
    void PedirFoco();
    std::string FormatoCientificoCompleto(long double x) const; // untrimmed scientific

    long double numero_ = 0;

  private:
    std::string nombre_;
    std::string texto_;
    unsigned escrituras_ = 0;
    bool null_ = false;
    std::string nullStr_;
    bool blankWhenNull_ = false;
    bool allowKbdNull_ = true;
    int decimalPlaces_ = 4;
    bool sciRange_ = false;
    long double sciMin_ = 0.0001L;
    long double sciMax_ = 1000000.0L;
    bool trimTrailingZeroes_ = false;
    bool fullAccuracy_ = false;
    long double boundLower_ = 0;
    long double boundUpper_ = 0;
    bool boundsEnabled_ = false;
    bool readOnly_ = false;
    Color colorRO_{181, 189, 204};
    bool visible_ = true;
    bool enabled_ = true;
    Alineacion alignment_ = Alineacion::Izquierda;
    bool cargando_ = false;
    struct Observador {
        int id;
        std::function<void()> f;
    };
    std::vector<Observador> observadores_;
    std::vector<Observador> observadoresFoco_;
    int siguienteId_ = 1;
};

} // namespace sokav
