// The parametric window on the offscreen platform: it runs the study of the main window
// on a copy, plots what the sweep gave and exports the same table as sokav-calc.

#include "app/qt/ventana_principal.h"
#include "barrido/qt/ventana_parametrica.h"
#include "cli/calc.h"
#include "cli/instantanea.h"
#include "project/archivo_proyecto.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <sstream>

using namespace sokav;

class PruebaVentanaParametrica : public QObject {
    Q_OBJECT

    PersonaGuionada persona;
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria reporte;

  private slots:
    void SweepsACopyAndLeavesTheMainStudyAsItWas() {
        VentanaPrincipal v(&persona, &grafico, &reporte);
        v.Arrancar();
        TMainForm& f = v.Formulario();
        persona.Archivos.push_back(std::string(SOKAV_DIR_FUENTE) + "/ejemplos/puente.skv");
        CargarArchivoExecute(f);
        // Unsaved typing and a display unit of the person's choosing travel with the copy.
        f.Escribir("eunm", "0.032");
        f.ElegirUnidad("euBe", 1);
        const std::string antes = InstantaneaJson(f);

        VentanaParametrica p(f, std::string(SOKAV_DIR_BINARIOS) + "/");
        p.Entrada()->setCurrentIndex(p.Entrada()->findData(QStringLiteral("euQd")));
        p.Desde()->setText(QStringLiteral("1000"));
        p.Hasta()->setText(QStringLiteral("8000"));
        p.Pasos()->setValue(8);
        p.Calcular();
        QVERIFY(p.Corrida().has_value());
        QCOMPARE(p.Corrida()->paneles.size(), size_t(8));
        QCOMPARE(InstantaneaJson(f), antes);

        // One legend entry per ticked result; the axes carry the units.
        const QChart* c = p.Grafica()->chart();
        QVERIFY(!c->series().isEmpty());
        const auto ejes = c->axes(Qt::Horizontal);
        QCOMPARE(ejes.size(), 1);
        QVERIFY(ejes[0]->titleText().contains(QStringLiteral("[m³/s]")));
        QVERIFY(c->axes(Qt::Vertical)[0]->titleText().contains(QStringLiteral("[m]")));
        auto* s = qobject_cast<QLineSeries*>(c->series().first());
        QVERIFY(s);
        QVERIFY(s->name().startsWith(QStringLiteral("euDHM_g_L")));

        // The exported table is sokav-calc's for the same study and typing.
        QTemporaryDir dir;
        const QString csv = dir.filePath(QStringLiteral("t.csv"));
        QVERIFY(p.ExportarCsv(csv));
        QFile archivo(csv);
        QVERIFY(archivo.open(QIODevice::ReadOnly));
        const QByteArray tabla = archivo.readAll();
        QVERIFY(tabla.startsWith("euQd [m³/s],euDHM_g_L [m],"));
        QCOMPARE(tabla.count('\n'), 9);
        std::string columnas;
        for (const auto& c : p.Corrida()->columnas)
            columnas += (columnas.empty() ? "" : ",") + c;
        std::ostringstream salida, errores;
        QCOMPARE(EjecutarCalc({std::string(SOKAV_DIR_FUENTE) + "/ejemplos/puente.skv", "-a",
                               "escribir=eunm:0.032", "-a", "unidad=euBe:1", "--barrido",
                               "euQd=1000:8000:8", "--columnas", columnas},
                              std::string(SOKAV_DIR_BINARIOS) + "/", salida, errores),
                 0);
        QCOMPARE(tabla.toStdString(), salida.str());
        QVERIFY(p.GuardarImagen(dir.filePath(QStringLiteral("g.png"))));
        QVERIFY(QFile::exists(dir.filePath(QStringLiteral("g.png"))));
        QCOMPARE(InstantaneaJson(f), antes);
    }

    void RunsACaseTableAndKeepsAFailedCaseAsARow() {
        VentanaPrincipal v(&persona, &grafico, &reporte);
        v.Arrancar();
        TMainForm& f = v.Formulario();
        persona.Archivos.push_back(std::string(SOKAV_DIR_FUENTE) + "/ejemplos/puente.skv");
        CargarArchivoExecute(f);
        VentanaParametrica p(f, std::string(SOKAV_DIR_BINARIOS) + "/");
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("casos.csv"));
        QFile t(ruta);
        QVERIFY(t.open(QIODevice::WriteOnly));
        t.write("caso,euQd\nQ100,4000\nseco,0\nQ500,6500\n");
        t.close();
        QVERIFY(p.CargarTabla(ruta));
        p.Calcular();
        QVERIFY(p.Corrida().has_value());
        QCOMPARE(p.Corrida()->paneles.size(), size_t(3));
        QCOMPARE(p.Corrida()->paneles[0], std::string("OK"));
        QVERIFY(p.Corrida()->paneles[1] != "OK");
        QVERIFY(p.Corrida()->csv.rfind("caso,euQd [m³/s],", 0) == 0);
        QVERIFY(p.Estado()->text().contains(QStringLiteral("1 no terminaron")));
    }
};

QTEST_MAIN(PruebaVentanaParametrica)
#include "ventana_parametrica_test.moc"
