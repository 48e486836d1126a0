#include "graphs/qt/ventana_grafico_qt.h"

#include "app/qt/titulo_sin_botones.h"
#include "graphs/qt/pintar_seccion.h"
#include "graphs/svg_seccion.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>

namespace sokav {

// The picture area: the whole client area under the title and the button.
class LienzoSeccion : public QWidget {
  public:
    LienzoSeccion(const std::optional<DibujoSeccion>& dibujo, QWidget* padre)
        : QWidget(padre), dibujo_(dibujo) {
        setObjectName(QStringLiteral("Lienzo"));
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (!dibujo_)
            return;
        QPainter p(this);
        PintarSeccion(p, *dibujo_);
    }

  private:
    const std::optional<DibujoSeccion>& dibujo_;
};

namespace {

constexpr QPoint PosicionInicial{204, 152};

QFont LetraDeAlto(int altoLinea) {
    QFont f = QApplication::font();
    f.setPixelSize(qRound(altoLinea * 0.85));
    return f;
}

} // namespace

VentanaGraficoQt::VentanaGraficoQt(QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("TFVer"));
    setWindowTitle(QStringLiteral("Graficación"));
    setFont(LetraDeAlto(11));
    setFixedSize(AnchoLienzoGrafico, AltoLienzoGrafico);
    // Only the main window's closing ends the program.
    setAttribute(Qt::WA_QuitOnClose, false);

    lienzo_ = new LienzoSeccion(dibujo_, this);
    lienzo_->setGeometry(0, 0, AnchoLienzoGrafico, AltoLienzoGrafico);

    laTitulo_ = new QLabel(this);
    laTitulo_->setObjectName(QStringLiteral("laTitulo"));
    laTitulo_->setFont(LetraDeAlto(16));
    laTitulo_->setGeometry(116, 8, AnchoLienzoGrafico - 116 - 4, 20);

    cerrar_ = new QPushButton(QStringLiteral("Cerrar"), this);
    cerrar_->setObjectName(QStringLiteral("Cerrar"));
    cerrar_->setGeometry(4, 4, 75, 25);
    connect(cerrar_, &QPushButton::clicked, this, [this] { Ocultar(); });

    copiar_ = new QAction(QStringLiteral("Copiar imagen"), lienzo_);
    copiar_->setObjectName(QStringLiteral("CopiarImagen"));
    connect(copiar_, &QAction::triggered, this, [this] { CopiarImagen(); });
    guardar_ = new QAction(QStringLiteral("Guardar imagen..."), lienzo_);
    guardar_->setObjectName(QStringLiteral("GuardarImagen"));
    connect(guardar_, &QAction::triggered, this, [this] { PedirArchivoYGuardar(); });
    lienzo_->addAction(copiar_);
    lienzo_->addAction(guardar_);
    lienzo_->setContextMenuPolicy(Qt::ActionsContextMenu);
    copiar_->setEnabled(false);
    guardar_->setEnabled(false);

    move(PosicionInicial);
    hide();
}

void VentanaGraficoQt::showEvent(QShowEvent* evento) {
    TituloSinBotones(this);
    QWidget::showEvent(evento);
}

QWidget* VentanaGraficoQt::Lienzo() const {
    return lienzo_;
}

void VentanaGraficoQt::SetTitulo(const std::string& titulo) {
    laTitulo_->setText(QString::fromStdString(titulo));
}

void VentanaGraficoQt::Mostrar() {
    show();
    raise();
}

void VentanaGraficoQt::Ocultar() {
    hide();
}

bool VentanaGraficoQt::Visible() const {
    return isVisible();
}

void VentanaGraficoQt::Dibujar(const DibujoSeccion& dibujo) {
    dibujo_ = dibujo;
    copiar_->setEnabled(true);
    guardar_->setEnabled(true);
    lienzo_->update();
}

QImage VentanaGraficoQt::Imagen() const {
    if (!dibujo_)
        return {};
    return ImagenSeccion(*dibujo_, laTitulo_->text());
}

bool VentanaGraficoQt::GuardarImagen(const QString& ruta) const {
    if (!dibujo_)
        return false;
    QSaveFile archivo(ruta);
    if (!archivo.open(QIODevice::WriteOnly))
        return false;
    if (QFileInfo(ruta).suffix().compare(QStringLiteral("svg"), Qt::CaseInsensitive) == 0) {
        const std::string svg = SvgDeSeccion(*dibujo_, laTitulo_->text().toStdString());
        archivo.write(svg.data(), static_cast<qint64>(svg.size()));
    } else if (!Imagen().save(&archivo, "PNG")) {
        archivo.cancelWriting();
        return false;
    }
    return archivo.commit();
}

void VentanaGraficoQt::CopiarImagen() {
    if (!dibujo_)
        return;
    auto* datos = new QMimeData;
    datos->setImageData(Imagen());
    const std::string svg = SvgDeSeccion(*dibujo_, laTitulo_->text().toStdString());
    datos->setData(QStringLiteral("image/svg+xml"), QByteArray(svg.data(), qsizetype(svg.size())));
    QApplication::clipboard()->setMimeData(datos);
}

void VentanaGraficoQt::PedirArchivoYGuardar() {
    if (!dibujo_)
        return;
    const QString png = QStringLiteral("Imagen PNG (*.png)");
    const QString svg = QStringLiteral("Imagen SVG (*.svg)");
    QFileDialog dialogo(this, QStringLiteral("Guardar imagen"));
    dialogo.setAcceptMode(QFileDialog::AcceptSave);
    dialogo.setFileMode(QFileDialog::AnyFile);
    dialogo.setNameFilters({png, svg});
    dialogo.setDefaultSuffix(QStringLiteral("png"));
    connect(&dialogo, &QFileDialog::filterSelected, &dialogo, [&](const QString& filtro) {
        dialogo.setDefaultSuffix(filtro == svg ? QStringLiteral("svg") : QStringLiteral("png"));
    });
    dialogo.selectFile(QStringLiteral("seccion.png"));
    if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    const QString ruta = dialogo.selectedFiles().front();
    if (!GuardarImagen(ruta))
        QMessageBox::critical(this, QStringLiteral("Sokav"),
                              QStringLiteral("No se pudo grabar la imagen en %1").arg(ruta));
}

} // namespace sokav
