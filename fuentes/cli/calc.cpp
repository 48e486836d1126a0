#include "cli/calc.h"

#include "app/main_form.h"
#include "barrido/evaluador_casos.h"
#include "cli/argumentos.h"
#include "cli/barrido_calc.h"
#include "cli/instantanea.h"
#include "cli/lista_controles.h"
#include "cli/resumen.h"
#include "cli/seccion_calc.h"
#include "project/archivo_proyecto.h"
#include "project/grabado_seguro.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <utility>

#include <sys/stat.h>

namespace sokav {

namespace {

// A study file that cannot be loaded: the run stops with its message.
struct ErrorEstudio : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Why a study file cannot be read, or nothing when it can. The desktop program loads
// whatever it is given; a script must learn that its study was never read.
std::optional<std::string> ProblemaDeEstudio(const std::string& ruta) {
    struct stat info {};
    if (::stat(ruta.c_str(), &info) != 0)
        return errno == ENOENT || errno == ENOTDIR ? "no existe" : std::strerror(errno);
    if (S_ISDIR(info.st_mode))
        return "es una carpeta";
    if (!S_ISREG(info.st_mode))
        return "no es un archivo común";
    std::ifstream f(ruta, std::ios::binary);
    if (!f)
        return "no se puede leer";
    return std::nullopt;
}

// The person at the keyboard: message boxes go to the error stream and are answered
// OK, questions are answered Yes, and the file dialogs answer with the path of the
// command being run.
class PersonaCalc : public Persona {
  public:
    explicit PersonaCalc(std::ostream& errores) : errores_(errores) {}

    std::optional<std::string> Ruta;
    std::string UltimaRuta; // the last path a file dialog answered with
    int Mensajes = 0;       // message boxes shown so far

    void Mensaje(const std::string& texto) override {
        ++Mensajes;
        errores_ << "mensaje: " << EnUnaLinea(texto) << "\n";
    }
    bool PreguntaSiNo(const std::string&) override { return true; }
    std::optional<std::string> ArchivoParaAbrir(const std::string&,
                                                const std::string& extension) override {
        auto r = std::exchange(Ruta, std::nullopt);
        // The dialog adds the default extension to a name typed without one, when that
        // names a file.
        if (r && !TieneExtension(*r)) {
            std::error_code ec;
            const std::string conExtension = *r + "." + extension;
            if (!std::filesystem::exists(*r, ec) && std::filesystem::exists(conExtension, ec))
                r = conExtension;
        }
        if (r)
            if (auto problema = ProblemaDeEstudio(*r))
                throw ErrorEstudio("No se puede cargar el estudio " + *r + ": " + *problema);
        return r;
    }
    std::optional<std::string> ArchivoParaGrabar(const std::string&,
                                                 const std::string& extension) override {
        auto r = std::exchange(Ruta, std::nullopt);
        if (r && !TieneExtension(*r))
            *r += "." + extension;
        if (r)
            UltimaRuta = *r;
        return r;
    }
    void AbrirDocumento(const std::string&) override {}

