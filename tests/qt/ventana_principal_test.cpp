// The main window on the offscreen platform: a person's gestures on its widgets reach
// the form, and what the widgets show is what the form's models hold.

#include "app/qt/barra_pestanas.h"
#include "app/qt/grafica_curva.h"
#include "app/qt/ventana_principal.h"
#include "sin_colocacion.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextTable>

using namespace sokav;

class PruebaVentanaPrincipal : public QObject {
    Q_OBJECT

    PersonaGuionada persona;
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria reporte;

    static QString Texto(const std::string& s) {
        QString t = QString::fromStdString(s);
        t.remove(QLatin1Char('\r'));
        return t;
    }

    static void ElegirPestana(VentanaPrincipal& v, const char* nombre) {
        const auto& ps = v.Formulario().Pestanas();
        int i = 0;
        while (ps[i]->Nombre() != nombre)
            ++i;
        QTest::mouseClick(v.Barra(), Qt::LeftButton, {}, v.Barra()->RectPestana(i).center());
        QCOMPARE(v.Formulario().PestanaActiva(), i);
        QCOMPARE(v.Pestanas()->currentIndex(), i);
    }

    // The tab page a widget stands on: a field of a tab not shown is still visible there.
    static QWidget* Pagina(VentanaPrincipal& v, QWidget* w) {
        for (int i = 0; i < v.Pestanas()->count(); ++i)
            if (v.Pestanas()->widget(i)->isAncestorOf(w))
                return v.Pestanas()->widget(i);
        return &v;
    }

    // Every quantity field of the window shows its model: text, caption and whether it
    // is shown.
    static void CamposComoModelos(VentanaPrincipal& v, const std::vector<std::string>& nombres) {
        for (const auto& n : nombres) {
            TUnidades& m = v.Formulario().Cantidad(n);
            auto* campo = qobject_cast<QLineEdit*>(v.Control(n));
            QVERIFY2(campo, n.c_str());
            QCOMPARE(campo->text(), QString::fromStdString(m.TextoVisible()));
            QCOMPARE(campo->isVisibleTo(Pagina(v, campo)), m.Visible());
        }
    }

  private slots:
    // Each run starts from no stored placement: the test store outlives the run.
    void initTestCase() { EmpezarSinColocacionGuardada(); }

    void init() {
        persona = PersonaGuionada();
        grafico = VentanaGraficoMemoria();
        reporte = VistaReporteMemoria();
    }

    void arrancaConLoQueElFormularioMuestra() {
        VentanaPrincipal v(&persona, &grafico, &reporte);
        v.Arrancar();
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        TMainForm& f = v.Formulario();

        QCOMPARE(v.windowTitle(), QStringLiteral("Sokav"));
        QCOMPARE(v.Pestanas()->count(), 14);
        for (int i = 0; i < 14; ++i)
            QCOMPARE(v.Pestanas()->tabText(i), Texto(f.Pestanas()[i]->Caption()));
        QCOMPARE(v.Pestanas()->currentIndex(), 0);
        QCOMPARE(v.Panel()->text(), Texto(f.Panel1().Caption()));
        CamposComoModelos(v, f.NombresCantidades());

        // The rating curve the start-up computed is drawn.
        auto* grafica = qobject_cast<GraficaCurva*>(v.Control("Chart1"));
        QVERIFY(grafica);
        QVERIFY(!f.Chart1().Series1().empty());
        QCOMPARE(grafica->Serie1()->count(), static_cast<int>(f.Chart1().Series1().size()));
        QCOMPARE(grafica->Serie2()->count(), 1);
        QCOMPARE(grafica->Serie2()->at(0).x(), f.Chart1().Series2()[0].X);
        QVERIFY(persona.Mensajes.empty());
    }

