#include "app/main_form.h"

#include "app/catalogo.h"
#include "engine/estado.h"

#include <stdexcept>

namespace sokav {

namespace {

template <typename T, typename M> T& Buscar(M& mapa, std::string_view nombre, const char* clase) {
    auto it = mapa.find(nombre);
    if (it != mapa.end())
        if (auto* c = dynamic_cast<T*>(it->second.get()))
            return *c;
    throw std::out_of_range(std::string("no hay ") + clase + " llamado " + std::string(nombre));
}

} // namespace

TMainForm::TMainForm(Persona& persona, VentanaGrafico& grafico, VistaReporte& reporte,
                     std::string carpetaPrograma)
    : CarpetaPrograma(std::move(carpetaPrograma)), Dialogos(persona), Grafico(grafico),
      Reporte(reporte) {
    CrearControles();
    ConectarEventos();
    resultados_.Reunir(*this);
}

TMainForm::~TMainForm() = default;

void TMainForm::CrearControles() {
    for (const DefCantidad& d : CatalogoCantidades()) {
        auto eu = std::make_unique<TUnidades>(d.nombre);
        eu->IniciarCarga();
        eu->SetUnits(*d.unidades);
        eu->SetBaseUnit(0);
        eu->SetAutoRecalculate(true);
        eu->SetSciRange(true);
        eu->SetTrimTrailingZeroes(true);
        eu->SetAlignment(Alineacion::Derecha);
        eu->SetDecimalPlaces(d.decimales);
        eu->SetSciMin(0.0001L);
        eu->SetSciMax(10000.0L);
        eu->SetFullAccuracy(d.opciones & ConPrecisionTotal);
        eu->SetBlankWhenNull(d.opciones & VaciaSiNula);
        eu->SetReadOnly(d.opciones & SoloLectura);
        eu->SetCaption(d.caption);
        if (d.opciones & RangoDiametro) {
            eu->SetSciMin(6e-05L);
            eu->SetSciMax(10000000.0L);
            eu->SetBaseMin(6e-05L);
            eu->SetBaseMax(10000000.0L);
            eu->SetUseRange(true);
        }
        eu->TerminarCarga();
        eu->SetVisible(!(d.opciones & OcultaAlInicio));
        ordenCantidades_.push_back(d.nombre);
        cantidades_.emplace(d.nombre, std::move(eu));
    }

    std::vector<TOpcion*> grupoCurvatura;
    for (const DefControl& d : CatalogoControles()) {
        std::unique_ptr<TControl> c;
        switch (d.clase) {
        case ClaseControl::Casilla: {
            auto x = std::make_unique<TCasilla>(d.nombre);
            x->SetCaption(d.caption);
            x->SetChecked(d.marcada); // no handler is hung yet
            c = std::move(x);
            break;
        }
        case ClaseControl::Opcion: {
            auto x = std::make_unique<TOpcion>(d.nombre);
            x->SetCaption(d.caption);
            x->SetChecked(d.marcada);
            grupoCurvatura.push_back(x.get());
            c = std::move(x);
            break;
        }
        case ClaseControl::Lista: {
            auto x = std::make_unique<TLista>(d.nombre);
            x->SetItems(d.items);
            x->SetItemIndex(d.indice);
            c = std::move(x);
            break;
        }
        case ClaseControl::Etiqueta: {
            auto x = std::make_unique<TEtiqueta>(d.nombre);
            x->SetCaption(d.caption);
            c = std::move(x);
            break;
        }
        case ClaseControl::Memo:
            c = std::make_unique<TMemo>(d.nombre);
            break;
        case ClaseControl::ListaGrafico:
            c = std::make_unique<TListaGrafico>(d.nombre);
            break;
        case ClaseControl::Boton: {
            auto x = std::make_unique<TBoton>(d.nombre);
            x->SetCaption(d.caption);
            c = std::move(x);
            break;
        }
        }
        c->SetVisible(!d.oculta);
        controles_.emplace(d.nombre, std::move(c));
    }
    // The three bend options are the only radio buttons of the window.
    for (TOpcion* o : grupoCurvatura)
        o->Grupo = grupoCurvatura;

    for (const DefPestana& d : CatalogoPestanas()) {
        auto p = std::make_unique<TPestana>(d.nombre);
        p->SetCaption(d.caption);
        pestanas_.push_back(p.get());
        controles_.emplace(d.nombre, std::move(p));
    }

    chart1_.Titulo = "Caudal normal vs tirante";
    chart1_.TituloEjeX = "Caudal normal (m³/s)";
    chart1_.TituloEjeY = "Tirante (m)";
}

void TMainForm::ConectarEventos() {
    for (const DefCantidad& d : CatalogoCantidades()) {
        TUnidades& eu = *cantidades_.find(d.nombre)->second;
        // The name lives in the map's key for the life of the form.
        const Emisor e{Emisor::Clase::Cantidad, cantidades_.find(d.nombre)->first};
        switch (d.alCambiar) {
        case AlCambiarCantidad::Nada:
            break;
        case AlCambiarCantidad::Cambios:
            eu.OnChange = [this, e](TESBSciFloatEdit&) { Cambios(e); };
            break;
        case AlCambiarCantidad::CambiosSiEditable:
            eu.OnChange = [this, e](TESBSciFloatEdit& campo) {
                if (!campo.ReadOnly())
                    Cambios(e);
            };
            break;
        case AlCambiarCantidad::Disipacion:
            eu.OnChange = [this, e](TESBSciFloatEdit&) { DisipacionShow(e); };
            break;
        case AlCambiarCantidad::Fluido:
            eu.OnChange = [this, e](TESBSciFloatEdit&) { tFluidoShow(e); };
            break;
        case AlCambiarCantidad::Sedimento:
            eu.OnChange = [this, e](TESBSciFloatEdit&) { SedimentoShow(e); };
            break;
        case AlCambiarCantidad::Forzante:
            eu.OnChange = [this, e](TESBSciFloatEdit&) { ForzanteShow(e); };
            break;
        case AlCambiarCantidad::Condicionante:
            eu.OnChange = [this, e](TESBSciFloatEdit&) { CondicionanteShow(e); };
            break;
        case AlCambiarCantidad::Erosion:
            eu.OnChange = [this, e](TESBSciFloatEdit&) { ErosionShow(e); };
            break;
        }
        if (d.opciones & RangoDiametro)
            eu.OnBoundsError = [this, e](TESBSciFloatEdit&, const std::string& texto, int tipo) {
                eud50mBoundsError(e, texto, tipo);
            };
        eu.MostrarMensaje = [this](const std::string& m) { Dialogos.Mensaje(m); };
    }

    auto emisor = [this](Emisor::Clase clase, std::string_view nombre) {
        return Emisor{clase, controles_.find(nombre)->first};
    };
    auto casilla = [&](std::string_view nombre, void (TMainForm::*h)(Emisor)) {
        Emisor e = emisor(Emisor::Clase::Casilla, nombre);
        Casilla(nombre).OnClick = [this, e, h] { (this->*h)(e); };
    };
    auto opcion = [&](std::string_view nombre, void (TMainForm::*h)(Emisor)) {
        Emisor e = emisor(Emisor::Clase::Opcion, nombre);
        Opcion(nombre).OnClick = [this, e, h] { (this->*h)(e); };
    };
    opcion("rbSin", &TMainForm::rbSinClick);
    opcion("rbRadio", &TMainForm::rbRadioClick);
    opcion("rbGrado", &TMainForm::rbGradoClick);
    casilla("cConfluencia", &TMainForm::cConfluenciaClick);
    casilla("cEditRhoNu", &TMainForm::cEditRhoNuClick);
    casilla("cBSm", &TMainForm::cBSmClick);
    casilla("cBSp", &TMainForm::cBSpClick);
    casilla("cContrae", &TMainForm::cContraeClick);
    casilla("cPilas", &TMainForm::cPilasClick);
    casilla("cbAcumular", &TMainForm::ErosionShow);

    // The three selections a project file keeps are changes of the study: leaving after
    // one of them asks first. The degree of curvature and the flood-plain compaction wait
    // for the next recalculation; the channel compaction recomputes its tab.
    for (const char* nombre : {"cbRg", "cbCp"}) {
        Emisor e = emisor(Emisor::Clase::Lista, nombre);
        Lista(nombre).OnChange = [this, e] { Cambios(e); };
    }
    {
        Emisor e = emisor(Emisor::Clase::Lista, "cbCm");
        Lista("cbCm").OnChange = [this, e] {
            Cambios(e);
            SedimentoShow(e);
        };
    }
    for (const char* nombre : {"cbGen", "cbLat"}) {
        Emisor e = emisor(Emisor::Clase::Lista, nombre);
        Lista(nombre).OnChange = [this, e] { cbGenChange(e); };
    }

    // Each graph list's click is handled by its button's handler.
    const struct {
        const char* lista;
        const char* boton;
        void (TMainForm::*h)(Emisor);
    } graficos[] = {
        {"lbValorGraficoLoc", "Button1", &TMainForm::Button1Click},
        {"lbValorGraficoLat", "Button2", &TMainForm::Button2Click},
        {"lbValorGraficoSed", "Button3", &TMainForm::Button3Click},
        {"lbValorGraficoConf", "Button4", &TMainForm::Button4Click},
        {"lbValorGraficoT", "Button5", &TMainForm::Button5Click},
        {"lbValorGraficoC", "Button6", &TMainForm::Button6Click},
        {"lbValorGraficoG", "Button7", &TMainForm::Button7Click},
    };
    for (const auto& g : graficos) {
        Emisor el = emisor(Emisor::Clase::ListaGrafico, g.lista);
        Emisor eb = emisor(Emisor::Clase::Boton, g.boton);
        auto h = g.h;
        ListaValores(g.lista).OnClick = [this, el, h] { (this->*h)(el); };
        Boton(g.boton).OnClick = [this, eb, h] { (this->*h)(eb); };
    }
    {
        Emisor e = emisor(Emisor::Clase::Boton, "Button8");
        Boton("Button8").OnClick = [this, e] { Button8Click(e); };
    }

    // What showing each tab runs.
    for (TPestana* p : pestanas_) {
        Emisor e{Emisor::Clase::Pestana, controles_.find(p->Nombre())->first};
        const std::string& n = p->Nombre();
        void (TMainForm::*h)(Emisor) = &TMainForm::ErosionShow;
        if (n == "Geometria")
            h = &TMainForm::GeometriaShow;
        else if (n == "Disipacion")
            h = &TMainForm::DisipacionShow;
        else if (n == "tFluido")
            h = &TMainForm::tFluidoShow;
        else if (n == "Sedimento")
            h = &TMainForm::SedimentoShow;
        else if (n == "Forzante")
            h = &TMainForm::ForzanteShow;
        else if (n == "Condicionante")
            h = &TMainForm::CondicionanteShow;
        else if (n == "TabSheet5")
            h = &TMainForm::TabSheet5Show;
        p->OnShow = [this, e, h] { (this->*h)(e); };
    }
}

TUnidades& TMainForm::Cantidad(std::string_view nombre) {
    auto it = cantidades_.find(nombre);
    if (it == cantidades_.end())
        throw std::out_of_range("no hay campo llamado " + std::string(nombre));
    return *it->second;
}

bool TMainForm::EsCantidad(std::string_view nombre) const {
    return cantidades_.find(nombre) != cantidades_.end();
}

TCasilla& TMainForm::Casilla(std::string_view n) {
    return Buscar<TCasilla>(controles_, n, "casilla");
}
TOpcion& TMainForm::Opcion(std::string_view n) {
    return Buscar<TOpcion>(controles_, n, "opción");
}
TLista& TMainForm::Lista(std::string_view n) {
    return Buscar<TLista>(controles_, n, "lista");
}
TEtiqueta& TMainForm::Etiqueta(std::string_view n) {
    return Buscar<TEtiqueta>(controles_, n, "etiqueta");
}
TMemo& TMainForm::Memo(std::string_view n) {
    return Buscar<TMemo>(controles_, n, "memo");
}
TListaGrafico& TMainForm::ListaValores(std::string_view n) {
    return Buscar<TListaGrafico>(controles_, n, "lista de gráficos");
}
TBoton& TMainForm::Boton(std::string_view n) {
    return Buscar<TBoton>(controles_, n, "botón");
}
TPestana& TMainForm::Pestana(std::string_view n) {
    return Buscar<TPestana>(controles_, n, "pestaña");
}

std::string TMainForm::CaptionDe(std::string_view nombreCantidad) {
    return Cantidad(nombreCantidad).Caption();
}

void TMainForm::MostrarEstado() {
    if (auto p = Parada(); p && p->falloAritmetico) {
        panel1_.Mostrar("Error de cálculo en " + p->pestana + ": " + p->causa, true);
        return;
    }
    PanelEstado p = EstadoDelPanel(Motor);
    panel1_.Mostrar(p.Texto, p.Rojo);
}

std::string TMainForm::CaptionPestana(std::string_view nombre) {
    for (TPestana* p : pestanas_)
        if (p->Nombre() == nombre)
            return p->Caption();
    return std::string(nombre);
}

void TMainForm::IniciarCascada() {
    IniciarRecalculo(Motor);
    parada_.reset();
}

void TMainForm::FalloDeCalculo(std::string_view pestana, const std::string& causa) {
    Motor.FalloCalculo = true;
    if (!parada_)
        parada_ = ParadaCalculo{CaptionPestana(pestana), causa, true};
    MostrarEstado();
}

std::optional<ParadaCalculo> TMainForm::Parada() const {
    // A stop stands while FalloCalculo does; the next cascade clears both.
    if (!Motor.FalloCalculo)
        return std::nullopt;
    return parada_;
}

namespace {

// A cause quotes what a person typed or a message: it must stay text in the report.
std::string EscaparRtf(const std::string& texto) {
    std::string r;
    for (char c : texto) {
        if (c == '\\' || c == '{' || c == '}')
            r += '\\';
        r += c;
    }
    return r;
}

} // namespace

std::string TMainForm::ParrafoParada() const {
    const auto p = Parada();
    if (!p)
        return {};
    std::string texto = "El último cálculo se detuvo en la pestaña " + p->pestana;
    texto += p->falloAritmetico ? " por un error de cálculo: " : ": ";
    texto += p->causa + ". Los resultados que no llegó a calcular figuran como N/A.";
    return "{\\b " + EscaparRtf(texto) + "}\\par ";
}

TMainForm::Recalculo::Recalculo(TMainForm& f, std::string_view p)
    : pestana(p), f_(f), primero_(f.recalculos_ == 0) {
    ++f_.recalculos_;
    if (primero_)
        f_.resultados_.Marcar(f_);
}

TMainForm::Recalculo::~Recalculo() {
    --f_.recalculos_;
    EstadoMotor& e = f_.Motor;
    // The innermost handler that saw its check fail names the place of the stop.
    if (e.FalloCalculo && !f_.parada_)
        f_.parada_ = ParadaCalculo{f_.CaptionPestana(pestana), MensajeEstado(e), false};
    if (primero_ && e.FalloCalculo) {
        try {
            f_.resultados_.VaciarNoEscritos(f_);
        } catch (...) {
            // Emptying a field raises no event that could fail; nothing to report.
        }
    }
}

void TMainForm::MostrarMensaje(const std::string& texto) {
    Dialogos.Mensaje(texto);
}

void TMainForm::FormCreate() {
    RutaModelo = CarpetaPrograma + "ModeloRep.rtf";
    ValoresPorDefecto();
    activa_ = 0;
    Modificado = false;
    CohesivoCauce();
    CohesivoPlanicie();
    FlujoReporte.clear();
    FlujoReporteCreado = true;
}

} // namespace sokav
