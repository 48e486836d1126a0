#include "barrido/qt/ventana_parametrica.h"

#include "app/main_form.h"
#include "barrido/texto_campo.h"
#include "project/grabado_seguro.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMessageBox>
#include <QMouseEvent>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QVBoxLayout>
#include <QValueAxis>

#include <chrono>
#include <cmath>
#include <fstream>
#include <sstream>

namespace sokav {

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// A caption on one line, without the blanks some captions end with.
QString Titulo(TUnidades& eu) {
    return Q(EnUnaLinea(eu.Caption())).trimmed();
}

// A legend entry short enough to be read: the control, the method the caption names in
// its last brackets, the unit, and in a grid the values of the other inputs.
QString Leyenda(TMainForm& f, const SerieBarrido& s) {
    const QString titulo = Titulo(f.Cantidad(s.columna));
    QString r = Q(s.columna);
    const int a = titulo.lastIndexOf(QLatin1Char('(')), b = titulo.lastIndexOf(QLatin1Char(')'));
    if (a >= 0 && b > a)
        r += QLatin1Char(' ') + titulo.mid(a, b - a + 1);
    r += QStringLiteral(" [") + Q(UnidadBase(f.Cantidad(s.columna))) + QLatin1Char(']');
    const QString leyenda = Q(s.leyenda);
    const int grilla = leyenda.lastIndexOf(QStringLiteral("] ("));
    if (grilla >= 0)
        r += leyenda.mid(grilla + 1);
    return r;
}

std::string Numero(const QString& texto) {
    return texto.trimmed().toStdString();
}

} // namespace

