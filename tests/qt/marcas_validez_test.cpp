// The validity marks of the main window on the offscreen platform: a note's mark shows
// inside its result field, with the note as tooltip, and leaves when the input that
// caused it comes back inside the source's range; the tab lists its notes under its
// results.

#include "app/advertencias.h"
#include "app/qt/marcas_validez.h"
#include "app/qt/ventana_principal.h"
#include "project/archivo_proyecto.h"
#include "project/perfil.h"
#include "sin_colocacion.h"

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
    void initTestCase() { EmpezarSinColocacionGuardada(); }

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

    // After each evaluation a field bears a mark exactly when the form holds notes for
    // it, and each scour tab lists exactly its own notes.
    void marcasSoloDondeHayNotas() {
        VentanaPrincipal v(&persona, &grafico, &reporte);
        v.Arrancar();
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        TMainForm& f = v.Formulario();
        v.Gesto([&f] {
            CargarProyecto(f, AbrirPerfil(std::string(SOKAV_DIR_FUENTE) + "/ejemplos/puente.skv"));
        });
        ElegirPestana(v, "Erosion3");
        QVERIFY(!f.Advertencias.empty());
        int marcadas = 0;
        for (const auto& n : f.NombresCantidades()) {
            QAction* m = v.Marcas()->Marca(n);
            if (!m)
                continue;
            const auto notas = AdvertenciasDeCampo(f, n);
            QCOMPARE(m->isVisible(), !notas.empty());
            for (const NotaValidez& nota : notas)
                QVERIFY(m->toolTip().contains(QString::fromStdString(nota.texto)));
            marcadas += m->isVisible();
        }
        // Lacey, Blench, Lacey's talweg, bank stability, Dietz and CSU
        QCOMPARE(marcadas, 6);
        for (const char* p : {"Erosion", "Erosion2", "TabSheet2", "TabSheet4", "Erosion3"}) {
            QLabel* lista = v.Marcas()->Lista(p);
            QVERIFY(lista);
            QCOMPARE(lista->text().count(QStringLiteral("\n- ")),
                     static_cast<int>(AdvertenciasDePestana(f, p).size()));
        }
    }
};

QTEST_MAIN(PruebaMarcasValidez)
#include "marcas_validez_test.moc"
