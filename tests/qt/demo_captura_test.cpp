// The desktop program's scripted capture: it starts without waiting for the splash, loads
// the study given, clicks a graph list entry and saves the "Graficación" window.

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

namespace {

int Sokav(const QStringList& argumentos) {
    QProcess p;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
    entorno.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(entorno);
    p.start(QStringLiteral(SOKAV_DIR_BINARIOS "/sokav"), argumentos);
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

const QString Puente = QStringLiteral(SOKAV_DIR_FUENTE "/ejemplos/puente.skv");

} // namespace

class PruebaDemoCaptura : public QObject {
    Q_OBJECT

  private slots:
    void capturaLaVentanaDelGrafico() {
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("g.png"));
        QCOMPARE(Sokav({Puente, QStringLiteral("--demo-captura"), png,
                        QStringLiteral("--demo-grafico"), QStringLiteral("lbValorGraficoLoc:3")}),
                 0);
        const QImage imagen(png);
        QCOMPARE(imagen.size(), QSize(442, 297));
        // The eroded section is there in green.
        bool verde = false;
        for (int y = 60; y <= 220 && !verde; ++y)
            for (int x = 50; x <= 400 && !verde; ++x)
                verde = imagen.pixelColor(x, y) == QColor(0, 128, 0);
        QVERIFY(verde);
    }

    void laCapturaDeLaVentanaPrincipalNoEsperaLaPresentacion() {
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("v.png"));
        QCOMPARE(Sokav({QStringLiteral("--demo-captura"), png}), 0);
        QVERIFY(!QImage(png).isNull());
        QCOMPARE(Sokav({QStringLiteral("--sin-presentacion"), QStringLiteral("--demo-captura")}),
                 0);
    }

    void unaListaVaciaODesconocidaNoAbreNada() {
        QTemporaryDir dir;
        const QString png = dir.filePath(QStringLiteral("n.png"));
        // The bridge has no confluence: its list is empty.
        QCOMPARE(Sokav({Puente, QStringLiteral("--demo-captura"), png,
                        QStringLiteral("--demo-grafico"), QStringLiteral("lbValorGraficoConf")}),
                 2);
        QCOMPARE(Sokav({Puente, QStringLiteral("--demo-captura"), png,
                        QStringLiteral("--demo-grafico"), QStringLiteral("lbNoExiste")}),
                 2);
        QVERIFY(!QFile::exists(png));
    }
};

QTEST_MAIN(PruebaDemoCaptura)
#include "demo_captura_test.moc"
