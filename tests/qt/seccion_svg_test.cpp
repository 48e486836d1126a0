// sokav-calc's graph action and its SVG section: a valid SVG document of the window's client
// area whose polylines are the pixel points of the picture the window would show.

#include "app/main_form.h"
#include "project/archivo_proyecto.h"
#include "project/perfil.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace sokav;

namespace {

struct Svg {
    QString viewBox;
    QString titulo;
    struct Trazo {
        QString color;
        std::vector<PuntoPixel> puntos;
    };
    std::vector<Trazo> trazos;
    QStringList textos;
    QString error;
};

Svg LeerSvg(const QString& ruta) {
    Svg s;
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        s.error = QStringLiteral("no se abre");
        return s;
    }
    QXmlStreamReader xml(&f);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto a = xml.attributes();
        if (xml.name() == QStringLiteral("svg")) {
            if (xml.namespaceUri() != QStringLiteral("http://www.w3.org/2000/svg"))
                s.error = QStringLiteral("espacio de nombres");
            s.viewBox = a.value(QStringLiteral("viewBox")).toString();
        } else if (xml.name() == QStringLiteral("title")) {
            s.titulo = xml.readElementText();
        } else if (xml.name() == QStringLiteral("text")) {
            s.textos << xml.readElementText();
        } else if (xml.name() == QStringLiteral("polyline")) {
            Svg::Trazo t;
            t.color = a.value(QStringLiteral("stroke")).toString();
            const QStringList pares =
                a.value(QStringLiteral("points")).toString().split(QLatin1Char(' '));
            for (const QString& p : pares) {
                const QStringList xy = p.split(QLatin1Char(','));
                t.puntos.push_back({xy.value(0).toInt(), xy.value(1).toInt()});
            }
            s.trazos.push_back(t);
        }
    }
    if (xml.hasError())
        s.error = xml.errorString();
    return s;
}

struct Corrida {
    int estado = -1;
    QString err;
};

Corrida Calc(const QStringList& argumentos) {
    QProcess p;
    p.start(QStringLiteral(SOKAV_DIR_BINARIOS "/sokav-calc"), argumentos);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardError())};
}

QString Ejemplo(const char* n) {
    return QStringLiteral(SOKAV_DIR_FUENTE "/ejemplos/") + QString::fromUtf8(n);
}

// The picture the window gets for the same gestures, in this process.
DibujoSeccion DibujoDelFormulario(const char* ejemplo, const char* pestana, const char* lista,
                                  int n, std::string& titulo) {
    PersonaGuionada persona;
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria reporte;
    TMainForm f(persona, grafico, reporte);
    f.FormCreate();
    CargarProyecto(f, AbrirPerfil(std::string(SOKAV_DIR_FUENTE "/ejemplos/") + ejemplo));
    f.MostrarPestana(pestana);
    f.PulsarListaGrafico(lista, n);
    titulo = grafico.Titulo;
    return grafico.Ultimo;
}

std::vector<PuntoPixel> Puntos(const DibujoSeccion& d, ColorRgb color) {
    for (const Primitiva& p : d.primitivas)
        if (p.clase == Primitiva::Clase::Poligonal && p.color == color)
            return p.puntos;
    return {};
}

} // namespace

class PruebaSeccionSvg : public QObject {
    Q_OBJECT

  private slots:
    void laSeccionEsUnSvgConLosPuntosDelDibujo_data() {
        QTest::addColumn<QString>("ejemplo");
        QTest::addColumn<QString>("pestana");
        QTest::addColumn<QString>("lista");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("encabezado");
        QTest::newRow("generalizada") << "puente.skv"
                                      << "Erosion"
                                      << "lbValorGraficoG" << 2 << "EROSION GENERALIZADA";
        QTest::newRow("local") << "puente.skv"
                               << "Erosion3"
                               << "lbValorGraficoLoc" << 3 << "EROSION LOCAL";
        QTest::newRow("lateral") << "curva_confluencia.skv"
                                 << "TabSheet4"
                                 << "lbValorGraficoLat" << 0 << "EROSION LATERAL";
        QTest::newRow("confluencia") << "curva_confluencia.skv"
                                     << "TabSheet2"
                                     << "lbValorGraficoConf" << 0 << "EROSION POR CONFLUENCIA";
    }

