#include "units/qt/campo_unidades.h"

#include "units/qt/rueda_con_foco.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <exception>

namespace sokav {

namespace {

std::function<void(const QString&)>& Aviso() {
    static std::function<void(const QString&)> aviso;
    return aviso;
}

Qt::Alignment Alinear(Alineacion a) {
    switch (a) {
    case Alineacion::Derecha:
        return Qt::AlignRight | Qt::AlignVCenter;
    case Alineacion::Centro:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Alineacion::Izquierda:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// Captions are written with Windows line ends; a label needs only "\n".
// The captions name methods such as "Lischtvan & Lebediev": an ampersand is text here,
// not the mark of an accelerator key.
QString Leyenda(const std::string& caption) {
    QString s = QString::fromStdString(caption);
    s.remove(QLatin1Char('\r'));
    s.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return s;
}

Tecla TeclaDe(int key) {
    switch (key) {
    case Qt::Key_Up:
        return Tecla::Arriba;
    case Qt::Key_Down:
        return Tecla::Abajo;
    case Qt::Key_Delete:
        return Tecla::Suprimir;
    case Qt::Key_Insert:
        return Tecla::Insertar;
    default:
        return Tecla::Otra;
    }
}

// The character a key press types, as the edit's key filter sees it; 0 for none.
char32_t CaracterDe(const QKeyEvent* e) {
    const int key = e->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return 13;
    if (key == Qt::Key_Escape)
        return 27;
    if ((e->modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<char32_t>(key - Qt::Key_A + 1);
    const QString t = e->text();
    if (t.isEmpty())
        return 0;
    const auto codigos = t.toUcs4();
    return codigos.isEmpty() ? 0 : static_cast<char32_t>(codigos.front());
}

} // namespace

void CampoUnidades::InstalarAvisoDeError(std::function<void(const QString&)> aviso) {
    Aviso() = std::move(aviso);
}

void CampoUnidades::AvisarError(QWidget* origen, const QString& mensaje) {
    if (Aviso()) {
        Aviso()(mensaje);
        return;
    }
    QMessageBox::critical(origen ? origen->window() : nullptr, QApplication::applicationName(),
                          mensaje);
}

CampoUnidades::CampoUnidades(TUnidades& modelo, QWidget* padre)
    : QLineEdit(padre), modelo_(modelo) {
    etiqueta_ = new QLabel(padre);
    etiqueta_->setObjectName(QStringLiteral("SubLabel"));
    etiqueta_->setBuddy(this);
    etiqueta_->installEventFilter(this);
    etiquetaObservada_ = etiqueta_.data();
    selector_ = new QComboBox(padre);
    selector_->setObjectName(QStringLiteral("SubCombo"));
    selector_->setEditable(false);
    selector_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    RuedaSoloConFoco(selector_);
    setObjectName(QString::fromStdString(modelo.Name()));
    resize(81, sizeHint().height()); // a new field's width until the form places it

    connect(this, &QLineEdit::textChanged, this, &CampoUnidades::TextoEditado);
    connect(selector_, &QComboBox::activated, this, &CampoUnidades::UnidadElegida);

    QPointer<CampoUnidades> yo(this);
    observador_ = modelo_.Observar([yo] {
        if (yo)
            yo->Refrescar();
    });
    observadorFoco_ = modelo_.ObservarFoco([yo] {
        // After the message box has closed and the focus change in progress is over.
        QTimer::singleShot(0, yo, [yo] {
            if (yo)
                yo->setFocus(Qt::OtherFocusReason);
        });
    });
    if (!modelo_.MostrarMensaje) {
        modelo_.MostrarMensaje = [yo](const std::string& m) {
            QApplication::setOverrideCursor(Qt::ArrowCursor);
            QMessageBox::critical(yo ? yo->window() : nullptr, QApplication::applicationName(),
                                  QString::fromStdString(m));
            QApplication::restoreOverrideCursor();
        };
    }
    Refrescar();
    Colocar();
}

CampoUnidades::~CampoUnidades() {
    modelo_.DejarDeObservar(observador_);
    modelo_.DejarDeObservarFoco(observadorFoco_);
    delete etiqueta_.data();
    delete selector_.data();
}

template <typename F> void CampoUnidades::Gesto(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        AvisarError(this, QString::fromStdString(e.what()));
    }
}

void CampoUnidades::Refrescar() {
    if (refrescando_)
        return;
    refrescando_ = true;
    const QString texto = QString::fromStdString(modelo_.TextoVisible());
    if (text() != texto)
        setText(texto);
    setAlignment(Alinear(modelo_.Alignment()));

    QStringList nombres;
    for (const auto& n : modelo_.Nombres())
        nombres << QString::fromStdString(n);
    QStringList actuales;
    for (int i = 0; i < selector_->count(); ++i)
        actuales << selector_->itemText(i);
    if (nombres != actuales) {
        selector_->clear();
        selector_->addItems(nombres);
        AjustarSelector();
    }
    if (selector_->currentIndex() != modelo_.ItemIndex())
        selector_->setCurrentIndex(modelo_.ItemIndex());

    const QString leyenda = Leyenda(modelo_.Caption());
    if (etiqueta_->text() != leyenda) {
        etiqueta_->setText(leyenda);
        etiqueta_->adjustSize();
    }

    setReadOnly(modelo_.ReadOnly());
    setFocusPolicy(modelo_.TabStop() ? Qt::StrongFocus : Qt::ClickFocus);
    QPalette paleta = QApplication::palette(this);
    if (modelo_.ReadOnly()) {
        const Color c = modelo_.ColorRO();
        paleta.setColor(QPalette::Base, QColor(c.r, c.g, c.b));
    }
    paleta.setColor(QPalette::Disabled, QPalette::Base, paleta.color(QPalette::Button));
    setPalette(paleta);

    setEnabled(modelo_.Enabled());
    etiqueta_->setEnabled(modelo_.Enabled());
    selector_->setEnabled(modelo_.Enabled());
    // A field without a parent yet is not shown as a window of its own.
    if (isHidden() == modelo_.Visible() && (parentWidget() || !modelo_.Visible()))
        setVisible(modelo_.Visible());
    refrescando_ = false;
}

// At least its designed width, and wide enough for its longest unit name; as tall as
// the style draws it, so that centring it on the edit lines the two up.
void CampoUnidades::AjustarSelector() {
    const QSize ideal = selector_->sizeHint();
    selector_->setFixedSize(std::max(TUnidades::AnchoSelector, ideal.width()), ideal.height());
    Colocar();
}

void CampoUnidades::setVisible(bool visible) {
    QLineEdit::setVisible(visible);
    if (etiqueta_)
        etiqueta_->setVisible(visible);
    if (selector_)
        selector_->setVisible(visible);
}

void CampoUnidades::Colocar() {
    if (!etiqueta_ || !selector_ || !selector_->parentWidget())
        return;
    const QRect g = geometry();
    const auto p =
        ColocarSubControles({g.x(), g.y(), g.width(), g.height()}, etiqueta_->width(),
                            etiqueta_->height(), selector_->width(), selector_->height());
    etiqueta_->move(p.etiqueta.x, p.etiqueta.y);
    selector_->move(p.selector.x, p.selector.y);
}

void CampoUnidades::AdoptarPadre() {
    QWidget* padre = parentWidget();
    if (etiqueta_ && etiqueta_->parentWidget() != padre)
        etiqueta_->setParent(padre);
    if (selector_ && selector_->parentWidget() != padre)
        selector_->setParent(padre);
    if (etiqueta_)
        etiqueta_->setVisible(!isHidden());
    if (selector_)
        selector_->setVisible(!isHidden());
    Colocar();
}

void CampoUnidades::TextoEditado(const QString& texto) {
    if (refrescando_)
        return;
    Gesto([&] { modelo_.UsuarioCambiaTexto(texto.toStdString()); });
}

void CampoUnidades::UnidadElegida(int indice) {
    Gesto([&] { modelo_.ElegirUnidad(indice); });
}

void CampoUnidades::keyPressEvent(QKeyEvent* e) {
    const bool shift = e->modifiers() & Qt::ShiftModifier;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const bool alt = e->modifiers() & Qt::AltModifier;
    switch (modelo_.FiltrarTecla(TeclaDe(e->key()), shift, ctrl, alt)) {
    case DecisionTecla::Pasar:
        break;
    case DecisionTecla::Tragar:
        e->accept();
        return;
    case DecisionTecla::ControlAnterior:
        focusPreviousChild();
        e->accept();
        return;
    case DecisionTecla::SiguienteControl:
        focusNextChild();
        e->accept();
        return;
    }

    const char32_t c = CaracterDe(e);
    if (c == 0) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    DecisionCaracter decision = DecisionCaracter::Insertar;
    Gesto([&] { decision = modelo_.FiltrarCaracter(c); });
    switch (decision) {
    case DecisionCaracter::Insertar:
        QLineEdit::keyPressEvent(e);
        return;
    case DecisionCaracter::Tragar:
        break;
    case DecisionCaracter::Pitido:
        QApplication::beep();
        break;
    case DecisionCaracter::SiguienteControl:
        focusNextChild();
        break;
    case DecisionCaracter::Deshacer:
        undo();
        break;
    case DecisionCaracter::SeleccionarTodo:
        selectAll();
        break;
    }
    e->accept();
}

void CampoUnidades::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    QTimer::singleShot(0, this, [this] {
        if (hasFocus())
            selectAll();
    });
}

void CampoUnidades::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // Another window taking the focus (a message box, a menu) is not leaving the field.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return;
    Gesto([&] { modelo_.Salir(); });
}

void CampoUnidades::moveEvent(QMoveEvent* e) {
    QLineEdit::moveEvent(e);
    Colocar();
}

void CampoUnidades::resizeEvent(QResizeEvent* e) {
    QLineEdit::resizeEvent(e);
    Colocar();
}

bool CampoUnidades::event(QEvent* e) {
    const bool hecho = QLineEdit::event(e);
    if (e->type() == QEvent::ParentChange)
        AdoptarPadre();
    return hecho;
}

bool CampoUnidades::eventFilter(QObject* objeto, QEvent* e) {
    // Compared as a plain object: while the label is being destroyed it is no longer a
    // QLabel, and it still sends events.
    if (e->type() == QEvent::Resize && objeto == etiquetaObservada_)
        Colocar();
    return QLineEdit::eventFilter(objeto, e);
}

} // namespace sokav