VentanaParametrica::VentanaParametrica(TMainForm& principal, const std::string& carpetaPrograma,
                                       QWidget* padre)
    : QDialog(padre), estudio_(std::make_unique<EstudioParametrico>(principal, carpetaPrograma)) {
    setObjectName(QStringLiteral("VentanaParametrica"));
    setWindowTitle(QStringLiteral("Estudio paramétrico"));
    TMainForm& f = estudio_->Formulario();

    // --- What varies
    auto* varia = new QGroupBox(QStringLiteral("Campo que varía"));
    auto* formVaria = new QFormLayout(varia);
    entrada_ = new QComboBox;
    entrada_->setObjectName(QStringLiteral("entrada"));
    for (const std::string& n : estudio_->Entradas())
        entrada_->addItem(Titulo(f.Cantidad(n)) + QStringLiteral(" (") + Q(n) + QStringLiteral(")"),
                          Q(n));
    formVaria->addRow(QStringLiteral("Campo"), entrada_);
    auto* rango = new QHBoxLayout;
    desde_ = new QLineEdit;
    desde_->setObjectName(QStringLiteral("desde"));
    hasta_ = new QLineEdit;
    hasta_->setObjectName(QStringLiteral("hasta"));
    unidad_ = new QLabel;
    rango->addWidget(desde_);
    rango->addWidget(new QLabel(QStringLiteral("a")));
    rango->addWidget(hasta_);
    rango->addWidget(unidad_);
    formVaria->addRow(QStringLiteral("Desde"), rango);
    auto* pasos = new QHBoxLayout;
    pasos_ = new QSpinBox;
    pasos_->setObjectName(QStringLiteral("pasos"));
    pasos_->setRange(1, 100000);
    pasos_->setValue(21);
    logaritmica_ = new QCheckBox(QStringLiteral("Serie geométrica"));
    logaritmica_->setObjectName(QStringLiteral("logaritmica"));
    pasos->addWidget(pasos_);
    pasos->addWidget(logaritmica_);
    pasos->addStretch();
    formVaria->addRow(QStringLiteral("Valores"), pasos);
    auto* tabla = new QHBoxLayout;
    auto* cargar = new QPushButton(QStringLiteral("Cargar tabla de casos..."));
    cargar->setObjectName(QStringLiteral("cargarTabla"));
    quitarTabla_ = new QPushButton(QStringLiteral("Quitar tabla"));
    quitarTabla_->setEnabled(false);
    tablaCargada_ = new QLabel;
    tabla->addWidget(cargar);
    tabla->addWidget(quitarTabla_);
    tabla->addWidget(tablaCargada_, 1);
    formVaria->addRow(QStringLiteral("o bien"), tabla);

    // --- What is followed
    auto* sigue = new QGroupBox(QStringLiteral("Resultados"));
    auto* capaSigue = new QVBoxLayout(sigue);
    resultados_ = new QListWidget;
    resultados_->setObjectName(QStringLiteral("resultados"));
    const auto porOmision = estudio_->ResultadosPorOmision();
    for (const std::string& n : estudio_->Resultados()) {
        const QString titulo = Titulo(f.Cantidad(n));
        auto* item =
            new QListWidgetItem(titulo.isEmpty() ? Q(n) : Q(n) + QStringLiteral(" — ") + titulo);
        item->setData(Qt::UserRole, Q(n));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        const bool marcado = n == "euDHM_g_L" || n == "euDHM_c_H" || n == "euDHM_c_C" ||
                             n == "euDHM_t_R_T" || n == "euDHM_s_Y";
        item->setCheckState(marcado ? Qt::Checked : Qt::Unchecked);
        if (std::find(porOmision.begin(), porOmision.end(), n) == porOmision.end())
            item->setForeground(Qt::darkGray);
        resultados_->addItem(item);
    }
    capaSigue->addWidget(resultados_);

    auto* izquierda = new QWidget;
    auto* capaIzq = new QVBoxLayout(izquierda);
    capaIzq->setContentsMargins(0, 0, 0, 0);
    capaIzq->addWidget(varia);
    capaIzq->addWidget(sigue, 1);
    auto* calcular = new QPushButton(QStringLiteral("Calcular"));
    calcular->setObjectName(QStringLiteral("calcular"));
    calcular->setDefault(true);
    capaIzq->addWidget(calcular);

    // --- The plot
    grafica_ = new QChartView(new QChart);
    grafica_->setObjectName(QStringLiteral("grafica"));
    grafica_->setRenderHint(QPainter::Antialiasing);
    grafica_->setMinimumSize(560, 420);
    grafica_->setMouseTracking(true);
    grafica_->viewport()->setMouseTracking(true);
    grafica_->viewport()->installEventFilter(this);
    grafica_->chart()->legend()->setAlignment(Qt::AlignBottom);
    valor_ = new QLabel(QStringLiteral(" "));
    valor_->setObjectName(QStringLiteral("valor"));
    valor_->setWordWrap(true);
    valor_->setMinimumWidth(1);
    auto* derecha = new QWidget;
    auto* capaDer = new QVBoxLayout(derecha);
    capaDer->setContentsMargins(0, 0, 0, 0);
    capaDer->addWidget(grafica_, 1);
    capaDer->addWidget(valor_);
    auto* botones = new QHBoxLayout;
    estado_ = new QLabel;
    estado_->setObjectName(QStringLiteral("estado"));
    exportar_ = new QPushButton(QStringLiteral("Exportar CSV..."));
    exportar_->setObjectName(QStringLiteral("exportarCsv"));
    imagen_ = new QPushButton(QStringLiteral("Guardar imagen..."));
    imagen_->setObjectName(QStringLiteral("guardarImagen"));
    auto* cerrar = new QPushButton(QStringLiteral("Cerrar"));
    exportar_->setEnabled(false);
    imagen_->setEnabled(false);
    botones->addWidget(estado_, 1);
    botones->addWidget(exportar_);
    botones->addWidget(imagen_);
    botones->addWidget(cerrar);
    capaDer->addLayout(botones);

    auto* division = new QSplitter;
    division->addWidget(izquierda);
    division->addWidget(derecha);
    division->setStretchFactor(1, 1);
    auto* capa = new QVBoxLayout(this);
    capa->addWidget(division);
    resize(1180, 720);

    // Enter runs the cases, wherever the focus is.
    for (QPushButton* b : {cargar, quitarTabla_, exportar_, imagen_, cerrar})
        b->setAutoDefault(false);
    calcular->setFocus();

    connect(entrada_, &QComboBox::currentIndexChanged, this, [this] { EntradaElegida(); });
    connect(calcular, &QPushButton::clicked, this, [this] { Calcular(); });
    connect(cargar, &QPushButton::clicked, this, [this] {
        const QString ruta =
            QFileDialog::getOpenFileName(this, QStringLiteral("Tabla de casos"), QString(),
                                         QStringLiteral("Tablas CSV (*.csv);;Todos (*.*)"));
        if (!ruta.isEmpty())
            CargarTabla(ruta);
    });
    connect(quitarTabla_, &QPushButton::clicked, this, [this] {
        tabla_.reset();
        tablaCargada_->clear();
        quitarTabla_->setEnabled(false);
    });
    connect(exportar_, &QPushButton::clicked, this, [this] {
        QString ruta = QFileDialog::getSaveFileName(this, QStringLiteral("Exportar CSV"), QString(),
                                                    QStringLiteral("CSV (*.csv)"));
        if (ruta.isEmpty())
            return;
        if (!ruta.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
            ruta += QStringLiteral(".csv");
        ExportarCsv(ruta);
    });
    connect(imagen_, &QPushButton::clicked, this, [this] {
        QString ruta =
            QFileDialog::getSaveFileName(this, QStringLiteral("Guardar imagen"), QString(),
                                         QStringLiteral("Imagen PNG (*.png);;Imagen JPEG (*.jpg)"));
        if (ruta.isEmpty())
            return;
        if (!ruta.contains(QLatin1Char('.')))
            ruta += QStringLiteral(".png");
        GuardarImagen(ruta);
    });
    connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);

    const int qd = entrada_->findData(QStringLiteral("euQd"));
    entrada_->setCurrentIndex(qd >= 0 ? qd : 0);
    EntradaElegida();
}

