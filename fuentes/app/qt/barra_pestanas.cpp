#include "app/qt/barra_pestanas.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QTabBar>

#include <algorithm>
#include <numeric>

namespace sokav {

namespace {
constexpr int RellenoHorizontal = 8; // either side of a caption
constexpr int RellenoVertical = 4;
} // namespace

BarraPestanas::BarraPestanas(QTabWidget* pestanas, QWidget* padre)
    : QWidget(padre), pestanas_(pestanas) {
    setObjectName(QStringLiteral("FilasPestanas"));
    QSizePolicy politica(QSizePolicy::Preferred, QSizePolicy::Fixed);
    politica.setHeightForWidth(true);
    setSizePolicy(politica);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    // The widget of the pages keeps its own bar for the captions, but only this one shows.
    pestanas->tabBar()->hide();
    // Keyboard focus meant for the pages' bar comes here.
    pestanas->setFocusProxy(this);
    connect(pestanas, &QTabWidget::currentChanged, this, qOverload<>(&QWidget::update));
    Actualizar();
}

int BarraPestanas::AnchoNatural(int i) const {
    return i >= 0 && i < anchos_.size() ? anchos_[i] : 0;
}

// The layouts ask for the rows often; the captions' widths change only with them.
void BarraPestanas::MedirCaptions() {
    const int n = pestanas_ ? pestanas_->count() : 0;
    anchos_.resize(n);
    for (int i = 0; i < n; ++i)
        anchos_[i] = fontMetrics().horizontalAdvance(pestanas_->tabText(i)) + 2 * RellenoHorizontal;
}

int BarraPestanas::AltoFila() const {
    return fontMetrics().height() + 2 * RellenoVertical;
}

// As few rows as the width allows, the tabs spread over them as evenly as they go
// (the widest row as narrow as it can be), in their order.
QVector<QVector<int>> BarraPestanas::Repartir(int ancho) const {
    const QVector<int>& anchos = anchos_;
    const int n = anchos.size();
    auto llenar = [&](int capacidad) {
        QVector<QVector<int>> filas;
        int usado = 0;
        for (int i = 0; i < n; ++i) {
            if (filas.isEmpty() || (usado + anchos[i] > capacidad && !filas.back().isEmpty())) {
                filas.append(QVector<int>());
                usado = 0;
            }
            filas.back().append(i);
            usado += anchos[i];
        }
        return filas;
    };
    if (n == 0)
        return {};
    const int masAncha = *std::max_element(anchos.begin(), anchos.end());
    const int total = std::accumulate(anchos.begin(), anchos.end(), 0);
    const int capacidad = std::max(ancho, masAncha);
    const auto minimas = llenar(capacidad).size();
    int bajo = std::max(masAncha, total / static_cast<int>(minimas));
    int alto = capacidad;
    while (bajo < alto) {
        const int medio = (bajo + alto) / 2;
        if (llenar(medio).size() <= minimas)
            alto = medio;
        else
            bajo = medio + 1;
    }
    return llenar(bajo);
}

void BarraPestanas::Disponer() {
    const int n = anchos_.size();
    rects_.fill(QRect(), n);
    const auto filas = Repartir(width());
    filas_ = std::max<int>(1, filas.size());
    const int alto = AltoFila();
    for (int f = 0; f < filas.size(); ++f) {
        // Each row spans the whole width, its tabs widened in proportion.
        const auto& fila = filas[f];
        long long natural = 0;
        for (int i : fila)
            natural += AnchoNatural(i);
        const long long extra = std::max<long long>(0, width() - natural);
        long long acumulado = 0;
        int x = 0;
        for (int k = 0; k < fila.size(); ++k) {
            const int i = fila[k];
            acumulado += AnchoNatural(i);
            const int fin = k + 1 == fila.size()
                                ? std::max(width(), static_cast<int>(natural))
                                : static_cast<int>(acumulado + extra * acumulado / natural);
            rects_[i] = QRect(x, f * alto, fin - x, alto);
            x = fin;
        }
    }
    updateGeometry();
    update();
}

QRect BarraPestanas::RectPestana(int i) const {
    return i >= 0 && i < rects_.size() ? rects_[i] : QRect();
}

int BarraPestanas::PestanaEn(const QPoint& punto) const {
    for (int i = 0; i < rects_.size(); ++i)
        if (rects_[i].contains(punto))
            return i;
    return -1;
}

int BarraPestanas::Filas() const {
    return filas_;
}

int BarraPestanas::heightForWidth(int ancho) const {
    return std::max<int>(1, Repartir(ancho).size()) * AltoFila();
}

QSize BarraPestanas::sizeHint() const {
    int total = 0;
    for (int i = 0; pestanas_ && i < pestanas_->count(); ++i)
        total += AnchoNatural(i);
    const int ancho = std::max(width(), 100);
    return {std::min(total, ancho), heightForWidth(ancho)};
}

QSize BarraPestanas::minimumSizeHint() const {
    return {0, AltoFila()};
}

void BarraPestanas::Actualizar() {
    MedirCaptions();
    Disponer();
}

void BarraPestanas::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    Disponer();
}