    void laSeccionEsUnSvgConLosPuntosDelDibujo() {
        QFETCH(QString, ejemplo);
        QFETCH(QString, pestana);
        QFETCH(QString, lista);
        QFETCH(int, n);
        QFETCH(QString, encabezado);
        QTemporaryDir dir;
        const QString salida = dir.filePath(QStringLiteral("sección transversal.svg"));
        const Corrida c = Calc({Ejemplo(ejemplo.toUtf8().constData()), QStringLiteral("-a"),
                                QStringLiteral("mostrar=") + pestana, QStringLiteral("-a"),
                                QStringLiteral("grafico=%1:%2").arg(lista).arg(n),
                                QStringLiteral("--seccion"), salida});
        QVERIFY2(c.estado == 0, qPrintable(c.err));

        const Svg svg = LeerSvg(salida);
        QVERIFY2(svg.error.isEmpty(), qPrintable(svg.error));
        QCOMPARE(svg.viewBox, QStringLiteral("0 0 442 297"));
        std::string titulo;
        const DibujoSeccion d =
            DibujoDelFormulario(ejemplo.toUtf8().constData(), pestana.toUtf8().constData(),
                                lista.toUtf8().constData(), n, titulo);
        QCOMPARE(svg.titulo, QString::fromStdString(titulo));
        QVERIFY(svg.textos.contains(encabezado));
        QCOMPARE(svg.trazos.size(), size_t(2));
        QCOMPARE(svg.trazos[0].color, QStringLiteral("#008000"));
        QCOMPARE(svg.trazos[1].color, QStringLiteral("#ff0000"));
        QCOMPARE(svg.trazos[0].puntos.size(), size_t(6));
        QVERIFY(svg.trazos[0].puntos == Puntos(d, Verde));
        QVERIFY(svg.trazos[1].puntos == Puntos(d, Rojo));
        // Some scour was drawn (a few metres a year of bank retreat may not move a pixel
        // across a wide valley).
        QVERIFY(d.seccion.erosionada != d.seccion.original);
    }

    void pedidosQueNoDibujanNadaSonErrores() {
        QTemporaryDir dir;
        const QString salida = dir.filePath(QStringLiteral("s.svg"));
        // The lists fill only when a scour tab is shown.
        Corrida c = Calc({Ejemplo("puente.skv"), QStringLiteral("-a"),
                          QStringLiteral("grafico=lbValorGraficoG:0"), QStringLiteral("--seccion"),
                          salida});
        QCOMPARE(c.estado, 2);
        QVERIFY(c.err.contains(QStringLiteral("lbValorGraficoG")));
        c = Calc({Ejemplo("puente.skv"), QStringLiteral("-a"), QStringLiteral("mostrar=Erosion"),
                  QStringLiteral("-a"), QStringLiteral("grafico=lbValorGraficoG:9")});
        QCOMPARE(c.estado, 2);
        c = Calc(
            {Ejemplo("puente.skv"), QStringLiteral("-a"), QStringLiteral("grafico=lbNoExiste:0")});
        QCOMPARE(c.estado, 2);
        QVERIFY(c.err.contains(QStringLiteral("lbNoExiste")));
        c = Calc({Ejemplo("puente.skv"), QStringLiteral("--seccion"), salida});
        QCOMPARE(c.estado, 1);
        QVERIFY(c.err.contains(QStringLiteral("grafico=")));
        QVERIFY(!QFile::exists(salida));
    }
};

QTEST_MAIN(PruebaSeccionSvg)
#include "seccion_svg_test.moc"
