// The validity marks of the main window on the offscreen platform: a note's mark shows
// inside its result field, with the note as tooltip, and leaves when the input that
// caused it comes back inside the source's range; the tab lists its notes under its
// results.

#include "app/qt/marcas_validez.h"
#include "app/qt/ventana_principal.h"
#include "project/archivo_proyecto.h"
#include "project/perfil.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace sokav;

class PruebaMarcasValidez : public QObject {
    Q_OBJECT

    PersonaGuionada persona;
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria reporte;

    static void ElegirPestana(VentanaPrincipal& v, const char* nombre) {
        const auto& ps = v.Formulario().Pestanas();
        int i = 0;
        while (ps[i]->Nombre() != nombre)
            ++i;
        QTabBar* barra = v.Pestanas()->tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(i).center());
        QCOMPARE(v.Formulario().PestanaActiva(), i);
    }

    static void Escribir(VentanaPrincipal& v, const char* campo, const char* texto) {
        auto* edit = qobject_cast<QLineEdit*>(v.Control(campo));
        QVERIFY(edit);
        edit->setFocus();
        QTRY_VERIFY(edit->hasFocus());
        edit->selectAll();
        QTest::keyClicks(edit, texto);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QSettings(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(),
                  QStringLiteral("TMainForm"))
            .clear();
    }

    // The confluence of the bend example on gravel (2.5 mm) is inside Ashmore & Parker's
    // range; on 0.5 mm sand it is not.
    void marcaVieneYVaConElDiametro() {
        VentanaPrincipal v(&persona, &grafico, &reporte);
        v.Arrancar();
        v.show();
        QApplication::setActiveWindow(&v);
        QVERIFY(QTest::qWaitForWindowActive(&v));
        v.Gesto([&v] {
            CargarProyecto(v.Formulario(), AbrirPerfil(std::string(SOKAV_DIR_FUENTE) +
                                                       "/ejemplos/curva_confluencia.skv"));
        });
        MarcasValidez* marcas = v.Marcas();
        QVERIFY(marcas);
        QAction* marca = marcas->Marca("euDHM_f_A");
        QVERIFY(marca);
        QCOMPARE(marca->objectName(), QStringLiteral("validez_euDHM_f_A"));
        auto* campo = qobject_cast<QLineEdit*>(v.Control("euDHM_f_A"));
        QVERIFY(campo->actions().contains(marca));
        QLabel* lista = marcas->Lista("TabSheet2");
        QVERIFY(lista);

        ElegirPestana(v, "Sedimento");
        Escribir(v, "eud50m", "2.5");
        ElegirPestana(v, "TabSheet2");
        const QString antes = campo->text();
        QVERIFY(!marca->isVisible());
        QVERIFY(!lista->isVisibleTo(v.Pestanas()->currentWidget()));

        ElegirPestana(v, "Sedimento");
        Escribir(v, "eud50m", "0.5");
        ElegirPestana(v, "TabSheet2");
        QVERIFY(marca->isVisible());
        QVERIFY(marca->toolTip().contains(QStringLiteral("Ashmore y Parker")));
        QVERIFY(marca->toolTip().contains(QStringLiteral("d50 del estudio = 0.5 mm")));
        QVERIFY(lista->isVisibleTo(v.Pestanas()->currentWidget()));
        QVERIFY(lista->text().startsWith(QStringLiteral("Advertencias de validez:")));
        QVERIFY(lista->text().contains(QStringLiteral("d50 del estudio = 0.5 mm")));
        // The field still shows the engine's number, caption untouched.
        QCOMPARE(campo->text(),
                 QString::fromStdString(v.Formulario().Cantidad("euDHM_f_A").TextoVisible()));

        ElegirPestana(v, "Sedimento");
        Escribir(v, "eud50m", "2.5");
        ElegirPestana(v, "TabSheet2");
        QVERIFY(!marca->isVisible());
        QVERIFY(marca->toolTip().isEmpty());
        QVERIFY(!lista->isVisibleTo(v.Pestanas()->currentWidget()));
        QCOMPARE(campo->text(), antes);
    }

    // The start-up study has no note: no mark on any scour tab.
    void arranqueSinMarcas() {
        VentanaPrincipal v(&persona, &grafico, &reporte);
        v.Arrancar();
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        ElegirPestana(v, "Erosion3");
        for (const auto& n : v.Formulario().NombresCantidades())
            if (QAction* m = v.Marcas()->Marca(n))
                QVERIFY2(!m->isVisible(), n.c_str());
        QVERIFY(!v.Marcas()->Lista("Erosion3")->isVisibleTo(v.Pestanas()->currentWidget()));
    }
};

QTEST_MAIN(PruebaMarcasValidez)
#include "marcas_validez_test.moc"