VentanaParametrica::~VentanaParametrica() = default;

void VentanaParametrica::EntradaElegida() {
    const std::string n = entrada_->currentData().toString().toStdString();
    if (n.empty())
        return;
    TUnidades& eu = estudio_->Formulario().Cantidad(n);
    unidad_->setText(Q(eu.NombreUnidadElegida()));
    // A range around what the study holds, in the unit the field shows.
    long double v = eu.NumeroLeido();
    if (v == 0)
        v = 1;
    desde_->setText(Q(TextoTecleado(static_cast<double>(v / 2))));
    hasta_->setText(Q(TextoTecleado(static_cast<double>(v * 2))));
}

std::vector<std::string> VentanaParametrica::ColumnasMarcadas() const {
    std::vector<std::string> r;
    for (int i = 0; i < resultados_->count(); ++i)
        if (resultados_->item(i)->checkState() == Qt::Checked)
            r.push_back(resultados_->item(i)->data(Qt::UserRole).toString().toStdString());
    return r;
}

void VentanaParametrica::Avisar(const QString& texto) {
    estado_->setText(texto);
}

bool VentanaParametrica::CargarTabla(const QString& ruta) {
    std::ifstream f(ruta.toStdString(), std::ios::binary);
    std::ostringstream contenido;
    contenido << f.rdbuf();
    try {
        if (!f)
            throw ErrorBarrido("no se pudo leer la tabla de casos " + ruta.toStdString());
        tabla_ = LeerTablaCasos(contenido.str(), ruta.toStdString());
    } catch (const ErrorBarrido& e) {
        QMessageBox::critical(this, QStringLiteral("Sokav"), Q(e.what()));
        return false;
    }
    tablaCargada_->setText(
        QStringLiteral("%1 casos de %2").arg(tabla_->casos.size()).arg(QFileInfo(ruta).fileName()));
    quitarTabla_->setEnabled(true);
    return true;
}

