#include "app/qt/marcas_validez.h"

#include "app/advertencias.h"
#include "app/catalogo.h"

#include <QAction>
#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>

namespace sokav {

namespace {

constexpr int AltoEnLineas = 4; // of the notes' frame

// The scour results are the fields whose names the scour driver writes.
bool EsResultadoDeErosion(std::string_view nombre) {
    return nombre.starts_with("euDHM_") || nombre.starts_with("euDB_");
}

QString TextoNotas(const std::vector<NotaValidez>& notas) {
    QStringList lineas;
    for (const NotaValidez& n : notas)
        lineas << QString::fromStdString(LineaDeAdvertencia(n));
    return lineas.join(QStringLiteral("\n\n"));
}

// Under the last box of the tab and above the space that fills the page. The notes
// can run long; the tab's page has a fixed size, so they scroll inside a frame a few
// lines high instead of pushing the results off the page.
QLabel* ListaBajoResultados(QWidget* pagina, const std::string& pestana) {
    auto* area = qobject_cast<QScrollArea*>(pagina);
    QWidget* contenido = area ? area->widget() : nullptr;
    auto* capa = contenido ? qobject_cast<QBoxLayout*>(contenido->layout()) : nullptr;
    if (!capa)
        return nullptr;
    auto* marco = new QScrollArea(contenido);
    marco->setObjectName(QString::fromStdString("marco_advertencias_" + pestana));
    marco->setWidgetResizable(true);
    marco->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* lista = new QLabel;
    lista->setObjectName(QString::fromStdString("advertencias_" + pestana));
    lista->setWordWrap(true);
    lista->setTextFormat(Qt::PlainText);
    lista->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lista->setMargin(4);
    lista->setStyleSheet(QStringLiteral("QLabel { background: #fff4d6; color: #5a3d00; }"));
    marco->setWidget(lista);
    marco->setFixedHeight(lista->fontMetrics().lineSpacing() * AltoEnLineas + 2 * lista->margin() +
                          2 * marco->frameWidth());
    marco->hide();
    capa->insertWidget(capa->count() - 1, marco);
    return lista;
}

// The list is shown in its frame.
void Mostrar(QLabel* lista, bool visible) {
    lista->setVisible(visible);
    for (QWidget* w = lista->parentWidget(); w; w = w->parentWidget())
        if (auto* marco = qobject_cast<QScrollArea*>(w)) {
            marco->setVisible(visible);
            break;
        }
}

} // namespace

MarcasValidez::MarcasValidez(TMainForm& form,
                             const std::function<QWidget*(std::string_view)>& control,
                             QTabWidget* pestanas, QObject* padre)
    : QObject(padre), form_(form) {
    const QIcon icono = pestanas->style()->standardIcon(QStyle::SP_MessageBoxWarning);
    const auto& defs = CatalogoPestanas();
    for (int i = 0; i < static_cast<int>(defs.size()) && i < pestanas->count(); ++i) {
        bool conResultados = false;
        for (const DefGrupo& g : defs[i].grupos) {
            for (const char* c : g.controles) {
                if (!EsResultadoDeErosion(c))
                    continue;
                auto* campo = qobject_cast<QLineEdit*>(control(c));
                if (!campo)
                    continue;
                conResultados = true;
                QAction* marca = campo->addAction(icono, QLineEdit::TrailingPosition);
                marca->setObjectName(QStringLiteral("validez_") + QString::fromUtf8(c));
                marca->setVisible(false);
                marcas_[c] = marca;
            }
        }
        if (conResultados)
            if (QLabel* l = ListaBajoResultados(pestanas->widget(i), defs[i].nombre))
                listas_[defs[i].nombre] = l;
    }
}

void MarcasValidez::Refrescar() {
    for (auto& [control, marca] : marcas_) {
        if (!marca)
            continue;
        const auto notas = AdvertenciasDeCampo(form_, control);
        marca->setToolTip(TextoNotas(notas));
        marca->setVisible(!notas.empty());
    }
    for (auto& [pestana, lista] : listas_) {
        if (!lista)
            continue;
        const auto notas = AdvertenciasDePestana(form_, pestana);
        if (notas.empty()) {
            lista->clear();
            Mostrar(lista, false);
            continue;
        }
        QStringList lineas{QStringLiteral("Advertencias de validez:")};
        for (const NotaValidez& n : notas)
            lineas << QStringLiteral("- ") + QString::fromStdString(LineaDeAdvertencia(n));
        lista->setText(lineas.join(QLatin1Char('\n')));
        Mostrar(lista, true);
    }
}

QAction* MarcasValidez::Marca(std::string_view control) const {
    auto it = marcas_.find(control);
    return it == marcas_.end() ? nullptr : it->second.data();
}

QLabel* MarcasValidez::Lista(std::string_view pestana) const {
    auto it = listas_.find(pestana);
    return it == listas_.end() ? nullptr : it->second.data();
}

} // namespace sokav
