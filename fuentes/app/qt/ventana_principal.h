#pragma once
// The desktop main window over the headless form: the fourteen tabs with a widget for
// every control model, the status panel, the menu, the closing question and the
// window placement. It decides nothing: it shows the models and passes every gesture
// to the form's user verbs.

#include "app/catalogo.h"
#include "app/main_form.h"
#include "app/qt/persona_qt.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QAbstractButton;
class QLabel;
class QTabWidget;
class QVBoxLayout;

namespace sokav {

class BarraPestanas;
class Columna;
class Fila;
class MarcasValidez;

class VentanaPrincipal : public QMainWindow {
    Q_OBJECT

  public:
    // persona, grafico and reporte: what the form uses to reach a person, the graph
    // window and the report view; when not given, the window's own (message boxes and
    // file dialogs; the "Graficación" window; the Reporte tab's view). Those
    // given must outlive the window.
    explicit VentanaPrincipal(Persona* persona = nullptr, VentanaGrafico* grafico = nullptr,
                              VistaReporte* reporte = nullptr, QWidget* padre = nullptr);
    ~VentanaPrincipal() override;

    TMainForm& Formulario() { return *form_; }
    // Whether the start-up shows the splash window first. The program always does;
    // scripted runs, tests and benchmarks skip it so that nothing waits for a click.
    enum class Presentacion { Omitir, Mostrar };
    // The splash (modal, when asked for), the form's start-up, then the stored placement.
    void Arrancar(Presentacion presentacion = Presentacion::Omitir);
    // Opens a study file as "&Cargar" does once the file is chosen; a file that is not
    // there is reported and nothing is loaded.
    void AbrirEstudio(const QString& ruta);

    // The widget of a control (a quantity field's edit), by control name; null if none.
    QWidget* Control(std::string_view nombre) const;
    QTabWidget* Pestanas() const { return pestanas_; }
    // The rows of tabs a person clicks (the pages' own tab bar is hidden).
    BarraPestanas* Barra() const { return barra_; }
    QLabel* Panel() const { return panel_; }
    // The validity marks beside the scour results (marcas_validez.h).
    MarcasValidez* Marcas() const { return marcas_.get(); }

    // Runs a person's gesture through the form and shows the form's state afterwards.
    void Gesto(const std::function<void()>& accion);
    void RefrescarTodo();

  protected:
    void closeEvent(QCloseEvent* evento) override;

  private:
    void ConstruirMenu();
    void AbrirEstudioParametrico();
    QWidget* ConstruirPestana(const DefPestana& def);
    void ConstruirGrupo(const DefGrupo& grupo, QVBoxLayout* capa, Columna& columna,
                        bool memoAlLado);
    void MostrarCajasConContenido();
    // The model tells the widget when what it shows changes.
    void Enganchar(TControl& modelo, std::function<void()> refrescar);
    void Vincular(const std::string& nombre, QWidget* widget, std::function<void()> refrescar);
    template <typename Modelo>
    void VincularMarcable(const std::string& nombre, Modelo& m, QAbstractButton* w, Fila* fila,
                          const std::function<void(std::function<void()>)>& gesto);
    void RefrescarPestanas();
    void RefrescarPanel();
    void PestanaElegida(int indice);
    void GuardarColocacion();
    void RestaurarColocacion();

    std::unique_ptr<PersonaQt> personaPropia_;
    std::unique_ptr<TMainForm> form_;

    QTabWidget* pestanas_ = nullptr;
    BarraPestanas* barra_ = nullptr;
    QLabel* panel_ = nullptr;
    std::map<std::string, QPointer<QWidget>, std::less<>> widgets_;
    std::vector<std::function<void()>> refrescos_;
    std::vector<std::unique_ptr<Columna>> columnas_;
    std::vector<QPointer<QWidget>> cajas_;
    std::vector<std::pair<TUnidades*, int>> observadores_;
    std::vector<TControl*> enganchados_;
    bool refrescando_ = false;
    std::unique_ptr<MarcasValidez> marcas_;
};

} // namespace sokav
