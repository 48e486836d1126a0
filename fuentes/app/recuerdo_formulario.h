#pragma once
// The whole state of a form as a person and the engine left it: every control, the
// engine record, the validity notes, the active tab, the status panel, the chart, the report bytes
// and the unsaved-changes mark. Putting it back raises no event, so a form can run one case, be put
// back, and run the next as if it had just been loaded: nothing of one case reaches another
// (results a stopped evaluation did not refresh, an error stop, the accumulation choices, a text
// that did not read).

#include "app/controles.h"
#include "engine/estado_motor.h"
#include "engine/validez.h"
#include "units/unidades.h"

#include <string>
#include <utility>
#include <vector>

namespace sokav {

class TMainForm;

class RecuerdoFormulario {
  public:
    explicit RecuerdoFormulario(TMainForm& form);
    // Puts `form` (the one remembered) back as it was.
    void Restablecer(TMainForm& form) const;

  private:
    struct Lista {
        TLista* control;
        bool visible;
        std::vector<std::string> items;
        int indice;
    };
    struct ListaGrafico {
        TListaGrafico* control;
        bool visible;
        std::vector<std::pair<std::string, long double>> entradas;
        int indice;
    };
    struct Marcable {
        TMarcable* control;
        bool visible;
        std::string caption;
        bool marcado;
    };
    struct ConTitulo {
        TConTitulo* control; // labels, buttons and tabs
        TPestana* pestana;   // the same control when it is a tab
        bool visible;
        std::string caption;
        bool resaltada;
    };
    struct Memo {
        TMemo* control;
        bool visible;
        std::vector<std::string> lineas;
    };

    std::vector<std::pair<TUnidades*, TUnidades::MemoriaUnidades>> cantidades_;
    std::vector<Lista> listas_;
    std::vector<ListaGrafico> graficos_;
    std::vector<Marcable> marcables_;
    std::vector<ConTitulo> titulados_;
    std::vector<Memo> memos_;

    EstadoMotor motor_;
    std::vector<NotaValidez> advertencias_;
    bool modificado_ = false;
    int activa_ = 0;
    std::string panel_;
    bool panelRojo_ = false;
    bool panelVisible_ = true;
    std::string titulo_, tituloEjeX_, tituloEjeY_;
    std::vector<PuntoSerie> serie1_, serie2_;
    std::string flujoReporte_;
    bool flujoReporteCreado_ = false;
    std::string rutaModelo_;
};

} // namespace sokav
