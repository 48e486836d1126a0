#include "app/qt/frm_intro.h"

#include "app/qt/imagen_jpeg.h"
#include "app/qt/titulo_sin_botones.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

namespace sokav {

namespace {

// The whole window, frame included, as designed.
constexpr QSize TamanoExterior{554, 393};

QLabel* Linea(const QString& texto, qreal puntos, bool negrita, bool cursiva,
              Qt::Alignment alineacion, QWidget* padre) {
    auto* l = new QLabel(texto, padre);
    QFont f = l->font();
    f.setPointSizeF(puntos);
    f.setBold(negrita);
    f.setItalic(cursiva);
    l->setFont(f);
    l->setAlignment(alineacion);
    l->setWordWrap(true);
    return l;
}

} // namespace

QImage TfrmIntro::Marca() {
    QFile archivo(QStringLiteral(":/marca_registrada.jpg"));
    if (!archivo.open(QIODevice::ReadOnly))
        return {};
    return DecodificarJpeg(archivo.readAll());
}

TfrmIntro::TfrmIntro(QWidget* dueno)
    : QDialog(dueno, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmIntro"));
    setWindowTitle(QStringLiteral("SOKAV - Erosión en Cursos Fluviales"));
    setModal(true);
    QFont base = font();
    base.setPointSizeF(8);
    setFont(base);

    auto* capa = new QVBoxLayout(this);
    capa->setContentsMargins(16, 10, 16, 10);
    capa->setSpacing(4);

    // Who publishes it: the program itself.
    auto* editor = Linea(QStringLiteral("<b><i>Sokav</i></b> <i>· cálculo de erosión en cauces "
                                        "y cruces de puentes</i>"),
                         12, false, true, Qt::AlignLeft, this);
    editor->setObjectName(QStringLiteral("lblEditor"));
    capa->addWidget(editor);
    capa->addWidget(Linea(QStringLiteral("Programa de escritorio Sokav"), 12, false, true,
                          Qt::AlignLeft, this));
    capa->addStretch(1);

    auto* fila = new QHBoxLayout;
    fila->addStretch(1);
    auto* producto = Linea(QStringLiteral("SOKAV"), 18, true, false, Qt::AlignCenter, this);
    producto->setObjectName(QStringLiteral("lblProducto"));
    producto->setWordWrap(false);
    fila->addWidget(producto);
    auto* marca = new QLabel(this);
    marca->setObjectName(QStringLiteral("imgMarca"));
    marca->setFixedSize(17, 17);
    marca->setScaledContents(true);
    marca->setPixmap(QPixmap::fromImage(Marca()));
    fila->addWidget(marca, 0, Qt::AlignTop);
    fila->addStretch(1);
    capa->addLayout(fila);

    auto* proposito = Linea(QStringLiteral("Módulo para cálculo de Erosión en Cursos Fluviales"),
                            12, false, false, Qt::AlignCenter, this);
    proposito->setObjectName(QStringLiteral("lblProposito"));
    capa->addWidget(proposito);
    capa->addWidget(Linea(QStringLiteral("Versión 1.0"), 8, false, false, Qt::AlignCenter, this));
    capa->addWidget(Linea(QStringLiteral("Año 2003"), 8, false, false, Qt::AlignCenter, this));
    capa->addStretch(1);
    capa->addWidget(Linea(QStringLiteral("Desarrollo: proyecto Sokav"), 6, false, false,
                          Qt::AlignCenter, this));
    capa->addWidget(Linea(QStringLiteral("Programación: proyecto Sokav"), 6, false, false,
                          Qt::AlignCenter, this));
    capa->addStretch(1);
    capa->addWidget(Linea(
        QStringLiteral("Sokav estima la erosión del lecho de un río a lo largo de un tramo y en el "
                       "cruce de un puente: generalizada, por contracción, por talweg y curvatura, "
                       "por confluencia, por onda de sedimento, lateral y local. Los métodos, sus "
                       "fórmulas y sus fuentes se describen en las notas del menú Ayuda."),
        8, false, false, Qt::AlignLeft, this));

    botones_ = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
    botones_->setCenterButtons(true);
    QPushButton* ok = botones_->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("BitBtn1"));
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(botones_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    capa->addWidget(botones_);

    setFixedSize(TamanoExterior);
}

// The frame is known only once the window is on screen (a window manager may add it a
// moment later): the client area then takes what the frame leaves of the designed outer
// size, and the window goes to the screen's centre.
void TfrmIntro::showEvent(QShowEvent* evento) {
    TituloSinBotones(this);
    QDialog::showEvent(evento);
    Ajustar();
    QTimer::singleShot(100, this, &TfrmIntro::Ajustar);
    if (QPushButton* ok = botones_->button(QDialogButtonBox::Ok))
        ok->setFocus();
}

void TfrmIntro::Ajustar() {
    const QSize marco = frameGeometry().size() - geometry().size();
    if ((marco.width() > 0 || marco.height() > 0) && marco.width() < 100 && marco.height() < 100)
        setFixedSize(TamanoExterior - marco);
    if (QScreen* pantalla = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect r(frameGeometry().topLeft(), size() + marco);
        r.moveCenter(pantalla->availableGeometry().center());
        move(r.topLeft());
    }
}

void MostrarPresentacion(QWidget* dueno) {
    TfrmIntro intro(dueno);
    intro.exec();
}

} // namespace sokav
