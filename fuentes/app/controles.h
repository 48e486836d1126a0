#pragma once
// Models of the main window's controls other than the quantity edits: what a person
// sees (caption, visible, checked, items, lines) and the events a person raises. A
// view (the desktop shell) listens through AlCambiar; the form hangs its handlers on
// the On... events.
//
// Program writes follow the desktop toolkit the form was designed for: writing Checked
// of a check box or radio button raises its click when the state changes, writing
// ItemIndex of a selection list raises nothing. The user verbs (Pulsar, Elegir...) are
// what a person's gesture does.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sokav {

class TControl {
  public:
    explicit TControl(std::string nombre) : nombre_(std::move(nombre)) {}
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    const std::string& Nombre() const { return nombre_; }
    bool Visible() const { return visible_; }
    void SetVisible(bool v);

    // The view's hook: called after any change of what the control shows.
    std::function<void()> AlCambiar;

    // How many times the program has written the content of a memo, chart or graph
    // list (cleared or added to): tells a recalculation which of them it wrote.
    unsigned Escrituras() const { return escrituras_; }

  protected:
    void Avisar() {
        if (AlCambiar)
            AlCambiar();
    }
    void Escrito() { ++escrituras_; }

  private:
    std::string nombre_;
    bool visible_ = true;
    unsigned escrituras_ = 0;
};

// A control with a caption of its own.
class TConTitulo : public TControl {
  public:
    using TControl::TControl;
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string c);

  private:
    std::string caption_;
};

class TEtiqueta : public TConTitulo {
  public:
    using TConTitulo::TConTitulo;
};

// What check boxes and radio buttons share: a checked state and a click event.
class TMarcable : public TConTitulo {
  public:
    using TConTitulo::TConTitulo;
    bool Checked() const { return checked_; }
    // Puts the state back as it was remembered: no click, the view is told.
    void RestablecerMarcado(bool c) { Marcar(c); }

    std::function<void()> OnClick;

  protected:
    // Sets the state and tells the view; false when it was already so.
    bool Marcar(bool c);
    void Click() {
        if (OnClick)
            OnClick();
    }

  private:
    bool checked_ = false;
};

class TCasilla : public TMarcable {
  public:
    using TMarcable::TMarcable;
    // Program write: raises OnClick when the state changes.
    void SetChecked(bool c);
    // A person's click: toggles the box and raises OnClick.
    void Pulsar() { SetChecked(!Checked()); }
};

// Radio buttons of one group: checking one unchecks the others of the same group.
class TOpcion : public TMarcable {
  public:
    using TMarcable::TMarcable;
    // Program write: checking raises OnClick when the state changes.
    void SetChecked(bool c);
    // A person's click: checks this button, raising OnClick when it was not checked.
    // Clicking a button that is already checked changes nothing and raises nothing.
    void Pulsar() { SetChecked(true); }
    // Siblings of the same group, set by the form.
    std::vector<TOpcion*> Grupo;
};

// A drop-down selection list (no free text).
class TLista : public TControl {
  public:
    using TControl::TControl;
    const std::vector<std::string>& Items() const { return items_; }
    int Count() const { return static_cast<int>(items_.size()); }
    void Clear();
    void Add(std::string item);
    void SetItems(std::vector<std::string> items);
    int ItemIndex() const { return indice_; }
    // Program write: no event. An index outside the items selects nothing (-1).
    void SetItemIndex(int i);
    // A person's pick: selects item i and raises OnChange.
    void Elegir(int i);
    // The selected text, or empty when nothing is selected.
    std::string Text() const;

    std::function<void()> OnChange;

  private:
    std::vector<std::string> items_;
    int indice_ = -1;
};

// A read-only memo of findings, one per line.
class TMemo : public TControl {
  public:
    using TControl::TControl;
    const std::vector<std::string>& Lines() const { return lineas_; }
    void Clear();
    void Add(std::string linea);

  private:
    std::vector<std::string> lineas_;
};

class TBoton : public TConTitulo {
  public:
    using TConTitulo::TConTitulo;
    void Pulsar() {
        if (OnClick)
            OnClick();
    }
    std::function<void()> OnClick;
};

// The value an entry of a graph list carries: one extended-precision number, fixed
// when the entry is made.
struct TValor {
    explicit TValor(long double v) : Valor(v) {}
    const long double Valor;
};

struct EntradaGrafico {
    std::string Texto;
    std::unique_ptr<TValor> Valor; // owned by the list
};

// A list of graphable results; each entry owns its value.
class TListaGrafico : public TControl {
  public:
    using TControl::TControl;
    const std::vector<EntradaGrafico>& Entradas() const { return entradas_; }
    int Count() const { return static_cast<int>(entradas_.size()); }
    // Releases every value and removes every entry.
    void Vaciar();
    void Agregar(std::string texto, long double valor);
    int ItemIndex() const { return indice_; }
    void SetItemIndex(int i);
    // A person's click on entry i (or on the list without changing the selection when
    // i < 0): raises OnClick.
    void Pulsar(int i = -1);

    std::function<void()> OnClick;

  private:
    std::vector<EntradaGrafico> entradas_;
    int indice_ = -1;
};

// One tab of pcTabs.
class TPestana : public TConTitulo {
  public:
    using TConTitulo::TConTitulo;
    bool Resaltada() const { return resaltada_; }
    void SetResaltada(bool r);

    std::function<void()> OnShow;

  private:
    bool resaltada_ = false;
};

// The status panel along the bottom of the window: a caption on the standard colour
// or on red.
class TPanelEstado : public TControl {
  public:
    using TControl::TControl;
    const std::string& Caption() const { return caption_; }
    bool Rojo() const { return rojo_; }
    void Mostrar(std::string caption, bool rojo);

  private:
    std::string caption_ = "OK";
    bool rojo_ = false;
};

// One point of a chart series with its mark label.
struct PuntoSerie {
    double X = 0;
    double Y = 0;
    std::string Etiqueta;
};

// The rating-curve chart: Series1 the curve, Series2 the full-bank point.
class TGrafica : public TControl {
  public:
    using TControl::TControl;
    std::string Titulo, TituloEjeX, TituloEjeY;
    const std::vector<PuntoSerie>& Series1() const { return serie1_; }
    const std::vector<PuntoSerie>& Series2() const { return serie2_; }
    void Limpiar();
    void AgregarSerie1(PuntoSerie p) { serie1_.push_back(std::move(p)); }
    void AgregarSerie2(PuntoSerie p) { serie2_.push_back(std::move(p)); }
    void Listo() { Avisar(); }

  private:
    std::vector<PuntoSerie> serie1_, serie2_;
};

} // namespace sokav
