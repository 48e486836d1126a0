#include "barrido/estudio_parametrico.h"

#include "app/main_form.h"
#include "project/archivo_proyecto.h"
#include "project/perfil.h"

namespace sokav {

namespace {
constexpr const char* PestanaCasos = "Erosion";
}

EstudioParametrico::EstudioParametrico(TMainForm& origen, const std::string& carpetaPrograma) {
    Perfil perfil;
    GrabarProyecto(origen, perfil);
    form_ = std::make_unique<TMainForm>(persona_, grafico_, reporte_, carpetaPrograma);
    TMainForm& f = *form_;
    f.FormCreate();
    f.RutaModelo = origen.RutaModelo;
    for (const std::string& n : origen.NombresCantidades())
        if (origen.Cantidad(n).CurrentUnit() != f.Cantidad(n).CurrentUnit())
            f.ElegirUnidad(n, origen.Cantidad(n).CurrentUnit());
    CargarProyecto(f, perfil);
    if (origen.Casilla("cbAcumular").Checked() != f.Casilla("cbAcumular").Checked())
        f.Pulsar("cbAcumular");
    // The accumulation lists are filled by a scour evaluation; the person's choices
    // follow once they are there.
    f.MostrarPestana(PestanaCasos);
    for (const char* lista : {"cbGen", "cbLat"}) {
        const TLista& o = origen.Lista(lista);
        TLista& d = f.Lista(lista);
        if (o.Items() == d.Items() && o.ItemIndex() != d.ItemIndex())
            f.ElegirItem(lista, o.ItemIndex());
    }
    f.MostrarPestana("Geometria");
    f.Modificado = false;
}

EstudioParametrico::~EstudioParametrico() = default;

std::vector<std::string> EstudioParametrico::Entradas() {
    std::vector<std::string> r;
    for (const std::string& n : form_->NombresCantidades()) {
        TUnidades& eu = form_->Cantidad(n);
        if (!eu.ReadOnly() && eu.Visible())
            r.push_back(n);
    }
    return r;
}

std::vector<std::string> EstudioParametrico::Resultados() {
    std::vector<std::string> r;
    for (const std::string& n : form_->NombresCantidades())
        if (form_->Cantidad(n).ReadOnly() && n != "euDHM_t_S")
            r.push_back(n);
    return r;
}

std::vector<std::string> EstudioParametrico::ResultadosPorOmision() {
    return ResultadosErosion(*form_);
}

CorridaParametrica
EstudioParametrico::Ejecutar(const PlanCasos& plan, const std::vector<std::string>& columnas,
                             const std::function<bool(long long, long long)>& progreso) {
    CorridaParametrica c;
    c.plan = plan;
    c.columnas = columnas;
    EvaluadorCasos ev(*form_, persona_, PestanaCasos, plan.entradas, columnas);
    c.csv = CabeceraCsv(plan, ev);
    const long long total = static_cast<long long>(plan.casos.size());
    long long hechos = 0;
    for (const Caso& caso : plan.casos) {
        const ResultadoCaso& r = ev.Evaluar(caso);
        ++hechos;
        c.celdas.push_back(r.celdas);
        c.paneles.push_back(r.panel);
        c.valores.push_back(r.valores);
        for (const std::string& m : r.mensajes)
            c.mensajes.push_back("caso " + std::to_string(hechos) + ": " + m);
        c.csv += FilaCsv(plan, caso, r);
        if (progreso && !progreso(hechos, total))
            break;
    }
    c.plan.casos.resize(static_cast<size_t>(hechos));
    c.grafico = ArmarGraficoBarrido(*form_, ev, c.valores);
    return c;
}

} // namespace sokav
