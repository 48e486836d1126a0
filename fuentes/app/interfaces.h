#pragma once
// What the form needs from a person and from other windows. The desktop shell
// implements these with dialogs and widgets; tests and the command-line driver use
// PersonaGuionada, which records what it was shown and answers from a script.

#include "graphs/dibujo_seccion.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace sokav {

class Persona {
  public:
    virtual ~Persona() = default;
    // A modal error box with one OK button (also the application's standard error box
    // for errors that escape a handler).
    virtual void Mensaje(const std::string& texto) = 0;
    // A modal confirmation with Yes and No; true for Yes.
    virtual bool PreguntaSiNo(const std::string& texto) = 0;
    // File choice. filtro is "description|*.ext"; extension is the default extension
    // without the dot. An empty optional means the person cancelled.
    virtual std::optional<std::string> ArchivoParaAbrir(const std::string& filtro,
                                                        const std::string& extension) = 0;
    virtual std::optional<std::string> ArchivoParaGrabar(const std::string& filtro,
                                                         const std::string& extension) = 0;
    // Hands a document to the desktop to open with its associated program; the
    // outcome is not examined.
    virtual void AbrirDocumento(const std::string& ruta) = 0;
};

// The cross-section graph window.
class VentanaGrafico {
  public:
    virtual ~VentanaGrafico() = default;
    virtual void SetTitulo(const std::string& titulo) = 0;
    virtual void Mostrar() = 0;
    virtual void Ocultar() = 0;
    virtual bool Visible() const = 0;
    // Shows the picture of a section (graph kind, value and every primitive, decided by
    // the graphs library) until the next request; it stays while the window is hidden.
    virtual void Dibujar(const DibujoSeccion& dibujo) = 0;
};

// The report tab's rich-text view.
class VistaReporte {
  public:
    virtual ~VistaReporte() = default;
    virtual void SetSoloLectura(bool soloLectura) = 0;
    virtual void Limpiar() = 0;
    // Loads RTF bytes (Windows-1252) into the view. Returns a message for the person when
    // the view could not show all of it (a damaged template), else an empty text.
    virtual std::string CargarRtf(const std::string& bytes) = 0;
    virtual void Imprimir(const std::string& tituloTrabajo) = 0;
};

// A scripted person: records every message and question and answers from queues.
// With the queues empty it answers No and cancels file choices.
class PersonaGuionada : public Persona {
  public:
    std::vector<std::string> Mensajes;
    std::vector<std::string> Preguntas;
    std::vector<std::string> Documentos;
    std::deque<bool> Respuestas;
    std::deque<std::optional<std::string>> Archivos;
    struct Filtro {
        std::string filtro, extension;
        bool grabar;
    };
    std::vector<Filtro> FiltrosPedidos;

    void Mensaje(const std::string& texto) override { Mensajes.push_back(texto); }
    bool PreguntaSiNo(const std::string& texto) override;
    std::optional<std::string> ArchivoParaAbrir(const std::string& filtro,
                                                const std::string& extension) override;
    std::optional<std::string> ArchivoParaGrabar(const std::string& filtro,
                                                 const std::string& extension) override;
    void AbrirDocumento(const std::string& ruta) override { Documentos.push_back(ruta); }

  private:
    std::optional<std::string> SiguienteArchivo();
};

// A graph window without a screen: remembers what it was asked to show.
class VentanaGraficoMemoria : public VentanaGrafico {
  public:
    std::string Titulo;
    bool EsVisible = false;
    int Dibujos = 0;
    int UltimoTipo = -1;
    long double UltimoValor = 0;
    DibujoSeccion Ultimo;

    void SetTitulo(const std::string& t) override { Titulo = t; }
    void Mostrar() override { EsVisible = true; }
    void Ocultar() override { EsVisible = false; }
    bool Visible() const override { return EsVisible; }
    void Dibujar(const DibujoSeccion& dibujo) override {
        ++Dibujos;
        UltimoTipo = static_cast<int>(dibujo.tipo);
        UltimoValor = dibujo.valor;
        Ultimo = dibujo;
    }
};

// A report view without a screen: keeps the bytes last loaded.
class VistaReporteMemoria : public VistaReporte {
  public:
    std::string Contenido;
    bool SoloLectura = true;
    std::vector<std::string> TrabajosImpresos;

    void SetSoloLectura(bool s) override { SoloLectura = s; }
    void Limpiar() override { Contenido.clear(); }
    std::string CargarRtf(const std::string& bytes) override {
        Contenido = bytes;
        return {};
    }
    void Imprimir(const std::string& titulo) override { TrabajosImpresos.push_back(titulo); }
};

} // namespace sokav