void VentanaParametrica::Calcular() {
    PlanCasos plan;
    try {
        if (tabla_) {
            plan = *tabla_;
        } else {
            EjeBarrido eje;
            eje.control = entrada_->currentData().toString().toStdString();
            eje.logaritmico = logaritmica_->isChecked();
            std::string texto = eje.control + "=" + (eje.logaritmico ? "log:" : "") +
                                Numero(desde_->text()) + ":" + Numero(hasta_->text()) + ":" +
                                std::to_string(pasos_->value());
            plan = PlanDeBarrido({LeerEjeBarrido(texto)});
        }
        const auto columnas = ColumnasMarcadas();
        if (columnas.empty())
            throw ErrorBarrido("marque al menos un resultado");
        QApplication::setOverrideCursor(Qt::WaitCursor);
        QProgressDialog progreso(QStringLiteral("Calculando los casos..."),
                                 QStringLiteral("Detener"), 0, 100, this);
        progreso.setWindowModality(Qt::WindowModal);
        progreso.setMinimumDuration(1000);
        const auto inicio = std::chrono::steady_clock::now();
        corrida_ = estudio_->Ejecutar(plan, columnas, [&](long long hechos, long long total) {
            if ((hechos & 63) == 0 || hechos == total) {
                progreso.setValue(static_cast<int>(100 * hechos / total));
                QApplication::processEvents();
            }
            return !progreso.wasCanceled();
        });
        QApplication::restoreOverrideCursor();
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
        long long fallidos = 0;
        for (const auto& p : corrida_->paneles)
            if (p != "OK")
                ++fallidos;
        QString resumen =
            QStringLiteral("%1 casos en %2 s").arg(corrida_->paneles.size()).arg(s, 0, 'f', 2);
        if (fallidos > 0)
            resumen +=
                QStringLiteral("; %1 no terminaron (ver el CSV, columna panel)").arg(fallidos);
        if (!corrida_->mensajes.empty())
            resumen += QStringLiteral("; %1 mensajes").arg(corrida_->mensajes.size());
        Avisar(resumen);
        if (!corrida_->mensajes.empty())
            estado_->setToolTip(Q(corrida_->mensajes.front()));
    } catch (const ErrorBarrido& e) {
        QApplication::restoreOverrideCursor();
        QMessageBox::critical(this, QStringLiteral("Sokav"), Q(e.what()));
        return;
    }
    exportar_->setEnabled(true);
    imagen_->setEnabled(true);
    Dibujar();
}

void VentanaParametrica::Dibujar() {
    auto* grafica = new QChart;
    grafica->legend()->setAlignment(Qt::AlignBottom);
    grafica->setTitle(Q(corrida_->grafico.titulo));
    auto* ejeX = new QValueAxis;
    auto* ejeY = new QValueAxis;
    ejeX->setTitleText(Q(corrida_->grafico.ejeX));
    ejeY->setTitleText(Q(corrida_->grafico.ejeY));
    grafica->addAxis(ejeX, Qt::AlignBottom);
    grafica->addAxis(ejeY, Qt::AlignLeft);
    double xmin = 1e300, xmax = -1e300, ymin = 0, ymax = 0;
    for (const SerieBarrido& s : corrida_->grafico.series) {
        QColor color;
        bool primera = true;
        const QString nombre = Leyenda(estudio_->Formulario(), s);
        for (const auto& tramo : s.tramos) {
            auto* linea = new QLineSeries;
            linea->setName(nombre);
            for (const PuntoBarrido& p : tramo) {
                linea->append(p.x, p.y);
                xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
                ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
            }
            linea->setPointsVisible(tramo.size() == 1);
            grafica->addSeries(linea);
            linea->attachAxis(ejeX);
            linea->attachAxis(ejeY);
            if (primera)
                color = linea->color();
            else
                linea->setColor(color);
            // One legend entry per result, however many runs its line has.
            if (!primera)
                for (auto* m : grafica->legend()->markers(linea))
                    m->setVisible(false);
            primera = false;
        }
    }
    if (xmin > xmax)
        xmin = 0, xmax = 1;
    if (xmin == xmax)
        xmin -= 1, xmax += 1;
    if (ymin == ymax)
        ymax = ymin + 1;
    ejeX->setRange(xmin, xmax);
    ejeY->setRange(ymin, ymax * 1.05);
    ejeX->applyNiceNumbers();
    ejeY->applyNiceNumbers();
    ejeX->setLabelFormat(QStringLiteral("%g"));
    ejeY->setLabelFormat(QStringLiteral("%g"));
    QChart* vieja = grafica_->chart();
    grafica_->setChart(grafica);
    delete vieja;
}