    void escribirElCaudalDeDisenoRecalculaForzante() {
        VentanaPrincipal v(&persona, &grafico, &reporte);
        v.Arrancar();
        v.show();
        QApplication::setActiveWindow(&v);
        QVERIFY(QTest::qWaitForWindowActive(&v));
        TMainForm& f = v.Formulario();

        ElegirPestana(v, "Forzante");
        QVERIFY(f.Pestana("Forzante").Resaltada());
        QCOMPARE(v.Pestanas()->tabBar()->tabTextColor(4), v.palette().color(QPalette::Highlight));
        QVERIFY(!v.Pestanas()->tabBar()->tabTextColor(0).isValid());

        std::vector<std::string> resultados;
        for (int i = 1; i <= 10; ++i)
            resultados.push_back("euForzResultado" + std::to_string(i));
        const QString tiranteAntes =
            qobject_cast<QLineEdit*>(v.Control("euForzResultado1"))->text();

        auto* qd = qobject_cast<QLineEdit*>(v.Control("euQd"));
        qd->setFocus();
        QTRY_VERIFY(qd->hasFocus());
        qd->selectAll();
        QTest::keyClicks(qd, "8000");
        QTest::keyClick(qd, Qt::Key_Tab);
        QVERIFY(!qd->hasFocus());

        QCOMPARE(static_cast<double>(f.Cantidad("euQd").BaseValue()), 8000.0);
        QVERIFY(f.Modificado);
        CamposComoModelos(v, resultados);
        QVERIFY(qobject_cast<QLineEdit*>(v.Control("euForzResultado1"))->text() != tiranteAntes);
        QStringList hallazgos;
        for (const auto& l : f.Memo("MsgsF").Lines())
            hallazgos << Texto(l);
        QVERIFY(!hallazgos.isEmpty());
        QCOMPARE(qobject_cast<QPlainTextEdit*>(v.Control("MsgsF"))->toPlainText(),
                 hallazgos.join(QLatin1Char('\n')));
        QCOMPARE(v.Panel()->text(), Texto(f.Panel1().Caption()));
        QVERIFY(persona.Mensajes.empty());
    }

    void panelEnRojoCuandoElCalculoFalla() {
        VentanaPrincipal v(&persona, &grafico, &reporte);
        v.Arrancar();
        v.show();
        QApplication::setActiveWindow(&v);
        QVERIFY(QTest::qWaitForWindowActive(&v));
        TMainForm& f = v.Formulario();
        ElegirPestana(v, "Disipacion");
        const QColor normal = v.Panel()->palette().color(QPalette::Window);
        QVERIFY(!f.Panel1().Rojo());

        auto* nm = qobject_cast<QLineEdit*>(v.Control("eunm"));
        nm->setFocus();
        QTRY_VERIFY(nm->hasFocus());
        nm->selectAll();
        QTest::keyClicks(nm, "0");
        QVERIFY(f.Panel1().Rojo());
        QCOMPARE(v.Panel()->text(), Texto(f.Panel1().Caption()));
        QVERIFY(v.Panel()->text() != QStringLiteral("OK"));
        QCOMPARE(v.Panel()->palette().color(QPalette::Window), QColor(Qt::red));

        QTest::keyClicks(nm, ".03");
        QVERIFY(!f.Panel1().Rojo());
        QCOMPARE(v.Panel()->text(), QStringLiteral("OK"));
        QCOMPARE(v.Panel()->palette().color(QPalette::Window), normal);
    }

    void cauceCohesivoOcultaLosDiametros() {
        VentanaPrincipal v(&persona, &grafico, &reporte);
        v.Arrancar();
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        TMainForm& f = v.Formulario();
        ElegirPestana(v, "Sedimento");

        auto* cohesivo = qobject_cast<QCheckBox*>(v.Control("cBSm"));
        QVERIFY(v.Control("eud50m")->isVisible());
        QVERIFY(!v.Control("cbCm")->isVisible());
        QTest::mouseClick(cohesivo, Qt::LeftButton);
        QVERIFY(f.Casilla("cBSm").Checked());
        QVERIFY(cohesivo->isChecked());
        QVERIFY(!v.Control("eud50m")->isVisible());
        QVERIFY(!v.Control("eud90m")->isVisible());
        QVERIFY(v.Control("cbCm")->isVisible());
        QCOMPARE(v.Control("cbCm")->isVisible(), f.Lista("cbCm").Visible());

        QTest::mouseClick(cohesivo, Qt::LeftButton);
        QVERIFY(!f.Casilla("cBSm").Checked());
        QVERIFY(v.Control("eud50m")->isVisible());
    }