  private:
    static bool TieneExtension(const std::string& ruta) {
        return std::filesystem::path(ruta).has_extension();
    }
    std::ostream& errores_;
};

bool Existe(auto&& buscar) {
    try {
        buscar();
        return true;
    } catch (const std::out_of_range&) {
        return false;
    }
}

// Every control named by an action exists and is of a kind the action applies to.
void ComprobarAcciones(TMainForm& form, const std::vector<Accion>& acciones) {
    for (const Accion& a : acciones) {
        const std::string& n = a.control;
        auto falla = [&](const std::string& que) {
            throw ErrorUso(que + " en la acción '" + a.original + "'");
        };
        switch (a.tipo) {
        case TipoAccion::Marcar:
            if (!Existe([&] { form.Casilla(n); }) && !Existe([&] { form.Opcion(n); }))
                falla("no hay casilla ni opción llamada '" + n + "'");
            break;
        case TipoAccion::Desmarcar:
            if (!Existe([&] { form.Casilla(n); }))
                falla("no hay casilla llamada '" + n + "'");
            break;
        case TipoAccion::Elegir:
            if (!Existe([&] { form.Lista(n); }))
                falla("no hay lista llamada '" + n + "'");
            break;
        case TipoAccion::Escribir:
        case TipoAccion::Unidad:
            if (!form.EsCantidad(n))
                falla("no hay campo llamado '" + n + "'");
            if (a.tipo == TipoAccion::Unidad &&
                a.indice >= static_cast<int>(form.Cantidad(n).Nombres().size()))
                falla("el campo '" + n + "' no tiene la unidad " + std::to_string(a.indice));
            break;
        case TipoAccion::Grafico:
            if (!EsListaGrafico(form, n))
                falla("no hay lista de gráficos llamada '" + n + "'");
            break;
        case TipoAccion::Mostrar:
        case TipoAccion::Cargar:
        case TipoAccion::Grabar:
            break;
        }
    }
}

// estudio: the study file last named by the run, for the summary. Returns false when the
// action failed in a way the exit status must tell (a save that could not be written); the
// run goes on.
bool Aplicar(TMainForm& form, PersonaCalc& persona, const Accion& a, std::string& estudio) {
    switch (a.tipo) {
    case TipoAccion::Mostrar:
        form.MostrarPestanaDeNuevo(a.control);
        break;
    case TipoAccion::Marcar:
        if (Existe([&] { form.Opcion(a.control); }) || !form.Casilla(a.control).Checked())
            form.Pulsar(a.control);
        break;
    case TipoAccion::Desmarcar:
        if (form.Casilla(a.control).Checked())
            form.Pulsar(a.control);
        break;
    case TipoAccion::Elegir:
        // The lists of the scour tabs are filled as the program runs, so the item is
        // checked only now.
        if (a.indice >= form.Lista(a.control).Count())
            throw ErrorUso("la lista '" + a.control + "' no tiene el elemento " +
                           std::to_string(a.indice) + " en la acción '" + a.original + "'");
        form.ElegirItem(a.control, a.indice);
        break;
    case TipoAccion::Escribir:
        // Read-only now, not at start: "Editar" may have been ticked by an earlier
        // action or by the study loaded.
        if (form.Cantidad(a.control).ReadOnly())
            throw ErrorUso("el campo '" + a.control + "' es de solo lectura en la acción '" +
                           a.original + "'");
        form.Escribir(a.control, a.texto);
        break;
    case TipoAccion::Unidad:
        form.ElegirUnidad(a.control, a.indice);
        break;
    case TipoAccion::Cargar:
        persona.Ruta = a.texto;
        CargarArchivoExecute(form);
        estudio = a.texto;
        break;
    case TipoAccion::Grabar: {
        persona.Ruta = a.texto;
        const int antes = persona.Mensajes;
        const bool grabado = GrabarArchivoExecute(form);
        // Saved without a message: the study is that file now.
        if (grabado && persona.Mensajes == antes && !persona.UltimaRuta.empty())
            estudio = persona.UltimaRuta;
        return grabado;
    }
    case TipoAccion::Grafico:
        PedirGrafico(form, a);
        break;
    }
    return true;
}

} // namespace

int EjecutarCalc(const std::vector<std::string>& argumentos, const std::string& carpetaPrograma,
                 std::ostream& salida, std::ostream& errores, bool erroresEsTerminal) {
    OpcionesCalc opciones;
    try {
        opciones = LeerArgumentos(argumentos);
    } catch (const ErrorUso& e) {
        errores << "sokav-calc: " << EnUnaLinea(e.what()) << "\n";
        return 2;
    }
    if (opciones.ayuda) {
        salida << TextoAyuda();
        return 0;
    }
    if (opciones.version) {
        salida << TextoVersion();
        return 0;
    }
    try {
        PersonaCalc persona(errores);
        PersonaCasos personaForm(&persona);
        VentanaGraficoMemoria grafico;
        VistaReporteMemoria reporte;
        TMainForm form(personaForm, grafico, reporte, carpetaPrograma);
        ComprobarAcciones(form, opciones.acciones);

        form.FormCreate();
        if (opciones.plantilla)
            form.RutaModelo = *opciones.plantilla;
        OpcionesResumen resumen;
        if (opciones.archivo) {
            persona.Ruta = *opciones.archivo;
            CargarArchivoExecute(form);
            resumen.estudio = *opciones.archivo;
        }
        bool completo = true;
        for (const Accion& a : opciones.acciones)
            completo = Aplicar(form, persona, a, resumen.estudio) && completo;
        if (opciones.EsBarrido()) {
            const int estado =
                EjecutarBarrido(opciones, form, personaForm, salida, errores, erroresEsTerminal);
            return estado == 0 && !completo ? 1 : estado;
        }
        form.MostrarPestanaDeNuevo(opciones.pestana);

        // The report gathers every tab, so showing it summarises them all.
        if (opciones.pestanaDada && opciones.pestana != "TabSheet5")
            resumen.pestana = opciones.pestana;
        if (opciones.controles)
            salida << ListaControles(form, opciones.json);
        else
            salida << (opciones.json ? InstantaneaJson(form) : ResumenTexto(form, resumen));
        salida.flush();
        if (!salida) {
            errores << "sokav-calc: no se pudo escribir la salida\n";
            return 1;
        }
        if (opciones.reporte) {
            // Only a whole report is written: a template that could not be read or
            // filled leaves no file, and an earlier one untouched.
            if (!form.FlujoReporteCompleto) {
                errores << "sokav-calc: "
                        << EnUnaLinea("no se escribió el reporte " + *opciones.reporte +
                                      ": no se pudo generar")
                        << "\n";
                return 1;
            }
            try {
                GrabarArchivoSeguro(*opciones.reporte, form.FlujoReporte);
            } catch (const ErrorEscritura& e) {
                errores << "sokav-calc: " << EnUnaLinea(e.what()) << "\n";
                return 1;
            }
        }
        if (opciones.seccion)
            GrabarSeccionSvg(grafico, *opciones.seccion);
        return completo ? 0 : 1;
    } catch (const ErrorEstudio& e) {
        errores << "mensaje: " << EnUnaLinea(e.what()) << "\n";
        return 1;
    } catch (const ErrorUso& e) {
        errores << "sokav-calc: " << EnUnaLinea(e.what()) << "\n";
        return 2;
    } catch (const std::exception& e) {
        errores << "sokav-calc: " << EnUnaLinea(e.what()) << "\n";
        return 1;
    }
}

} // namespace sokav
