// The main window as an engineer meets it in the first minute: every tab caption in
// view, a window that does not pretend to grow, every tab's content inside the window,
// lists that a passing mouse wheel does not change, unit selectors that show their
// units and line up with their fields, no empty boxes, the study given on the command
// line, the save dialog where the study is, and a Tab key that skips what cannot be
// typed into.

#include "app/catalogo.h"
#include "app/qt/arranque.h"
#include "app/qt/barra_pestanas.h"
#include "app/qt/grafica_curva.h"
#include "app/qt/ventana_principal.h"
#include "project/archivo_proyecto.h"
#include "sin_colocacion.h"
#include "units/qt/campo_unidades.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsSimpleTextItem>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLegend>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QValueAxis>
#include <QWheelEvent>

#include <functional>
#include <vector>

using namespace sokav;

namespace {

const QString Fuente = QStringLiteral(SOKAV_DIR_FUENTE);
const QString Programa = QStringLiteral(SOKAV_DIR_BINARIOS "/sokav");

QString Ejemplo(const char* nombre) {
    return Fuente + QStringLiteral("/ejemplos/") + QLatin1String(nombre);
}

int IndicePestana(VentanaPrincipal& v, const char* nombre) {
    const auto& ps = v.Formulario().Pestanas();
    for (int i = 0; i < static_cast<int>(ps.size()); ++i)
        if (ps[i]->Nombre() == nombre)
            return i;
    return -1;
}

// A wheel step over the middle of a widget, as a mouse passing over it sends.
void Rueda(QWidget* w, int pasos) {
    const QPointF centro = QRectF(w->rect()).center();
    QWheelEvent evento(centro, w->mapToGlobal(centro), QPoint(), QPoint(0, 120 * pasos),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &evento);
}

} // namespace

class PruebaVentanaUsoDiario : public QObject {
    Q_OBJECT

    PersonaGuionada persona;
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria reporte;

    // Clicks the caption of a tab where the window draws it.
    static void ElegirPestana(VentanaPrincipal& v, const char* nombre) {
        const int i = IndicePestana(v, nombre);
        QVERIFY(i >= 0);
        QTest::mouseClick(v.Barra(), Qt::LeftButton, {}, v.Barra()->RectPestana(i).center());
        QCOMPARE(v.Formulario().PestanaActiva(), i);
    }

    // What of a tab's content does not fit its page, in pixels (0 when it all fits).
    static QSize Desborde(VentanaPrincipal& v, int i) {
        auto* area = qobject_cast<QScrollArea*>(v.Pestanas()->widget(i));
        if (!area)
            return {};
        QWidget* contenido = area->widget();
        contenido->layout()->activate();
        const QSize necesita = contenido->layout()->minimumSize();
        const QSize hay = area->viewport()->size();
        return {std::max(0, necesita.width() - hay.width()),
                std::max(0, necesita.height() - hay.height())};
    }

    // On the page shown, no caption, field or list reaches past the line or box that
    // holds it, nor over its neighbour (a caption cut at the left of a narrow box).
    static void NadaCortado(VentanaPrincipal& v, const QString& estado) {
        QWidget* pagina = v.Pestanas()->currentWidget();
        QApplication::processEvents();
        auto cuenta = [](QWidget* w) {
            return w->isVisible() &&
                   (qobject_cast<QLabel*>(w) || qobject_cast<QLineEdit*>(w) ||
                    qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w)) &&
                   !qobject_cast<QLineEdit*>(w->parentWidget()) &&
                   !qobject_cast<QComboBox*>(w->parentWidget()) &&
                   // what scrolls inside a frame of its own
                   !qobject_cast<QAbstractScrollArea*>(w->parentWidget()->parentWidget());
        };
        auto nombre = [](QWidget* w) {
            auto* l = qobject_cast<QLabel*>(w);
            return l ? l->text() : w->objectName();
        };
        for (QWidget* w : pagina->findChildren<QWidget*>()) {
            if (!cuenta(w))
                continue;
            const QString donde =
                estado + QStringLiteral(", ") + v.Pestanas()->tabText(v.Pestanas()->currentIndex());
            QVERIFY2(w->parentWidget()->rect().contains(w->geometry()),
                     qPrintable(donde + QStringLiteral(": \"") + nombre(w) +
                                QStringLiteral("\" outside its line")));
            for (QWidget* otro :
                 w->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (otro != w && cuenta(otro))
                    QVERIFY2(!otro->geometry().intersects(w->geometry()),
                             qPrintable(donde + QStringLiteral(": \"") + nombre(w) +
                                        QStringLiteral("\" over \"") + nombre(otro) +
                                        QStringLiteral("\"")));
        }
    }

