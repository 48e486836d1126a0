#include "barrido/evaluador_casos.h"

#include "app/catalogo.h"
#include "app/main_form.h"

#include <algorithm>
#include <exception>

namespace sokav {

void PersonaCasos::Mensaje(const std::string& texto) {
    if (mensajes_) {
        mensajes_->push_back(campo_ ? *campo_ + ": " + texto : texto);
        return;
    }
    if (fuera_)
        fuera_->Mensaje(texto);
}

bool PersonaCasos::PreguntaSiNo(const std::string& texto) {
    return !mensajes_ && fuera_ && fuera_->PreguntaSiNo(texto);
}

std::optional<std::string> PersonaCasos::ArchivoParaAbrir(const std::string& filtro,
                                                          const std::string& extension) {
    if (mensajes_ || !fuera_)
        return std::nullopt;
    return fuera_->ArchivoParaAbrir(filtro, extension);
}

std::optional<std::string> PersonaCasos::ArchivoParaGrabar(const std::string& filtro,
                                                           const std::string& extension) {
    if (mensajes_ || !fuera_)
        return std::nullopt;
    return fuera_->ArchivoParaGrabar(filtro, extension);
}

void PersonaCasos::AbrirDocumento(const std::string& ruta) {
    if (!mensajes_ && fuera_)
        fuera_->AbrirDocumento(ruta);
}

std::vector<std::string> ResultadosErosion(TMainForm& form) {
    static const std::vector<std::string> tabs = {"Erosion",   "TabSheet1", "Erosion2", "TabSheet2",
                                                  "TabSheet3", "TabSheet4", "Erosion3"};
    std::vector<std::string> r;
    for (const DefPestana& p : CatalogoPestanas()) {
        if (std::find(tabs.begin(), tabs.end(), p.nombre) == tabs.end())
            continue;
        for (const DefGrupo& g : p.grupos)
            for (const char* c : g.controles)
                if (form.EsCantidad(c) && form.Cantidad(c).ReadOnly() &&
                    std::string_view(c) != "euDHM_t_S")
                    r.emplace_back(c);
    }
    return r;
}

EvaluadorCasos::EvaluadorCasos(TMainForm& form, PersonaCasos& persona, std::string pestana,
                               std::vector<std::string> entradas, std::vector<std::string> columnas)
    : form_(form), persona_(persona), pestana_(std::move(pestana)), entradas_(std::move(entradas)),
      columnas_(std::move(columnas)) {
    bool pestanaExiste = false;
    for (const TPestana* p : form_.Pestanas())
        pestanaExiste = pestanaExiste || p->Nombre() == pestana_;
    if (!pestanaExiste)
        throw ErrorBarrido("pestaña desconocida: '" + pestana_ + "'");
    for (const std::string& e : entradas_) {
        if (!form_.EsCantidad(e))
            throw ErrorBarrido("no hay campo llamado '" + e + "'");
        if (form_.Cantidad(e).ReadOnly())
            throw ErrorBarrido("el campo '" + e + "' es de solo lectura");
        leidos_.push_back(&form_.Cantidad(e));
    }
    for (const std::string& c : columnas_) {
        if (!form_.EsCantidad(c))
            throw ErrorBarrido("no hay campo llamado '" + c + "' para la columna");
        leidos_.push_back(&form_.Cantidad(c));
    }
    estudio_ = std::make_unique<RecuerdoFormulario>(form_);
    resultado_.celdas.resize(leidos_.size());
    resultado_.valores.resize(leidos_.size());
}

EvaluadorCasos::~EvaluadorCasos() = default;

std::vector<std::string> EvaluadorCasos::Cabeceras() const {
    std::vector<std::string> r;
    for (size_t i = 0; i < leidos_.size(); ++i) {
        const std::string& nombre =
            i < entradas_.size() ? entradas_[i] : columnas_[i - entradas_.size()];
        r.push_back(nombre + " [" + UnidadBase(*leidos_[i]) + "]");
    }
    return r;
}

const ResultadoCaso& EvaluadorCasos::Evaluar(const Caso& caso) {
    estudio_->Restablecer(form_);
    resultado_.mensajes.clear();
    persona_.EmpezarCaso(&resultado_.mensajes);
    try {
        for (size_t i = 0; i < entradas_.size() && i < caso.textos.size(); ++i) {
            if (!caso.textos[i])
                continue;
            persona_.Teclea(&entradas_[i]);
            form_.Escribir(entradas_[i], *caso.textos[i]);
        }
        persona_.Teclea(nullptr);
        form_.MostrarPestana(pestana_);
    } catch (...) {
        persona_.TerminarCaso();
        throw;
    }
    persona_.TerminarCaso();

    for (size_t i = 0; i < leidos_.size(); ++i) {
        TUnidades& eu = *leidos_[i];
        if (!eu.Visible() || eu.Null()) {
            resultado_.celdas[i].clear();
            resultado_.valores[i].reset();
            continue;
        }
        const double v = ValorBaseCampo(eu);
        resultado_.celdas[i] = TextoNumero(v);
        resultado_.valores[i] = v;
    }
    resultado_.panel = EnUnaLinea(form_.Panel1().Caption());
    resultado_.rojo = form_.Panel1().Rojo();
    return resultado_;
}

} // namespace sokav
