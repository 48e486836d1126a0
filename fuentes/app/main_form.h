#pragma once
// The main window as a form without a toolkit: one model per control, found by its
// control name, the engine state, the unsaved-changes mark and the handlers that the
// controls' events run. The desktop shell binds widgets to these models; tests and the
// command-line driver act on it through the user verbs at the end.
//
// Handlers are split over several files of this folder, one per tab or concern; the
// scour driver, the accumulation combos, the graph lists and the report tab live in
// erosion_show.cpp, acumulacion.cpp, graficos_lista.cpp and reporte_pestana.cpp.

#include "app/controles.h"
#include "app/interfaces.h"
#include "app/resultados.h"
#include "engine/estado_motor.h"
#include "engine/notificador.h"
#include "engine/validez.h"
#include "units/unidades.h"

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace sokav {

// Who raised an event. A handler asks it whether the event came from a quantity edit
// (a change of value or of display unit), from a plain check box, or from elsewhere:
// the form itself (one handler calling another), a tab being shown, a radio button, a
// selection list, a button or a graph list. `nombre` is the control's name (empty for
// the form); it stays valid for the life of the form.
struct Emisor {
    enum class Clase { Formulario, Cantidad, Casilla, Opcion, Lista, Pestana, Boton, ListaGrafico };
    Clase clase = Clase::Formulario;
    std::string_view nombre;

    static Emisor Formulario() { return {}; }
    bool EsCantidad() const { return clase == Clase::Cantidad; }
    bool EsCasilla() const { return clase == Clase::Casilla; }
};

// Where and why a recalculation stopped.
struct ParadaCalculo {
    std::string pestana; // caption of the tab whose work stopped
    // The arithmetic fault as the checked arithmetic words it ("división por cero"), or
    // the status line's message of the failed check.
    std::string causa;
    bool falloAritmetico = false;
};

class TMainForm : public Notificador {
  public:
    // The three windows are the shell's (or a test's) and must outlive the form.
    // carpetaPrograma is the folder of the executable, ending with a separator; the
    // report template and the notes document are looked for there.
    TMainForm(Persona& persona, VentanaGrafico& grafico, VistaReporte& reporte,
              std::string carpetaPrograma = {});
    ~TMainForm() override;
    TMainForm(const TMainForm&) = delete;
    TMainForm& operator=(const TMainForm&) = delete;

    // Start-up: template path, start-up values with all the events they raise, first
    // tab active, Modificado cleared, channel then flood-plain bed display. The shell
    // shows its splash before calling it and restores the window placement after.
    void FormCreate();

    // ---- Controls, by control name (std::out_of_range for an unknown name)
    TUnidades& Cantidad(std::string_view nombre);
    TCasilla& Casilla(std::string_view nombre);
    TOpcion& Opcion(std::string_view nombre);
    TLista& Lista(std::string_view nombre);
    TEtiqueta& Etiqueta(std::string_view nombre);
    TMemo& Memo(std::string_view nombre);
    // A graph list (lbValorGrafico...); named apart from the graphs library's ListaGrafico.
    TListaGrafico& ListaValores(std::string_view nombre);
    TBoton& Boton(std::string_view nombre);
    TPestana& Pestana(std::string_view nombre);
    TPanelEstado& Panel1() { return panel1_; }
    TGrafica& Chart1() { return chart1_; }

    bool EsCantidad(std::string_view nombre) const;
    // Names in window order (tab by tab), for views and drivers that list them.
    const std::vector<std::string>& NombresCantidades() const { return ordenCantidades_; }
    // The fourteen tabs in order, and the index of the active one.
    const std::vector<TPestana*>& Pestanas() const { return pestanas_; }
    int PestanaActiva() const { return activa_; }
    // The caption of a quantity edit's label.
    std::string CaptionDe(std::string_view nombreCantidad);

    // ---- State owned for the whole run
    EstadoMotor Motor;
    // Validity notes of the last scour evaluation, for the fields it left visible
    // (advertencias.h)
    std::vector<NotaValidez> Advertencias;
    bool Modificado = false;
    // The study file last loaded or saved (empty before the first): the file dialogs
    // start from it.
    std::string ArchivoEstudio;
    std::string CarpetaPrograma;
    std::string RutaModelo;   // folder of the executable + "ModeloRep.rtf"
    std::string FlujoReporte; // RTF bytes of the last report
    bool FlujoReporteCreado = false;
    // The stream holds a whole report: the last filling of the template succeeded.
    bool FlujoReporteCompleto = false;

    Persona& Dialogos;
    VentanaGrafico& Grafico;
    VistaReporte& Reporte;

    // ---- Handlers (wired to the controls by the constructor)
    void ValoresPorDefecto();
    void Cambios(Emisor sender);
    void rbSinClick(Emisor sender);
    void rbRadioClick(Emisor sender);
    void rbGradoClick(Emisor sender);
    void cConfluenciaClick(Emisor sender);
    void GeometriaShow(Emisor sender);
    void DisipacionShow(Emisor sender);
    void tFluidoShow(Emisor sender);
    void cEditRhoNuClick(Emisor sender);
    void SedimentoShow(Emisor sender);
    void cBSmClick(Emisor sender);
    void cBSpClick(Emisor sender);
    void CohesivoCauce();
    void CohesivoPlanicie();
    void ForzanteShow(Emisor sender);
    void CalculosDeBase();
    void CondicionanteShow(Emisor sender);
    void cContraeClick(Emisor sender);
    void cPilasClick(Emisor sender);
    void eud50mBoundsError(Emisor sender, const std::string& texto, int tipoError);
    void pcTabsChanging();
    void pcTabsChange();
    // Returns whether the window may close.
    bool FormCloseQuery();
    void FormClose();
    void SalirExecute();
    void Ayuda2Click();
    // "Imprimir &Reporte": regenerates the report as the Reporte tab does and, unless
    // the evaluation failed, prints it.
    void ImprimirReporteClick();

    // The status line: "Error de cálculo en <tab>: <cause>" in red after an arithmetic
    // fault, otherwise from the engine flags.
    void MostrarEstado();

    // One recalculation runs from the handler an event starts to the end of that
    // handler; the handlers it runs first join it. If it stops, on a failed check or on
    // an arithmetic fault, every result it did not write is emptied (ResultadosPantalla).
    class Recalculo {
      public:
        // `pestana`: the name of the tab whose work the handler does.
        Recalculo(TMainForm& f, std::string_view pestana);
        ~Recalculo();
        Recalculo(const Recalculo&) = delete;
        Recalculo& operator=(const Recalculo&) = delete;

        // Runs the handler's computing steps. An arithmetic fault, or any other error,
        // ends the whole recalculation: FalloCalculo is set, so the handlers around this
        // one stop too, and the status line says where and why.
        template <typename F> void Proteger(F&& f);

        // The tab whose work runs now; the scour driver moves it along its seven tabs.
        std::string_view pestana;

      private:
        TMainForm& f_;
        bool primero_;
    };

    // Where and why the last recalculation stopped; nothing while it completed.
    std::optional<ParadaCalculo> Parada() const;
    // The report's opening paragraph about that stop (UTF-8 RTF text with its paragraph
    // mark), or an empty text.
    std::string ParrafoParada() const;

    // ---- Scour tabs (erosion_show.cpp, acumulacion.cpp, graficos_lista.cpp)
    void ErosionShow(Emisor sender);
    void cbGenChange(Emisor sender);
    // Rebuilds the seven graph lists and refreshes cbGen and cbLat.
    void ReconstruirListasGraficos();
    void Button1Click(Emisor sender);
    void Button2Click(Emisor sender);
    void Button3Click(Emisor sender);
    void Button4Click(Emisor sender);
    void Button5Click(Emisor sender);
    void Button6Click(Emisor sender);
    void Button7Click(Emisor sender);

    // ---- Report tab (reporte_pestana.cpp)
    void TabSheet5Show(Emisor sender);
    void Button8Click(Emisor sender);

    // ---- Engine messages (Shields curve out of range) go to a message box.
    void MostrarMensaje(const std::string& texto) override;

    // ---- User verbs: what a person does. An error that escapes the handlers goes to
    // the standard error box (Persona::Mensaje) and the form goes on.
    // Moves to a tab (no effect when it is already the active one, as a click on the
    // active tab of the window does nothing).
    void MostrarPestana(std::string_view nombre);
    // Moves to a tab and runs its show handler even when it is already the active one:
    // a driver that reports what a tab shows needs it computed from the inputs of now.
    void MostrarPestanaDeNuevo(std::string_view nombre);
    // Types a text into a quantity edit (replacing its text) and leaves it.
    void Escribir(std::string_view edit, const std::string& texto);
    // Types without leaving (the change event runs on the new text).
    void Teclear(std::string_view edit, const std::string& texto);
    // Leaves a quantity edit (re-formats it, checks its range).
    void Salir(std::string_view edit);
    // Picks the unit at index i, or by its name, in an edit's unit selector.
    void ElegirUnidad(std::string_view edit, int indice);
    void ElegirUnidad(std::string_view edit, const std::string& unidad);
    // Clicks a check box or a radio button.
    void Pulsar(std::string_view nombre);
    // Picks item i of a selection list.
    void ElegirItem(std::string_view lista, int indice);
    // Clicks entry i of a graph list.
    void PulsarListaGrafico(std::string_view lista, int indice);
    // Presses a button.
    void PulsarBoton(std::string_view boton);
    // Runs any other gesture (a menu entry, for example) as the verbs above do.
    void Gesto(const std::function<void()>& accion);
    // Asks the window to close; true when it closed.
    bool PedirCierre();
    bool Cerrada() const { return cerrada_; }

  private:
    friend class RecuerdoFormulario;

    void CrearControles();
    void ConectarEventos();
    template <typename F> void ComoPersona(F&& f);
    void MostrarCurvaDeDescarga();
    // The Geometría bend fields shown for one bend option (and the study marked).
    void MostrarCurvatura(bool radio, bool area, bool grado);
    // The diameter or compaction fields of one bed, then the Sedimento tab again.
    void MostrarLechoCohesivo(const std::string& lado);

    // Handlers look controls up by name all the time (a scour evaluation does it about
    // two hundred times): hashed, and found from a string_view without a copy.
    struct HashNombre {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <typename T>
    using PorNombre =
        std::unordered_map<std::string, std::unique_ptr<T>, HashNombre, std::equal_to<>>;
    PorNombre<TUnidades> cantidades_;
    PorNombre<TControl> controles_;
    std::vector<std::string> ordenCantidades_;
    std::vector<TPestana*> pestanas_;
    // The start of every cascade: FalloCalculo, the validity flags and the stop cleared.
    void IniciarCascada();
    void FalloDeCalculo(std::string_view pestana, const std::string& causa);
    std::string CaptionPestana(std::string_view nombre);

    int activa_ = 0;
    bool cerrada_ = false;
    int recalculos_ = 0; // handlers of the running recalculation, nested
    ResultadosPantalla resultados_;
    std::optional<ParadaCalculo> parada_;
    TPanelEstado panel1_{"Panel1"};
    TGrafica chart1_{"Chart1"};
};

template <typename F> void TMainForm::Recalculo::Proteger(F&& f) {
    try {
        f();
    } catch (const std::exception& ex) {
        f_.FalloDeCalculo(pestana, ex.what());
    } catch (...) {
        f_.FalloDeCalculo(pestana, "error desconocido");
    }
}

} // namespace sokav
