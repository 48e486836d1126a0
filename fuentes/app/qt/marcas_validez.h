#pragma once
// The validity notes on the desktop: a small warning mark inside each result field that
// has notes, with the notes as its tooltip, and the notes of a scour tab listed under
// its results. Both come and go with each evaluation; nothing else on the tab changes.

#include "app/main_form.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <map>
#include <string>
#include <string_view>

class QAction;
class QLabel;
class QTabWidget;
class QWidget;

namespace sokav {

class MarcasValidez : public QObject {
  public:
    // control: the widget of a control by name (a quantity field's edit); pestanas: the
    // window's tabs, each a scroll area named after its tab over a vertical layout.
    MarcasValidez(TMainForm& form, const std::function<QWidget*(std::string_view)>& control,
                  QTabWidget* pestanas, QObject* padre = nullptr);

    // Shows the notes the form holds now.
    void Refrescar();

    // The mark of a field and the list of a tab, for tests; null when there is none.
    QAction* Marca(std::string_view control) const;
    QLabel* Lista(std::string_view pestana) const;

  private:
    TMainForm& form_;
    std::map<std::string, QPointer<QAction>, std::less<>> marcas_;
    std::map<std::string, QPointer<QLabel>, std::less<>> listas_;
};

} // namespace sokav