    static void CabeCadaPestana(VentanaPrincipal& v, const QString& estado) {
        NadaCortado(v, estado);
        if (QTest::currentTestFailed())
            return;
        for (int i = 0; i < v.Pestanas()->count(); ++i) {
            const QSize d = Desborde(v, i);
            QVERIFY2(d.isNull() || (d.width() == 0 && d.height() == 0),
                     qPrintable(QStringLiteral("%1, %2: sobran %3 x %4 px")
                                    .arg(estado, v.Pestanas()->tabText(i))
                                    .arg(d.width())
                                    .arg(d.height())));
        }
    }

  private slots:
    void initTestCase() { EmpezarSinColocacionGuardada(); }

    void init() {
        persona = PersonaGuionada();
        grafico = VentanaGraficoMemoria();
        reporte = VistaReporteMemoria();
    }

    // All fourteen captions are readable at once at the window's size, and choosing a
    // tab moves no other tab: the next click lands where the person sees it.
    void todasLasPestanasALaVista() {
        VentanaPrincipal v(&persona, &grafico, &reporte);
        v.Arrancar();
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        BarraPestanas* barra = v.Barra();
        QVERIFY(barra && barra->isVisible());
        QVERIFY(!v.Pestanas()->tabBar()->isVisible());
        QCOMPARE(v.Pestanas()->count(), 14);
        QVERIFY(barra->width() <= v.centralWidget()->width());

        std::vector<QRect> antes;
        for (int i = 0; i < 14; ++i) {
            const QRect r = barra->RectPestana(i);
            QVERIFY(barra->rect().contains(r));
            const int texto = barra->fontMetrics().horizontalAdvance(v.Pestanas()->tabText(i));
            QVERIFY2(r.width() >= texto + 8, qPrintable(v.Pestanas()->tabText(i)));
            for (const QRect& otro : antes)
                QVERIFY(!otro.intersects(r));
            antes.push_back(r);
        }
        for (int i : {13, 7, 0, 10}) {
            QTest::mouseClick(barra, Qt::LeftButton, {}, antes[i].center());
            QCOMPARE(v.Formulario().PestanaActiva(), i);
            QCOMPARE(v.Pestanas()->currentIndex(), i);
            for (int k = 0; k < 14; ++k)
                QCOMPARE(barra->RectPestana(k), antes[k]);
        }
        // The keyboard moves along the tabs as on any tab row.
        barra->setFocus();
        QTest::keyClick(barra, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(v.Formulario().PestanaActiva(), 11);
        QTest::keyClick(barra, Qt::Key_Left);
        QCOMPARE(v.Formulario().PestanaActiva(), 10);
    }

    // A single fixed border: nothing to maximise, nothing to stretch.
    void ventanaDeTamanoFijo() {
        VentanaPrincipal v(&persona, &grafico, &reporte);
        v.Arrancar();
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QVERIFY(!(v.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(v.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(v.windowFlags() & Qt::WindowCloseButtonHint);
        QCOMPARE(v.minimumSize(), v.maximumSize());
        QCOMPARE(v.centralWidget()->size(), QSize(766, 528));
        const QSize tamano = v.size();
        v.resize(tamano + QSize(200, 150));
        QCOMPARE(v.size(), tamano);
    }

    // Every tab's content fits the window in every state that shows or hides
    // controls: the bend options, the confluence, cohesive or granular beds, the
    // contraction and the piers, the studies of the examples; and, the hardest case,
    // with every control of every tab shown at once.
    void cadaPestanaCabeEnSuVentana() {
        VentanaPrincipal v(&persona, &grafico, &reporte);
        v.Formulario().CarpetaPrograma = (Fuente + QStringLiteral("/recursos/")).toStdString();
        v.Arrancar();
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        TMainForm& f = v.Formulario();
        CabeCadaPestana(v, QStringLiteral("arranque"));
        if (QTest::currentTestFailed())
            return;

        struct Paso {
            const char* que;
            std::function<void()> hacer;
        };
        const std::vector<Paso> pasos = {
            {"curva por radio y confluencia",
             [&] {
                 f.Pulsar("rbRadio");
                 f.Pulsar("cConfluencia");
             }},
            {"curva por grado", [&] { f.Pulsar("rbGrado"); }},
            {"cauce cohesivo, planicie cohesiva", [&] { f.Pulsar("cBSm"); }},
            {"cauce cohesivo, planicie granular", [&] { f.Pulsar("cBSp"); }},
            {"ambos granulares", [&] { f.Pulsar("cBSm"); }},
            {"contracción", [&] { f.Pulsar("cContrae"); }},
            {"contracción y pilas", [&] { f.Pulsar("cPilas"); }},
            {"pilas sin contracción", [&] { f.Pulsar("cContrae"); }},
        };
        for (const Paso& p : pasos) {
            v.Gesto(p.hacer);
            for (int i = 0; i < 14; ++i) {
                v.Pestanas()->setCurrentIndex(i);
                CabeCadaPestana(v, QString::fromUtf8(p.que));
                if (QTest::currentTestFailed())
                    return;
            }
        }
        for (const char* ejemplo :
             {"puente.skv", "cauce_cohesivo.skv", "curva_confluencia.skv", "inicio.skv"}) {
            persona.Archivos.push_back(Ejemplo(ejemplo).toStdString());
            v.Gesto([&] { CargarArchivoExecute(f); });
            QVERIFY2(persona.Mensajes.empty(),
                     persona.Mensajes.empty() ? "" : persona.Mensajes[0].c_str());
            for (int i = 0; i < 14; ++i) {
                v.Pestanas()->setCurrentIndex(i);
                CabeCadaPestana(v, QString::fromUtf8(ejemplo));
                if (QTest::currentTestFailed())
                    return;
            }
        }

        // Everything at once: more than any study shows.
        for (const auto& n : f.NombresCantidades())
            f.Cantidad(n).SetVisible(true);
        for (const DefControl& c : CatalogoControles()) {
            switch (c.clase) {
            case ClaseControl::Casilla:
                f.Casilla(c.nombre).SetVisible(true);
                break;
            case ClaseControl::Opcion:
                f.Opcion(c.nombre).SetVisible(true);
                break;
            case ClaseControl::Lista:
                f.Lista(c.nombre).SetVisible(true);
                break;
            case ClaseControl::Etiqueta:
                f.Etiqueta(c.nombre).SetVisible(true);
                break;
            case ClaseControl::Memo:
                f.Memo(c.nombre).SetVisible(true);
                break;
            case ClaseControl::ListaGrafico:
                f.ListaValores(c.nombre).SetVisible(true);
                break;
            case ClaseControl::Boton:
                f.Boton(c.nombre).SetVisible(true);
                break;
            }
        }
        v.RefrescarTodo();
        // And a long list of validity notes under the results of every scour tab.
        QStringList notas;
        for (int i = 0; i < 30; ++i)
            notas << QStringLiteral(
                "- Una advertencia de validez larga que ocupa su renglón entero "
                "y sigue en el siguiente, con su fuente entre paréntesis.");
        int marcos = 0;
        for (auto* marco : v.findChildren<QScrollArea*>()) {
            if (!marco->objectName().startsWith(QStringLiteral("marco_advertencias_")))
                continue;
            ++marcos;
            auto* lista = qobject_cast<QLabel*>(marco->widget());
            QVERIFY(lista);
            lista->setText(notas.join(QLatin1Char('\n')));
            lista->show();
            marco->show();
        }
        QCOMPARE(marcos, 7);
        CabeCadaPestana(v, QStringLiteral("todo a la vista"));
        QVERIFY(persona.Mensajes.empty());
    }

    // Scrolling past a unit selector or a selection list changes nothing; once the
    // person has clicked into it, the wheel picks as before.
    void laRuedaSoloMueveLaListaConFoco() {
        VentanaPrincipal v(&persona, &grafico, &reporte);
        v.Arrancar();
        v.show();
        QApplication::setActiveWindow(&v);
        QVERIFY(QTest::qWaitForWindowActive(&v));
        TMainForm& f = v.Formulario();
        ElegirPestana(v, "Sedimento");
        f.Pulsar("cBSm");
        v.RefrescarTodo();

        auto* ce = qobject_cast<CampoUnidades*>(v.Control("euCe"));
        QVERIFY(ce);
        auto* compactacion = qobject_cast<QComboBox*>(v.Control("cbCm"));
        QVERIFY(compactacion && compactacion->isVisible());
        v.Control("euRhoSm")->setFocus();
        QTRY_VERIFY(v.Control("euRhoSm")->hasFocus());

        const QString textoCe = ce->text();
        const int unidadCe = f.Cantidad("euCe").ItemIndex();
        const int itemCm = f.Lista("cbCm").ItemIndex();
        f.Modificado = false;
        for (int pasos : {-1, 1, -3}) {
            Rueda(ce->Selector(), pasos);
            Rueda(compactacion, pasos);
        }
        QCOMPARE(f.Cantidad("euCe").ItemIndex(), unidadCe);
        QCOMPARE(ce->Selector()->currentIndex(), unidadCe);
        QCOMPARE(ce->text(), textoCe);
        QCOMPARE(f.Lista("cbCm").ItemIndex(), itemCm);
        QCOMPARE(compactacion->currentIndex(), itemCm);
        QVERIFY(!f.Modificado);
        QVERIFY(v.Control("euRhoSm")->hasFocus());

        compactacion->setFocus();
        QTRY_VERIFY(compactacion->hasFocus());
        Rueda(compactacion, -1);
        QCOMPARE(f.Lista("cbCm").ItemIndex(), itemCm + 1);
    }

    // Each selector is wide enough for its longest unit name and stands level with its
    // edit, on every tab.
    void selectoresLegiblesYAlineados() {
        VentanaPrincipal v(&persona, &grafico, &reporte);
        v.Arrancar();
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        TMainForm& f = v.Formulario();
        // Every page shown with every field in view, without running the tabs'
        // handlers (which would hide again what their study does not use).
        for (const auto& n : f.NombresCantidades())
            f.Cantidad(n).SetVisible(true);
        v.RefrescarTodo();
        v.Pestanas()->blockSignals(true);
        for (int i = 0; i < 14; ++i) {
            v.Pestanas()->setCurrentIndex(i);
            QApplication::processEvents();
        }
        v.Pestanas()->blockSignals(false);

        for (const auto& n : f.NombresCantidades()) {
            auto* campo = qobject_cast<CampoUnidades*>(v.Control(n));
            QVERIFY2(campo, n.c_str());
            QComboBox* selector = campo->Selector();
            QStyleOptionComboBox opcion;
            opcion.initFrom(selector);
            opcion.editable = false;
            const QRect texto = selector->style()->subControlRect(
                QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, selector);
            for (const auto& unidad : f.Cantidad(n).Nombres()) {
                const int ancho =
                    selector->fontMetrics().horizontalAdvance(QString::fromStdString(unidad));
                QVERIFY2(
                    texto.width() >= ancho,
                    qPrintable(QStringLiteral("%1: %2 needs %3 px, has %4")
                                   .arg(QString::fromStdString(n), QString::fromStdString(unidad))
                                   .arg(ancho)
                                   .arg(texto.width())));
            }
            QCOMPARE(selector->parentWidget(), campo->parentWidget());
            const int medioCampo = campo->geometry().center().y();
            const int medioSelector = selector->geometry().center().y();
            QVERIFY2(std::abs(medioCampo - medioSelector) <= 1,
                     qPrintable(QStringLiteral("%1: %2 against %3")
                                    .arg(QString::fromStdString(n))
                                    .arg(medioSelector)
                                    .arg(medioCampo)));
            QVERIFY2(selector->geometry().left() > campo->geometry().right(),
                     qPrintable(QStringLiteral("%1: selector at %2, field ends at %3")
                                    .arg(QString::fromStdString(n))
                                    .arg(selector->geometry().left())
                                    .arg(campo->geometry().right())));
        }
    }

    // A box with nothing to show is not drawn as an empty strip.
    void sinCajasVacias() {
        VentanaPrincipal v(&persona, &grafico, &reporte);
        v.Arrancar();
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        TMainForm& f = v.Formulario();

        auto caja = [&](const char* control) {
            QWidget* w = v.Control(control);
            while (w && !qobject_cast<QGroupBox*>(w))
                w = w->parentWidget();
            return qobject_cast<QGroupBox*>(w);
        };
        auto sinVacias = [&](const QString& estado) {
            for (int i = 0; i < 14; ++i)
                for (QGroupBox* g : v.Pestanas()->widget(i)->findChildren<QGroupBox*>()) {
                    bool algo = false;
                    for (QWidget* w : g->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                        algo = algo || !w->isHidden();
                    QVERIFY2(algo || g->isHidden(),
                             qPrintable(estado + QStringLiteral(": ") + g->title()));
                }
        };

        ElegirPestana(v, "Condicionante");
        QVERIFY(!f.Cantidad("eurm").Visible());
        QVERIFY(caja("eurm")->isHidden());
        sinVacias(QStringLiteral("sin contracción"));
        QTest::mouseClick(v.Control("cContrae"), Qt::LeftButton);
        QVERIFY(f.Cantidad("eurm").Visible());
        QVERIFY(caja("eurm")->isVisible());

        ElegirPestana(v, "Erosion");
        QCOMPARE(caja("euPcm")->isHidden(), !f.Cantidad("euPcm").Visible());
        sinVacias(QStringLiteral("Erosion"));
    }

    // The study named on the command line is open when the window appears, exactly
    // as "&Cargar" leaves it, and nothing is marked as changed.
    void abreElEstudioDadoAlArrancar() {
        VentanaPrincipal v(&persona, &grafico, &reporte);
        v.Arrancar();
        v.AbrirEstudio(Ejemplo("puente.skv"));
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        TMainForm& f = v.Formulario();
        QVERIFY(!f.Modificado);
        QVERIFY(persona.Mensajes.empty());
        QCOMPARE(QString::fromStdString(f.ArchivoEstudio),
                 QFileInfo(Ejemplo("puente.skv")).absoluteFilePath());

        PersonaGuionada otra;
        VentanaGraficoMemoria g2;
        VistaReporteMemoria r2;
        TMainForm cargada(otra, g2, r2);
        cargada.FormCreate();
        otra.Archivos.push_back(Ejemplo("puente.skv").toStdString());
        cargada.Gesto([&] { CargarArchivoExecute(cargada); });
        for (const auto& n : f.NombresCantidades()) {
            QCOMPARE(f.Cantidad(n).TextoVisible(), cargada.Cantidad(n).TextoVisible());
            QCOMPARE(qobject_cast<QLineEdit*>(v.Control(n))->text(),
                     QString::fromStdString(cargada.Cantidad(n).TextoVisible()));
        }
        QCOMPARE(f.Cantidad("euBm").TextoVisible(), std::string("300"));
        QVERIFY(v.close());
        QVERIFY(persona.Preguntas.empty());
    }

    void unEstudioQueNoEstaSeAvisaYNoSeCarga() {
        VentanaPrincipal v(&persona, &grafico, &reporte);
        v.Arrancar();
        const std::string antes = v.Formulario().Cantidad("euBm").TextoVisible();
        v.AbrirEstudio(Fuente + QStringLiteral("/ejemplos/no-existe.skv"));
        QCOMPARE(persona.Mensajes.size(), 1u);
        QVERIFY(
            QString::fromStdString(persona.Mensajes[0]).contains(QStringLiteral("no-existe.skv")));
        QCOMPARE(v.Formulario().Cantidad("euBm").TextoVisible(), antes);
        QVERIFY(!v.Formulario().Modificado);
    }

    // The program itself: without a screen it says how to go on and ends with 1;
    // a demonstration of a tab that does not exist ends at once with 2.
    void programaSinPantallaYPestanaDesconocida_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<bool>("pantalla");
        QTest::addColumn<int>("salida");
        QTest::addColumn<QString>("dice");
        QTest::newRow("sin pantalla")
            << QStringList{} << false << 1 << QStringLiteral("QT_QPA_PLATFORM=offscreen");
        QTest::newRow("sin pantalla, con estudio")
            << QStringList{Ejemplo("puente.skv")} << false << 1 << QStringLiteral("sokav-calc");
        QTest::newRow("pestaña desconocida")
            << QStringList{QStringLiteral("--demo-captura"), QStringLiteral("--demo-pestana"),
                           QStringLiteral("Nada")}
            << true << 2 << QStringLiteral("--demo-pestana");
        QTest::newRow("pestaña por su nombre")
            << QStringList{QStringLiteral("--demo-captura"), QStringLiteral("--demo-pestana"),
                           QStringLiteral("Sedimento")}
            << true << 0 << QString();
        QTest::newRow("pestaña por su título")
            << QStringList{QStringLiteral("--demo-captura"), QStringLiteral("--demo-pestana"),
                           QStringLiteral("Sokav. Local")}
            << true << 0 << QString();
    }

    void programaSinPantallaYPestanaDesconocida() {
        QFETCH(QStringList, argumentos);
        QFETCH(bool, pantalla);
        QFETCH(int, salida);
        QFETCH(QString, dice);
        QVERIFY2(QFileInfo::exists(Programa), qPrintable(Programa));
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            entorno.remove(QString::fromLatin1(v));
        if (pantalla)
            entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QTemporaryDir casa;
        entorno.insert(QStringLiteral("XDG_CONFIG_HOME"), casa.path());
        QProcess p;
        p.setProcessEnvironment(entorno);
        p.start(Programa, argumentos);
        QVERIFY(p.waitForFinished(20000));
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), salida);
        const QString error = QString::fromUtf8(p.readAllStandardError());
        if (!dice.isEmpty()) {
            QVERIFY2(error.contains(dice), qPrintable(error));
            QVERIFY(!error.contains(QStringLiteral("Reinstalling")));
            if (!pantalla) // nothing from Qt either: one line, and that is all
                QCOMPARE(error.trimmed().count(QLatin1Char('\n')), 0);
        }
    }

    // After a study was opened from elsewhere, "&Grabar" proposes that same file in its
    // folder; after saving under another name, that one.
    void grabarEmpiezaDondeEstaElEstudio() {
        QTemporaryDir carpeta;
        const QString copia = carpeta.filePath(QStringLiteral("mi puente.skv"));
        QVERIFY(QFile::copy(Ejemplo("puente.skv"), copia));

        VentanaPrincipal v; // its own dialogs
        v.Arrancar();
        v.AbrirEstudio(copia);
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        auto* grabar = v.findChild<QAction*>(QStringLiteral("GrabarArchivo"));
        QVERIFY(grabar);

        QString carpetaDialogo, archivoDialogo;
        bool visto = false;
        std::function<void()> mirar = [&] {
            auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!d) {
                QTimer::singleShot(20, mirar);
                return;
            }
            visto = true;
            carpetaDialogo = d->directory().absolutePath();
            const QStringList elegidos = d->selectedFiles();
            archivoDialogo = elegidos.isEmpty() ? QString() : elegidos.front();
            d->reject();
        };
        QTimer::singleShot(0, mirar);
        grabar->trigger();
        QVERIFY(visto);
        QCOMPARE(QDir(carpetaDialogo).canonicalPath(), QDir(carpeta.path()).canonicalPath());
        QCOMPARE(QFileInfo(archivoDialogo).fileName(), QStringLiteral("mi puente.skv"));

        // Saved elsewhere, the next save starts there.
        QTemporaryDir otra;
        v.Formulario().ArchivoEstudio.clear();
        QVERIFY(v.Formulario().ArchivoEstudio.empty());
        PersonaGuionada guion;
        guion.Archivos.push_back(otra.filePath(QStringLiteral("copia.skv")).toStdString());
        TMainForm f(guion, grafico, reporte);
        f.FormCreate();
        GrabarArchivoExecute(f);
        QCOMPARE(QString::fromStdString(f.ArchivoEstudio),
                 otra.filePath(QStringLiteral("copia.skv")));
        v.Formulario().Modificado = false;
        QVERIFY(v.close());
    }

    // The Tab key stops only where the person can type or choose: read-only results
    // and findings are skipped.
    void elTabuladorSaltaLoDeSoloLectura() {
        VentanaPrincipal v(&persona, &grafico, &reporte);
        v.Arrancar();
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        int soloLectura = 0;
        for (QWidget* w : v.findChildren<QWidget*>()) {
            bool lectura = false;
            if (auto* e = qobject_cast<QLineEdit*>(w))
                lectura = e->isReadOnly();
            if (auto* m = qobject_cast<QPlainTextEdit*>(w))
                lectura = m->isReadOnly();
            if (!lectura)
                continue;
            ++soloLectura;
            QVERIFY2(!(w->focusPolicy() & Qt::TabFocus), qPrintable(w->objectName()));
        }
        QVERIFY(soloLectura > 40);
    }

    // The rating curve: the full-bank label on two lines inside the plotting area,
    // the legend on top, and a discharge axis that ends near the last discharge.
    void curvaDeDescargaLegible() {
        VentanaPrincipal v(&persona, &grafico, &reporte);
        v.Arrancar();
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        ElegirPestana(v, "Disipacion");
        auto* grafica = qobject_cast<GraficaCurva*>(v.Control("Chart1"));
        QVERIFY(grafica);
        QApplication::processEvents();
        QCOMPARE(grafica->chart()->legend()->alignment(), Qt::AlignTop);
        QCOMPARE(grafica->Etiqueta()->text(), QStringLiteral("Caudal lleno\n20,203.95 @ 10.00"));
        QVERIFY(grafica->Etiqueta()->isVisible());
        const QRectF etiqueta = grafica->Etiqueta()->sceneBoundingRect();
        QVERIFY2(grafica->chart()->plotArea().contains(etiqueta),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(etiqueta.x())
                                .arg(etiqueta.y())
                                .arg(etiqueta.width())
                                .arg(etiqueta.height())));

        // Each axis: from 0 to just past the curve's last point, at least five round
        // steps, and few enough figures for the small chart to print them all.
        const PuntoSerie ultimo = v.Formulario().Chart1().Series1().back();
        for (auto [orientacion, hasta] :
             {std::pair{Qt::Horizontal, ultimo.X}, std::pair{Qt::Vertical, ultimo.Y}}) {
            auto* eje = qobject_cast<QValueAxis*>(grafica->chart()->axes(orientacion).front());
            QVERIFY(eje);
            const double paso = (eje->max() - eje->min()) / (eje->tickCount() - 1);
            QVERIFY(eje->tickCount() >= 6 && eje->tickCount() <= 9);
            QCOMPARE(eje->min(), 0.0);
            QVERIFY(eje->max() >= hasta);
            QVERIFY(eje->max() - hasta < paso);
            const double decada = std::pow(10.0, std::floor(std::log10(paso)));
            QVERIFY2(std::fmod(paso * 2, decada) == 0.0, qPrintable(QString::number(paso)));
        }
    }

    // Qt's own buttons and dialogs speak Spanish.
    void dialogosDeQtEnCastellano() {
        QVERIFY(InstalarTraduccionesQt(*QCoreApplication::instance()));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Sí"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Ver en:"));
    }
};

QTEST_MAIN(PruebaVentanaUsoDiario)
#include "ventana_uso_diario_test.moc"