void BarraPestanas::changeEvent(QEvent* evento) {
    QWidget::changeEvent(evento);
    if (evento->type() == QEvent::FontChange || evento->type() == QEvent::StyleChange)
        Actualizar();
}

void BarraPestanas::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton || !pestanas_) {
        QWidget::mousePressEvent(evento);
        return;
    }
    const int i = PestanaEn(evento->position().toPoint());
    if (i >= 0 && pestanas_->isTabEnabled(i))
        pestanas_->setCurrentIndex(i);
    evento->accept();
}

void BarraPestanas::paintEvent(QPaintEvent*) {
    if (!pestanas_)
        return;
    QStylePainter pintor(this);
    const int actual = pestanas_->currentIndex();
    QTabBar* barra = pestanas_->tabBar();
    auto opcion = [&](int i) {
        QStyleOptionTab o;
        o.initFrom(this);
        o.shape = QTabBar::RoundedNorth;
        o.rect = rects_[i];
        o.text = pestanas_->tabText(i);
        o.row = rects_[i].y() / std::max(1, AltoFila());
        const bool primera = rects_[i].x() == 0;
        const bool ultima = rects_[i].right() >= width() - 1;
        o.position = primera && ultima ? QStyleOptionTab::OnlyOneTab
                     : primera         ? QStyleOptionTab::Beginning
                     : ultima          ? QStyleOptionTab::End
                                       : QStyleOptionTab::Middle;
        o.state &= ~QStyle::State_HasFocus;
        if (i == actual)
            o.state |= QStyle::State_Selected;
        if (!pestanas_->isTabEnabled(i))
            o.state &= ~QStyle::State_Enabled;
        const QColor color = barra->tabTextColor(i);
        if (color.isValid()) {
            o.palette.setColor(QPalette::WindowText, color);
            o.palette.setColor(QPalette::ButtonText, color);
        }
        return o;
    };
    // The chosen tab last, over its neighbours' edges. The style draws each tab's shape;
    // the caption is centred in it with the compact padding the rows were laid out for.
    auto pintar = [&](int i) {
        const QStyleOptionTab o = opcion(i);
        // A chosen tab reaches down to meet the page; on rows away from it that would
        // cover the row below.
        pintor.setClipRect(o.rect);
        pintor.drawControl(QStyle::CE_TabBarTabShape, o);
        QRect texto = o.rect.adjusted(RellenoHorizontal / 2, 0, -RellenoHorizontal / 2, 0);
        if (i != actual) // the style draws the tabs not chosen a little lower
            texto.translate(0, style()->pixelMetric(QStyle::PM_TabBarTabShiftVertical, &o, this));
        pintor.drawItemText(texto, Qt::AlignCenter | Qt::TextShowMnemonic, o.palette,
                            o.state & QStyle::State_Enabled, o.text, QPalette::WindowText);
        if (i == actual && hasFocus()) {
            QStyleOptionFocusRect foco;
            foco.initFrom(this);
            foco.rect = texto.adjusted(-2, 2, 2, -2);
            pintor.drawPrimitive(QStyle::PE_FrameFocusRect, foco);
        }
    };
    for (int i = 0; i < rects_.size(); ++i)
        if (i != actual)
            pintar(i);
    if (actual >= 0 && actual < rects_.size())
        pintar(actual);
}

void BarraPestanas::keyPressEvent(QKeyEvent* evento) {
    if (!pestanas_ || pestanas_->count() == 0) {
        QWidget::keyPressEvent(evento);
        return;
    }
    const bool ctrl = evento->modifiers() & Qt::ControlModifier;
    int paso = 0;
    switch (evento->key()) {
    case Qt::Key_Left:
        paso = -1;
        break;
    case Qt::Key_Right:
        paso = 1;
        break;
    case Qt::Key_Tab:
    case Qt::Key_PageDown:
        paso = ctrl ? 1 : 0;
        break;
    case Qt::Key_Backtab:
    case Qt::Key_PageUp:
        paso = ctrl ? -1 : 0;
        break;
    default:
        break;
    }
    if (paso == 0) {
        QWidget::keyPressEvent(evento);
        return;
    }
    const int n = pestanas_->count();
    pestanas_->setCurrentIndex((pestanas_->currentIndex() + paso + n) % n);
    evento->accept();
}

} // namespace sokav
