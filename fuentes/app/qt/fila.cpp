#include "app/qt/fila.h"

#include "units/qt/campo_unidades.h"
#include "units/unidades.h"

#include <QComboBox>
#include <QEvent>

#include <algorithm>

namespace sokav {

namespace {
constexpr int Margen = 6;
constexpr int Separacion = 3; // between a caption and its control
constexpr int EntreControles = 12;
constexpr int AnchoCampo = 121;
} // namespace

void Columna::Agregar(Fila* fila) {
    filas_.append(fila);
}

int Columna::X() const {
    int ancho = 0;
    for (const auto& f : filas_)
        if (f)
            ancho = std::max(ancho, f->AnchoEtiqueta());
    return Margen + ancho + Separacion;
}

void Columna::Recolocar() {
    for (const auto& f : filas_)
        if (f) {
            f->updateGeometry();
            f->Colocar();
        }
}

Fila::Fila(Columna& columna, QWidget* padre) : QWidget(padre), columna_(columna) {
    columna_.Agregar(this);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void Fila::Vigilar(QWidget* w) {
    w->installEventFilter(this);
}

void Fila::PonerEtiqueta(QLabel* etiqueta) {
    etiqueta_ = etiqueta;
    etiqueta->setParent(this);
    etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Vigilar(etiqueta);
}

void Fila::AgregarControl(QWidget* control) {
    control->setParent(this);
    controles_.append(control);
    Vigilar(control);
}

void Fila::AgregarCampo(CampoUnidades* campo) {
    campo_ = campo;
    campo->setParent(this); // its caption and selector follow it into the line
    campo->setFixedWidth(AnchoCampo);
    campo->Etiqueta()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    controles_.append(campo);
    Vigilar(campo->Etiqueta());
}

void Fila::VisibleSi(std::function<bool()> visible) {
    visibles_.push_back(std::move(visible));
}

void Fila::Actualizar() {
    bool visible = visibles_.empty();
    for (const auto& v : visibles_)
        visible = visible || v();
    if (isHidden() == visible)
        setVisible(visible);
}

QLabel* Fila::Leyenda() const {
    if (campo_)
        return campo_->Etiqueta();
    return etiqueta_;
}

int Fila::AnchoEtiqueta() const {
    const QLabel* l = Leyenda();
    return l && !l->text().isEmpty() ? l->sizeHint().width() : 0;
}

int Fila::AnchoControl(QWidget* control) const {
    if (control == campo_)
        return AnchoCampo + Separacion + campo_->Selector()->width();
    // Selection lists are as wide as a quantity field; other controls take what they need.
    return std::max(control->sizeHint().width(),
                    qobject_cast<QComboBox*>(control) ? AnchoCampo : 0);
}

int Fila::AnchoControles() const {
    int total = 0;
    for (const auto& c : controles_)
        if (c)
            total += AnchoControl(c) + EntreControles;
    return std::max(0, total - EntreControles);
}

QSize Fila::sizeHint() const {
    int alto = 0;
    for (const auto& c : controles_)
        if (c)
            alto = std::max(alto, c->sizeHint().height());
    if (const QLabel* l = Leyenda())
        alto = std::max(alto, l->sizeHint().height());
    return {columna_.X() + AnchoControles() + Margen, alto + 2};
}

QSize Fila::minimumSizeHint() const {
    const int etiqueta = AnchoEtiqueta();
    return {Margen + (etiqueta ? etiqueta + Separacion : 0) + AnchoControles() + Margen,
            sizeHint().height()};
}

void Fila::Colocar() {
    int x = columna_.X();
    const int total = AnchoControles();
    // A long check box caption that does not fit after the column starts at the margin.
    if (x + total > width() - Margen)
        x = std::max(Margen, width() - Margen - total);
    for (const auto& c : controles_) {
        if (!c)
            continue;
        const int h = c->sizeHint().height();
        const int w = c == campo_ ? AnchoCampo : AnchoControl(c);
        c->setGeometry(x, (height() - h) / 2, w, h);
        x += AnchoControl(c) + EntreControles;
    }
    if (etiqueta_) {
        const QSize s = etiqueta_->sizeHint();
        const int x0 = columna_.X() - Separacion - s.width();
        etiqueta_->setGeometry(std::max(0, x0), (height() - s.height()) / 2, s.width(), s.height());
    }
}

void Fila::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Colocar();
}

bool Fila::event(QEvent* evento) {
    // A control asking for another size (a list that got its items) is placed again.
    if (evento->type() == QEvent::LayoutRequest) {
        updateGeometry();
        Colocar();
    }
    return QWidget::event(evento);
}

bool Fila::eventFilter(QObject* objeto, QEvent* evento) {
    const auto t = evento->type();
    if (objeto == Leyenda() && (t == QEvent::Resize || t == QEvent::Show))
        columna_.Recolocar();
    else if (t == QEvent::LayoutRequest || t == QEvent::FontChange)
        Colocar();
    return QWidget::eventFilter(objeto, evento);
}

} // namespace sokav
