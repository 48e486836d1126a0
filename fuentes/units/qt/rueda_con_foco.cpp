#include "units/qt/rueda_con_foco.h"

#include <QComboBox>
#include <QEvent>
#include <QObject>

namespace sokav {

namespace {
class FiltroRueda : public QObject {
  public:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        if (evento->type() == QEvent::Wheel) {
            auto* lista = qobject_cast<QComboBox*>(objeto);
            if (lista && !lista->hasFocus())
                return true;
        }
        return QObject::eventFilter(objeto, evento);
    }
};
} // namespace

void RuedaSoloConFoco(QComboBox* lista) {
    static FiltroRueda filtro;
    // Not WheelFocus: the wheel alone must not make the list the focus.
    lista->setFocusPolicy(Qt::StrongFocus);
    lista->installEventFilter(&filtro);
}

} // namespace sokav
