#include "app/qt/ventana_principal.h"

#include "barrido/qt/ventana_parametrica.h"

#include "app/qt/barra_pestanas.h"
#include "app/qt/fila.h"
#include "app/qt/frm_intro.h"
#include "app/qt/grafica_curva.h"
#include "app/qt/marcas_validez.h"
#include "graphs/qt/ventana_grafico_qt.h"
#include "project/archivo_proyecto.h"
#include "report/qt/vista_reporte_qt.h"
#include "units/qt/campo_unidades.h"
#include "units/qt/rueda_con_foco.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <set>

namespace sokav {

namespace {

// The client area the window was designed for, status panel included.
constexpr int AnchoCliente = 766;
constexpr int AltoCliente = 528;
constexpr int AltoPanel = 22;
constexpr QPoint PosicionInicial{216, 124};

// The label that captions each selection list on its line.
const std::map<std::string, std::string, std::less<>>& EtiquetasDeListas() {
    static const std::map<std::string, std::string, std::less<>> m = {
        {"cbRg", "lblRg"},   {"cbCm", "lblCm"},   {"cbCp", "lblCp"},
        {"cbGen", "lblGen"}, {"cbLat", "Label2"},
    };
    return m;
}

QString Texto(const std::string& s) {
    QString t = QString::fromStdString(s);
    t.remove(QLatin1Char('\r'));
    return t;
}

// Where the window keeps its placement: the executable's name, as the settings key.
QString NombreSettings() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

// How the boxes of a tab stand so that the tab fits the window: bands from top to
// bottom, each a row of columns side by side, each column boxes from top to bottom
// (indexes into the tab's boxes). Other tabs stack their boxes in one column.
using Bandas = std::vector<std::vector<std::vector<int>>>;

Bandas BandasDe(const DefPestana& def) {
    static const std::map<std::string_view, Bandas> disposiciones = {
        // Channel and flood-plain beds side by side, as the engineer compares them.
        {"Sedimento", {{{0}, {1}}, {{2}}, {{3}}}},
    };
    auto it = disposiciones.find(def.nombre);
    if (it != disposiciones.end())
        return it->second;
    Bandas una;
    for (int g = 0; g < static_cast<int>(def.grupos.size()); ++g)
        una.push_back({{g}});
    return una;
}

// Result boxes whose findings stand beside their fields rather than above them.
bool MemoAlLado(const DefPestana& def, int grupo) {
    const std::string_view n = def.nombre;
    return (n == "Sedimento" && grupo == 3) || (n == "Forzante" && grupo == 1);
}

} // namespace

VentanaPrincipal::VentanaPrincipal(Persona* persona, VentanaGrafico* grafico, VistaReporte* reporte,
                                   QWidget* padre)
    : QMainWindow(padre) {
    if (!persona) {
        personaPropia_ = std::make_unique<PersonaQt>();
        personaPropia_->SetVentana(this);
        personaPropia_->SetEstudio([this] { return form_->ArchivoEstudio; });
        persona = personaPropia_.get();
    }
    if (!grafico) {
        // Hidden until the first request; owned by this window, as a child widget.
        grafico = new VentanaGraficoQt(this);
    }
    if (!reporte) {
        // The Reporte tab takes it and deletes it with the other widgets.
        reporte = new VistaReporteQt;
    }
    const std::string carpeta =
        QFile::encodeName(QCoreApplication::applicationDirPath() + QLatin1Char('/')).toStdString();
    form_ = std::make_unique<TMainForm>(*persona, *grafico, *reporte, carpeta);
    Persona& dialogos = *persona;
    CampoUnidades::InstalarAvisoDeError(
        [&dialogos](const QString& m) { dialogos.Mensaje(m.toStdString()); });

    setWindowTitle(QStringLiteral("Sokav"));
    refrescando_ = true;

    auto* central = new QWidget(this);
    auto* capa = new QVBoxLayout(central);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->setSpacing(0);
    pestanas_ = new QTabWidget(central);
    pestanas_->setObjectName(QStringLiteral("pcTabs"));
    // The rows of tabs come first in the keyboard's order, as a tab bar would.
    barra_ = new BarraPestanas(pestanas_, central);
    for (const DefPestana& def : CatalogoPestanas())
        pestanas_->addTab(ConstruirPestana(def), Texto(form_->Pestana(def.nombre).Caption()));
    capa->addWidget(barra_);
    capa->addWidget(pestanas_, 1);

    panel_ = new QLabel(central);
    panel_->setObjectName(QStringLiteral("Panel1"));
    panel_->setFixedHeight(AltoPanel);
    panel_->setAlignment(Qt::AlignCenter);
    panel_->setFrameShape(QFrame::Panel);
    panel_->setFrameShadow(QFrame::Raised);
    panel_->setAutoFillBackground(true);
    capa->addWidget(panel_);
    form_->Panel1().AlCambiar = [this] { RefrescarPanel(); };
    for (TPestana* p : form_->Pestanas())
        p->AlCambiar = [this] { RefrescarPestanas(); };

    // The window keeps its designed size: a single fixed border, nothing to maximise,
    // nothing to stretch by dragging.
    central->setFixedSize(AnchoCliente, AltoCliente);
    setCentralWidget(central);
    ConstruirMenu();
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(pestanas_, &QTabWidget::currentChanged, this, &VentanaPrincipal::PestanaElegida);

    marcas_ = std::make_unique<MarcasValidez>(
        *form_, [this](std::string_view n) { return Control(n); }, pestanas_);
    refrescando_ = false;
    move(PosicionInicial);
    RefrescarTodo();
}

VentanaPrincipal::~VentanaPrincipal() {
    // The widgets watch the form's models: they go first, while the form still lives.
    for (auto [modelo, id] : observadores_)
        modelo->DejarDeObservar(id);
    form_->Panel1().AlCambiar = nullptr;
    for (TPestana* p : form_->Pestanas())
        p->AlCambiar = nullptr;
    for (TControl* c : enganchados_)
        c->AlCambiar = nullptr;
    delete takeCentralWidget();
    CampoUnidades::InstalarAvisoDeError(nullptr);
}

void VentanaPrincipal::Arrancar(Presentacion presentacion) {
    if (presentacion == Presentacion::Mostrar)
        MostrarPresentacion(this);
    Gesto([this] { form_->FormCreate(); });
    RestaurarColocacion();
}

void VentanaPrincipal::AbrirEstudio(const QString& ruta) {
    const QFileInfo archivo(ruta);
    const std::string nombre = QFile::encodeName(archivo.absoluteFilePath()).toStdString();
    if (!archivo.isFile()) {
        form_->Dialogos.Mensaje("No se encontró el archivo " + nombre);
        return;
    }
    Gesto([this, &nombre] { CargarArchivo(*form_, nombre); });
}

QWidget* VentanaPrincipal::Control(std::string_view nombre) const {
    auto it = widgets_.find(nombre);
    return it == widgets_.end() ? nullptr : it->second.data();
}

void VentanaPrincipal::Gesto(const std::function<void()>& accion) {
    form_->Gesto(accion);
    RefrescarTodo();
}

void VentanaPrincipal::RefrescarTodo() {
    for (const auto& r : refrescos_)
        r();
    MostrarCajasConContenido();
    RefrescarPestanas();
    RefrescarPanel();
    if (marcas_)
        marcas_->Refrescar();
}

// A box with nothing to show is not drawn as an empty strip: it is hidden until one of
// its controls is shown again.
void VentanaPrincipal::MostrarCajasConContenido() {
    for (const auto& caja : cajas_) {
        if (!caja)
            continue;
        bool algo = false;
        for (QWidget* w : caja->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            algo = algo || !w->isHidden();
        if (caja->isHidden() == algo)
            caja->setVisible(algo);
    }
}

void VentanaPrincipal::Enganchar(TControl& modelo, std::function<void()> refrescar) {
    modelo.AlCambiar = std::move(refrescar);
    enganchados_.push_back(&modelo);
}

void VentanaPrincipal::Vincular(const std::string& nombre, QWidget* widget,
                                std::function<void()> refrescar) {
    widget->setObjectName(QString::fromStdString(nombre));
    widgets_[nombre] = widget;
    refrescar();
    refrescos_.push_back(std::move(refrescar));
}

void VentanaPrincipal::ConstruirMenu() {
    QMenu* archivo = menuBar()->addMenu(QStringLiteral("&Archivo"));
    QAction* cargar = archivo->addAction(QStringLiteral("&Cargar"));
    cargar->setObjectName(QStringLiteral("CargarArchivo"));
    connect(cargar, &QAction::triggered, this,
            [this] { Gesto([this] { CargarArchivoExecute(*form_); }); });
    QAction* grabar = archivo->addAction(QStringLiteral("&Grabar"));
    grabar->setObjectName(QStringLiteral("GrabarArchivo"));
    connect(grabar, &QAction::triggered, this,
            [this] { Gesto([this] { GrabarArchivoExecute(*form_); }); });
    archivo->addSeparator();
    QAction* parametrico = archivo->addAction(QStringLiteral("Estudio paramétrico..."));
    parametrico->setObjectName(QStringLiteral("EstudioParametrico"));
    connect(parametrico, &QAction::triggered, this, [this] { AbrirEstudioParametrico(); });
    archivo->addSeparator();
    QAction* imprimir = archivo->addAction(QStringLiteral("Imprimir &Reporte"));
    imprimir->setObjectName(QStringLiteral("ImprimirReporte"));
    connect(imprimir, &QAction::triggered, this,
            [this] { Gesto([this] { form_->ImprimirReporteClick(); }); });
    archivo->addSeparator();
    QAction* salir = archivo->addAction(QStringLiteral("&Salir"));
    salir->setObjectName(QStringLiteral("Salir"));
    connect(salir, &QAction::triggered, this, &QWidget::close);

    QMenu* ayuda = menuBar()->addMenu(QStringLiteral("A&yuda"));
    QAction* notas = ayuda->addAction(QStringLiteral("&Notas..."));
    notas->setObjectName(QStringLiteral("Ayuda2"));
    connect(notas, &QAction::triggered, this, [this] { Gesto([this] { form_->Ayuda2Click(); }); });
    QAction* acerca = ayuda->addAction(QStringLiteral("A&cerca de..."));
    acerca->setObjectName(QStringLiteral("AcercaDe"));
    connect(acerca, &QAction::triggered, this, [this] { MostrarPresentacion(this); });
}

QWidget* VentanaPrincipal::ConstruirPestana(const DefPestana& def) {
    auto* area = new QScrollArea;
    area->setObjectName(QString::fromStdString(def.nombre));
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    auto* contenido = new QWidget;
    auto* capa = new QVBoxLayout(contenido);
    capa->setContentsMargins(4, 2, 4, 2);
    capa->setSpacing(2);

    // Boxes standing in one column share where their fields start; boxes side by side
    // each have their own.
    columnas_.push_back(std::make_unique<Columna>());
    Columna& deLaPestana = *columnas_.back();
    for (const auto& banda : BandasDe(def)) {
        if (banda.size() == 1) {
            for (int g : banda.front())
                ConstruirGrupo(def.grupos[g], capa, deLaPestana, MemoAlLado(def, g));
            continue;
        }
        auto* lado = new QHBoxLayout;
        lado->setSpacing(4);
        capa->addLayout(lado);
        for (const auto& columna : banda) {
            auto* pila = new QVBoxLayout;
            pila->setSpacing(2);
            lado->addLayout(pila, 1);
            columnas_.push_back(std::make_unique<Columna>());
            for (int g : columna)
                ConstruirGrupo(def.grupos[g], pila, *columnas_.back(), MemoAlLado(def, g));
            pila->addStretch(1);
        }
    }

    const std::string_view nombre = def.nombre;
    if (nombre == "Disipacion") {
        auto* grafica = new GraficaCurva(form_->Chart1(), contenido);
        grafica->setMinimumHeight(220);
        widgets_["Chart1"] = grafica;
        capa->addWidget(grafica, 1);
    } else if (nombre == "TabSheet5") {
        auto* franja = new QHBoxLayout;
        franja->addStretch(1);
        auto* imprimir = new QPushButton(contenido);
        TBoton& b = form_->Boton("Button8");
        const std::string n = b.Nombre();
        connect(imprimir, &QPushButton::clicked, this,
                [this, n] { Gesto([this, n] { form_->PulsarBoton(n); }); });
        Vincular(n, imprimir, [imprimir, &b] { imprimir->setText(Texto(b.Caption())); });
        franja->addWidget(imprimir);
        capa->addLayout(franja);
        if (auto* vista = dynamic_cast<QWidget*>(&form_->Reporte)) {
            capa->addWidget(vista, 1);
            widgets_["JvxRichEdit1"] = vista;
        } else
            capa->addStretch(1);
    } else {
        capa->addStretch(1);
    }
    area->setWidget(contenido);
    return area;
}

// Check boxes and radio buttons show their model alike; a click is the person's gesture.
template <typename Modelo>
void VentanaPrincipal::VincularMarcable(const std::string& nombre, Modelo& m, QAbstractButton* w,
                                        Fila* fila,
                                        const std::function<void(std::function<void()>)>& gesto) {
    fila->AgregarControl(w);
    fila->VisibleSi([&m] { return m.Visible(); });
    connect(w, &QAbstractButton::clicked, this,
            [this, gesto, nombre] { gesto([this, nombre] { form_->Pulsar(nombre); }); });
    auto refrescar = [w, fila, &m] {
        const QSignalBlocker bloqueo(w);
        w->setText(Texto(m.Caption()));
        w->setChecked(m.Checked());
        w->setVisible(m.Visible());
        fila->Actualizar();
    };
    Enganchar(m, refrescar);
    Vincular(nombre, w, refrescar);
}

void VentanaPrincipal::ConstruirGrupo(const DefGrupo& grupo, QVBoxLayout* capa, Columna& columna,
                                      bool memoAlLado) {
    auto* caja = new QGroupBox(QString::fromUtf8(grupo.caption));
    cajas_.push_back(caja);
    auto* lineas = new QVBoxLayout;
    lineas->setSpacing(1);
    QVBoxLayout* memos = lineas;
    if (memoAlLado) {
        auto* lado = new QHBoxLayout(caja);
        lado->setContentsMargins(4, 2, 4, 4);
        lado->setSpacing(6);
        lado->addLayout(lineas, 0);
        memos = new QVBoxLayout;
        lado->addLayout(memos, 1);
        lineas->addStretch(1);
    } else {
        caja->setLayout(lineas);
        lineas->setContentsMargins(4, 2, 4, 2);
    }
    capa->addWidget(caja);
    // Lines go above the stretch that keeps them at the top beside a memo.
    auto agregarLinea = [lineas, memoAlLado](QWidget* w) {
        if (memoAlLado)
            lineas->insertWidget(lineas->count() - 1, w);
        else
            lineas->addWidget(w);
    };

    std::set<std::string, std::less<>> enElGrupo(grupo.controles.begin(), grupo.controles.end());
    std::set<std::string, std::less<>> etiquetasDeListas;
    for (const auto& [lista, etiqueta] : EtiquetasDeListas())
        if (enElGrupo.count(lista))
            etiquetasDeListas.insert(etiqueta);

    Fila* filaOpciones = nullptr;
    Fila* filaListas = nullptr;
    QHBoxLayout* graficos = nullptr;
    auto nuevaFila = [&] {
        auto* f = new Fila(columna, caja);
        agregarLinea(f);
        return f;
    };
    auto gesto = [this](std::function<void()> f) {
        if (!refrescando_)
            Gesto(f);
    };

    for (const char* c : grupo.controles) {
        const std::string nombre = c;
        const std::optional<ClaseControl> clase = ClaseDeControl(nombre);
        if (clase != ClaseControl::Opcion)
            filaOpciones = nullptr;
        if (!clase) { // a quantity edit
            TUnidades& modelo = form_->Cantidad(nombre);
            Fila* fila = nuevaFila();
            auto* campo = new CampoUnidades(modelo, fila);
            fila->AgregarCampo(campo);
            fila->VisibleSi([&modelo] { return modelo.Visible(); });
            QPointer<Fila> f(fila);
            observadores_.emplace_back(&modelo, modelo.Observar([f] {
                if (f)
                    f->Actualizar();
            }));
            Vincular(nombre, campo, [fila] { fila->Actualizar(); });
            continue;
        }
        switch (*clase) {
        case ClaseControl::Casilla:
            VincularMarcable(nombre, form_->Casilla(nombre), new QCheckBox, nuevaFila(), gesto);
            break;
        case ClaseControl::Opcion: {
            TOpcion& m = form_->Opcion(nombre);
            if (!filaOpciones)
                filaOpciones = nuevaFila();
            auto* w = new QRadioButton;
            // The form unchecks the others of the group; the buttons only show it.
            w->setAutoExclusive(false);
            VincularMarcable(nombre, m, w, filaOpciones, gesto);
            break;
        }
        case ClaseControl::Lista: {
            TLista& m = form_->Lista(nombre);
            // The two accumulation lists share a line, each after its caption.
            const bool aLaPar = nombre == "cbLat" && filaListas;
            Fila* fila = aLaPar ? filaListas : nuevaFila();
            filaListas = fila;
            auto it = EtiquetasDeListas().find(nombre);
            if (it != EtiquetasDeListas().end() && enElGrupo.count(it->second)) {
                TEtiqueta& e = form_->Etiqueta(it->second);
                auto* l = new QLabel;
                if (aLaPar)
                    fila->AgregarControl(l);
                else
                    fila->PonerEtiqueta(l);
                fila->VisibleSi([&e] { return e.Visible(); });
                auto refrescarEtiqueta = [l, fila, &e] {
                    l->setText(Texto(e.Caption()));
                    l->setVisible(e.Visible());
                    fila->Actualizar();
                };
                Enganchar(e, refrescarEtiqueta);
                Vincular(it->second, l, refrescarEtiqueta);
            }
            auto* w = new QComboBox;
            w->setEditable(false);
            w->setSizeAdjustPolicy(QComboBox::AdjustToContents);
            RuedaSoloConFoco(w);
            fila->AgregarControl(w);
            fila->VisibleSi([&m] { return m.Visible(); });
            // Only a person's pick is a change: the program's writes raise nothing.
            connect(w, &QComboBox::activated, this, [this, gesto, nombre](int i) {
                gesto([this, nombre, i] { form_->ElegirItem(nombre, i); });
            });
            auto refrescar = [w, fila, &m] {
                const QSignalBlocker bloqueo(w);
                QStringList items;
                for (const auto& s : m.Items())
                    items << Texto(s);
                QStringList actuales;
                for (int i = 0; i < w->count(); ++i)
                    actuales << w->itemText(i);
                if (items != actuales) {
                    w->clear();
                    w->addItems(items);
                }
                w->setCurrentIndex(m.ItemIndex());
                w->setVisible(m.Visible());
                fila->Actualizar();
            };
            Enganchar(m, refrescar);
            Vincular(nombre, w, refrescar);
            break;
        }
        case ClaseControl::Etiqueta: {
            if (etiquetasDeListas.count(nombre))
                break; // on its list's line
            TEtiqueta& m = form_->Etiqueta(nombre);
            Fila* fila = nuevaFila();
            auto* w = new QLabel;
            fila->AgregarControl(w);
            fila->VisibleSi([&m] { return m.Visible(); });
            auto refrescar = [w, fila, &m] {
                w->setText(Texto(m.Caption()));
                w->setVisible(m.Visible());
                fila->Actualizar();
            };
            Enganchar(m, refrescar);
            Vincular(nombre, w, refrescar);
            break;
        }
        case ClaseControl::Memo: {
            TMemo& m = form_->Memo(nombre);
            auto* w = new QPlainTextEdit(caja);
            w->setReadOnly(true);
            // Findings are read, not edited: a click may select them, the Tab key passes.
            w->setFocusPolicy(Qt::ClickFocus);
            const int renglones = memoAlLado ? 4 : 3;
            const int alto = w->fontMetrics().lineSpacing() * renglones + 10;
            if (memoAlLado)
                w->setMinimumHeight(alto);
            else
                w->setFixedHeight(alto);
            memos->addWidget(w);
            auto refrescar = [w, &m] {
                QStringList renglones;
                for (const auto& s : m.Lines())
                    renglones << Texto(s);
                const QString texto = renglones.join(QLatin1Char('\n'));
                if (w->toPlainText() != texto)
                    w->setPlainText(texto);
                w->setVisible(m.Visible());
            };
            Enganchar(m, refrescar);
            Vincular(nombre, w, refrescar);
            break;
        }
        case ClaseControl::ListaGrafico:
        case ClaseControl::Boton: {
            if (!graficos) {
                graficos = new QHBoxLayout;
                lineas->addLayout(graficos, 1);
            }
            if (clase == ClaseControl::Boton) {
                TBoton& m = form_->Boton(nombre);
                auto* w = new QPushButton(caja);
                graficos->addWidget(w, 0, Qt::AlignTop);
                connect(w, &QPushButton::clicked, this, [this, gesto, nombre] {
                    gesto([this, nombre] { form_->PulsarBoton(nombre); });
                });
                auto refrescar = [w, &m] {
                    w->setText(Texto(m.Caption()));
                    w->setVisible(m.Visible());
                };
                Enganchar(m, refrescar);
                Vincular(nombre, w, refrescar);
                break;
            }
            TListaGrafico& m = form_->ListaValores(nombre);
            auto* w = new QListWidget(caja);
            w->setMinimumHeight(w->fontMetrics().lineSpacing() * 3 + 2 * w->frameWidth() + 4);
            graficos->insertWidget(0, w, 1);
            // A click on an entry, or a move with the keyboard, is the list's click;
            // pressing an entry already selected clicks it again.
            auto cambio = std::make_shared<bool>(false);
            connect(w, &QListWidget::currentRowChanged, this,
                    [this, gesto, nombre, cambio](int fila) {
                        if (refrescando_ || fila < 0)
                            return;
                        *cambio = true;
                        gesto([this, nombre, fila] { form_->PulsarListaGrafico(nombre, fila); });
                    });
            connect(w, &QListWidget::itemClicked, this,
                    [this, gesto, nombre, cambio, w](QListWidgetItem* item) {
                        const bool yaPulsado = *cambio;
                        *cambio = false;
                        if (yaPulsado)
                            return;
                        const int fila = w->row(item);
                        gesto([this, nombre, fila] { form_->PulsarListaGrafico(nombre, fila); });
                    });
            auto refrescar = [this, w, &m] {
                const bool antes = refrescando_;
                refrescando_ = true;
                const QSignalBlocker bloqueo(w);
                QStringList items;
                for (const auto& e : m.Entradas())
                    items << Texto(e.Texto);
                QStringList actuales;
                for (int i = 0; i < w->count(); ++i)
                    actuales << w->item(i)->text();
                if (items != actuales) {
                    w->clear();
                    w->addItems(items);
                }
                w->setCurrentRow(m.ItemIndex());
                w->setVisible(m.Visible());
                refrescando_ = antes;
            };
            Enganchar(m, refrescar);
            Vincular(nombre, w, refrescar);
            break;
        }
        }
    }
}

void VentanaPrincipal::RefrescarPestanas() {
    const auto& ps = form_->Pestanas();
    QTabBar* barra = pestanas_->tabBar();
    const QColor resalte = palette().color(QPalette::Highlight);
    for (int i = 0; i < static_cast<int>(ps.size()) && i < pestanas_->count(); ++i) {
        pestanas_->setTabText(i, Texto(ps[i]->Caption()));
        barra->setTabTextColor(i, ps[i]->Resaltada() ? resalte : QColor());
    }
    if (barra_)
        barra_->Actualizar();
    if (pestanas_->currentIndex() != form_->PestanaActiva()) {
        const bool antes = refrescando_;
        refrescando_ = true;
        pestanas_->setCurrentIndex(form_->PestanaActiva());
        refrescando_ = antes;
    }
}

void VentanaPrincipal::RefrescarPanel() {
    const TPanelEstado& p = form_->Panel1();
    panel_->setText(Texto(p.Caption()));
    QPalette paleta = QApplication::palette(panel_);
    if (p.Rojo())
        paleta.setColor(QPalette::Window, Qt::red);
    panel_->setPalette(paleta);
}

void VentanaPrincipal::PestanaElegida(int indice) {
    if (refrescando_)
        return;
    const auto& ps = form_->Pestanas();
    if (indice < 0 || indice >= static_cast<int>(ps.size()))
        return;
    const std::string nombre = ps[indice]->Nombre();
    Gesto([this, nombre] { form_->MostrarPestana(nombre); });
}

void VentanaPrincipal::closeEvent(QCloseEvent* evento) {
    if (!form_->Cerrada() && !form_->PedirCierre()) {
        evento->ignore();
        return;
    }
    GuardarColocacion();
    // The graph window goes with the main window: left on screen it would keep the
    // program running after its main window closed.
    form_->Grafico.Ocultar();
    evento->accept();
}

void VentanaPrincipal::GuardarColocacion() {
    QSettings ajustes(NombreSettings(), QStringLiteral("TMainForm"));
    ajustes.setValue(QStringLiteral("Colocacion"), saveGeometry());
}

// A missing or unreadable placement leaves the window where it was designed to open.
void VentanaPrincipal::RestaurarColocacion() {
    QSettings ajustes(NombreSettings(), QStringLiteral("TMainForm"));
    const QByteArray guardada = ajustes.value(QStringLiteral("Colocacion")).toByteArray();
    if (guardada.isEmpty() || !restoreGeometry(guardada))
        move(PosicionInicial);
}

// The parametric study works on a copy of the study: whatever it runs, this window's
// study and its unsaved-changes mark stay as they are.
void VentanaPrincipal::AbrirEstudioParametrico() {
    std::unique_ptr<VentanaParametrica> ventana;
    Gesto([&] {
        ventana = std::make_unique<VentanaParametrica>(*form_, form_->CarpetaPrograma, this);
    });
    if (ventana)
        ventana->exec();
}

} // namespace sokav