    void curvaturaPorGrado() {
        VentanaPrincipal v(&persona, &grafico, &reporte);
        v.Arrancar();
        v.show();
        QApplication::setActiveWindow(&v);
        QVERIFY(QTest::qWaitForWindowActive(&v));
        TMainForm& f = v.Formulario();

        QTest::mouseClick(v.Control("rbRadio"), Qt::LeftButton);
        QVERIFY(v.Control("euRc")->isVisible());
        QVERIFY(!v.Control("cbRg")->isVisible());
        QTest::mouseClick(v.Control("rbGrado"), Qt::LeftButton);
        QVERIFY(f.Opcion("rbGrado").Checked());
        for (const char* n : {"rbSin", "rbRadio", "rbGrado"})
            QCOMPARE(qobject_cast<QRadioButton*>(v.Control(n))->isChecked(), f.Opcion(n).Checked());
        QVERIFY(!v.Control("euRc")->isVisible());
        QVERIFY(v.Control("cbRg")->isVisible());
        QVERIFY(v.Control("lblRg")->isVisible());

        // Clicking the checked option again leaves it checked.
        QTest::mouseClick(v.Control("rbGrado"), Qt::LeftButton);
        QVERIFY(qobject_cast<QRadioButton*>(v.Control("rbGrado"))->isChecked());

        auto* grado = qobject_cast<QComboBox*>(v.Control("cbRg"));
        grado->setFocus();
        QTest::keyClick(grado, Qt::Key_Down);
        QCOMPARE(f.Lista("cbRg").ItemIndex(), 1);
        QCOMPARE(grado->currentText(), QStringLiteral("Severa"));
    }

    void cerrarConCambiosPregunta() {
        VentanaPrincipal v(&persona, &grafico, &reporte);
        v.Arrancar();
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        TMainForm& f = v.Formulario();
        ElegirPestana(v, "Condicionante");
        QTest::mouseClick(v.Control("cPilas"), Qt::LeftButton);
        QVERIFY(f.Modificado);

        // No keeps the window and the mark.
        QVERIFY(!v.close());
        QCOMPARE(persona.Preguntas,
                 std::vector<std::string>{"Hay cambios sin guardar.  Seguro que desea salir?"});
        QVERIFY(v.isVisible());
        QVERIFY(!f.Cerrada());
        QVERIFY(f.Modificado);

        persona.Respuestas.push_back(true);
        QVERIFY(v.close());
        QCOMPARE(persona.Preguntas.size(), 2u);
        QVERIFY(f.Cerrada());
    }

    void reporteEnSuPestana() {
        VentanaPrincipal v(&persona, &grafico); // with the window's own report view
        v.Formulario().CarpetaPrograma = SOKAV_DIR_FUENTE "/recursos/";
        v.Arrancar();
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        TMainForm& f = v.Formulario();

        auto* vista = qobject_cast<QTextBrowser*>(v.Control("JvxRichEdit1"));
        QVERIFY(vista);
        QVERIFY(vista->toPlainText().isEmpty());
        v.Pestanas()->setCurrentIndex(13);
        QCOMPARE(f.PestanaActiva(), 13);
        QVERIFY2(persona.Mensajes.empty(),
                 persona.Mensajes.empty() ? "" : persona.Mensajes.front().c_str());
        const QString texto = vista->toPlainText();
        QVERIFY(texto.startsWith(QStringLiteral("SOKAV")));
        QVERIFY(texto.contains(QStringLiteral("Reporte de erosión del lecho")));
        QVERIFY(texto.contains(QString::fromStdString(TextoConUnidad(f.Cantidad("euBm")))));
        QVERIFY(!texto.contains(QStringLiteral("[$")));
        QVERIFY(vista->isReadOnly());
        QVERIFY(vista->isVisible());

        // The first table's heading cells keep their shading.
        QTextTable* tabla = nullptr;
        for (QTextBlock b = vista->document()->begin(); b.isValid() && !tabla; b = b.next())
            tabla = QTextCursor(b).currentTable();
        QVERIFY(tabla);
        QCOMPARE(tabla->cellAt(0, 0).format().background().color(), QColor(221, 230, 241));
        QCOMPARE(tabla->cellAt(1, 0).format().background().style(), Qt::NoBrush);
    }

    void colocacionRecordadaAlCerrar() {
        QPoint donde;
        {
            VentanaPrincipal v(&persona, &grafico, &reporte);
            v.Arrancar();
            v.show();
            QVERIFY(QTest::qWaitForWindowExposed(&v));
            v.move(QPoint(20, 30));
            donde = v.pos();
            QVERIFY(v.close());
        }
        VentanaPrincipal otra(&persona, &grafico, &reporte);
        otra.Arrancar();
        otra.show();
        QVERIFY(QTest::qWaitForWindowExposed(&otra));
        QCOMPARE(otra.pos(), donde);
    }

    void cerrarSinCambiosNoPregunta() {
        VentanaPrincipal v(&persona, &grafico, &reporte);
        v.Arrancar();
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        QVERIFY(v.close());
        QVERIFY(persona.Preguntas.empty());
    }
};

QTEST_MAIN(PruebaVentanaPrincipal)
#include "ventana_principal_test.moc"