bool VentanaParametrica::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::MouseMove && objeto == grafica_->viewport())
        MostrarValor(grafica_->chart()->mapToValue(static_cast<QMouseEvent*>(evento)->position()));
    return QDialog::eventFilter(objeto, evento);
}

// The case nearest the pointer along the horizontal axis, with every result it gave.
void VentanaParametrica::MostrarValor(const QPointF& punto) {
    if (!corrida_ || corrida_->valores.empty())
        return;
    size_t mejor = corrida_->valores.size();
    double distancia = 0;
    for (size_t i = 0; i < corrida_->valores.size(); ++i) {
        const auto& x = corrida_->valores[i][0];
        if (!x)
            continue;
        const double d = std::fabs(*x - punto.x());
        if (mejor == corrida_->valores.size() || d < distancia)
            mejor = i, distancia = d;
    }
    if (mejor == corrida_->valores.size())
        return;
    TMainForm& f = estudio_->Formulario();
    const auto& fila = corrida_->valores[mejor];
    const auto& entradas = corrida_->plan.entradas;
    QStringList partes;
    for (size_t i = 0; i < entradas.size(); ++i)
        partes << Q(entradas[i]) + QStringLiteral(" = ") +
                      (fila[i] ? QString::number(*fila[i], 'g', 6) : QStringLiteral("—")) +
                      QLatin1Char(' ') + Q(UnidadBase(f.Cantidad(entradas[i])));
    QStringList resultados;
    for (size_t c = 0; c < corrida_->columnas.size(); ++c) {
        const auto& v = fila[entradas.size() + c];
        resultados << Q(corrida_->columnas[c]) + QStringLiteral(" = ") +
                          (v ? QString::number(*v, 'g', 6) + QLatin1Char(' ') +
                                   Q(UnidadBase(f.Cantidad(corrida_->columnas[c])))
                             : QStringLiteral("—"));
    }
    valor_->setText(partes.join(QStringLiteral(", ")) + QStringLiteral(":  ") +
                    resultados.join(QStringLiteral("   ")) + QStringLiteral("   (") +
                    Q(corrida_->paneles[mejor]) + QLatin1Char(')'));
}

bool VentanaParametrica::ExportarCsv(const QString& ruta) {
    if (!corrida_)
        return false;
    try {
        GrabarArchivoSeguro(ruta.toStdString(), corrida_->csv);
    } catch (const ErrorEscritura& e) {
        QMessageBox::critical(this, QStringLiteral("Sokav"), Q(e.what()));
        return false;
    }
    Avisar(QStringLiteral("Tabla guardada en %1").arg(ruta));
    return true;
}

bool VentanaParametrica::GuardarImagen(const QString& ruta) {
    if (!grafica_->grab().save(ruta)) {
        QMessageBox::critical(this, QStringLiteral("Sokav"),
                              QStringLiteral("Unable to write to %1").arg(ruta));
        return false;
    }
    Avisar(QStringLiteral("Imagen guardada en %1").arg(ruta));
    return true;
}

} // namespace sokav
