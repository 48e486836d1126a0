// The "Graficación" window on the offscreen platform: opened by a list click and by the
// "Sección Transversal" buttons, hidden by "Cerrar", redrawn by each request, and painting
// its picture from the drawing it keeps, sharp at any screen density.

#include "app/qt/ventana_principal.h"
#include "graphs/qt/ventana_grafico_qt.h"
#include "sin_colocacion.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <QXmlStreamReader>

using namespace sokav;

namespace {

std::string Encabezado(const DibujoSeccion& d) {
    for (const Primitiva& p : d.primitivas)
        if (p.clase == Primitiva::Clase::Texto && p.puntos[0] == PuntoPixel{25, 250})
            return p.texto;
    return {};
}

const Primitiva& Trazo(const DibujoSeccion& d, ColorRgb color) {
    for (const Primitiva& p : d.primitivas)
        if (p.clase == Primitiva::Clase::Poligonal && p.color == color)
            return p;
    throw std::logic_error("sin trazo");
}

// The widget's picture as painted now, at a device pixel ratio.
QImage Pintado(QWidget* w, qreal densidad) {
    QImage img((w->size() * densidad), QImage::Format_ARGB32);
    img.setDevicePixelRatio(densidad);
    img.fill(Qt::transparent);
    w->render(&img);
    return img;
}

} // namespace

class PruebaVentanaGrafico : public QObject {
    Q_OBJECT

    PersonaGuionada persona;
    VistaReporteMemoria reporte;

    static void ElegirPestana(VentanaPrincipal& v, const char* nombre) {
        const auto& ps = v.Formulario().Pestanas();
        int i = 0;
        while (ps[i]->Nombre() != nombre)
            ++i;
        QTabBar* barra = v.Pestanas()->tabBar();
        v.Pestanas()->setCurrentIndex(i);
        QCOMPARE(v.Formulario().PestanaActiva(), i);
        Q_UNUSED(barra);
    }

    static VentanaGraficoQt* Grafico(VentanaPrincipal& v) {
        return v.findChild<VentanaGraficoQt*>(QStringLiteral("TFVer"));
    }

    static void PulsarEntrada(VentanaPrincipal& v, const char* lista, int fila) {
        auto* w = qobject_cast<QListWidget*>(v.Control(lista));
        QVERIFY(w);
        QVERIFY(fila < w->count());
        const QRect r = w->visualItemRect(w->item(fila));
        QTest::mouseClick(w->viewport(), Qt::LeftButton, {}, r.center());
    }

  private slots:
    void initTestCase() { EmpezarSinColocacionGuardada(); }

    void init() {
        persona = PersonaGuionada();
        reporte = VistaReporteMemoria();
    }

    void laVentanaNaceOcultaYPropiedadDeLaPrincipal() {
        VentanaPrincipal v(&persona, nullptr, &reporte);
        v.Arrancar();
        v.show();
        VentanaGraficoQt* g = Grafico(v);
        QVERIFY(g);
        QCOMPARE(g->parentWidget(), &v);
        QVERIFY(!g->isVisible());
        QCOMPARE(g->windowTitle(), QStringLiteral("Graficación"));
        QCOMPARE(g->size(), QSize(442, 297));
        QCOMPARE(g->minimumSize(), g->maximumSize());
        const Qt::WindowFlags f = g->windowFlags();
        QVERIFY(f & Qt::Window);
        QVERIFY(f & Qt::WindowStaysOnTopHint);
        QVERIFY(f & Qt::CustomizeWindowHint);
        QVERIFY(!(f & Qt::WindowCloseButtonHint));
        QVERIFY(!(f & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(f & Qt::WindowMaximizeButtonHint));
        QCOMPARE(g->pos(), QPoint(204, 152));
        QCOMPARE(g->Titulo()->objectName(), QStringLiteral("laTitulo"));
        QCOMPARE(g->Titulo()->pos(), QPoint(116, 8));
        QCOMPARE(g->Cerrar()->text(), QStringLiteral("Cerrar"));
        QCOMPARE(g->Cerrar()->geometry(), QRect(4, 4, 75, 25));
        QVERIFY(!g->DibujoActual());
    }

    void clicEnLaListaYBotonAbrenLaVentanaConTituloYEncabezado() {
        VentanaPrincipal v(&persona, nullptr, &reporte);
        v.Arrancar();
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        VentanaGraficoQt* g = Grafico(v);
        TMainForm& f = v.Formulario();

        ElegirPestana(v, "Erosion");
        PulsarEntrada(v, "lbValorGraficoG", 1);
        QVERIFY(g->isVisible());
        QCOMPARE(g->Titulo()->text(), QStringLiteral("Erosión Generalizada - Blench"));
        QVERIFY(g->DibujoActual());
        QCOMPARE(Encabezado(*g->DibujoActual()), std::string("EROSION GENERALIZADA"));
        QCOMPARE(g->DibujoActual()->valor,
                 f.ListaValores("lbValorGraficoG").Entradas()[1].Valor->Valor);
        // What the window shows is the engine's section for that value.
        const DibujoSeccion esperado =
            DibujarSeccion(TipoGrafico::Generalizada, g->DibujoActual()->valor, f.Motor);
        QVERIFY(g->DibujoActual()->primitivas == esperado.primitivas);

        ElegirPestana(v, "Erosion2");
        auto* boton = qobject_cast<QPushButton*>(v.Control("Button5"));
        QVERIFY(boton);
        QTest::mouseClick(boton, Qt::LeftButton);
        QCOMPARE(g->Titulo()->text(), QStringLiteral("Erosión por Talweg / Curvatura - Lacey"));
        QCOMPARE(Encabezado(*g->DibujoActual()), std::string("EROSION POR TALWEG O CURVATURA"));

        // The lateral list moves the bank; its heading says so.
        ElegirPestana(v, "TabSheet4");
        QTest::mouseClick(qobject_cast<QPushButton*>(v.Control("Button2")), Qt::LeftButton);
        QCOMPARE(g->Titulo()->text(), QStringLiteral("Erosión Lateral - Estabilidad"));
        QCOMPARE(Encabezado(*g->DibujoActual()), std::string("EROSION LATERAL"));
    }

    void localDibujaLaProfundidadBajoSuPropioEncabezado() {
        VentanaPrincipal v(&persona, nullptr, &reporte);
        v.Arrancar();
        TMainForm& f = v.Formulario();
        v.Gesto([&] {
            f.MostrarPestana("Condicionante");
            f.Pulsar("cPilas");
            f.MostrarPestana("Erosion3");
        });
        v.show();
        VentanaGraficoQt* g = Grafico(v);
        QTest::mouseClick(qobject_cast<QPushButton*>(v.Control("Button1")), Qt::LeftButton);
        QVERIFY(g->isVisible());
        QCOMPARE(g->Titulo()->text(), QStringLiteral("Erosión Local - Breusers"));
        const DibujoSeccion& d = *g->DibujoActual();
        QCOMPARE(Encabezado(d), std::string("EROSION LOCAL"));
        // The bed is lowered: the bank does not move.
        QCOMPARE(d.seccion.erosionada[2].x, d.seccion.original[2].x);
        QVERIFY(d.seccion.erosionada[3].y < 0);
    }

    void cerrarOcultaYOtroPedidoRedibuja() {
        VentanaPrincipal v(&persona, nullptr, &reporte);
        v.Arrancar();
        v.show();
        VentanaGraficoQt* g = Grafico(v);
        ElegirPestana(v, "Erosion");
        PulsarEntrada(v, "lbValorGraficoG", 0);
        QVERIFY(g->isVisible());
        const DibujoSeccion primero = *g->DibujoActual();
        const QImage antes = Pintado(g->Lienzo(), 1);

        QTest::mouseClick(g->Cerrar(), Qt::LeftButton);
        QVERIFY(!g->isVisible());
        QVERIFY(g->DibujoActual()); // the picture is kept for the next showing

        PulsarEntrada(v, "lbValorGraficoG", 2);
        QVERIFY(g->isVisible());
        QCOMPARE(g->Titulo()->text(),
                 QStringLiteral("Erosión Generalizada - Lischtvan & Lebediev"));
        QVERIFY(g->DibujoActual()->valor != primero.valor);
        QVERIFY(Trazo(*g->DibujoActual(), Verde).puntos != Trazo(primero, Verde).puntos);
        QVERIFY(Pintado(g->Lienzo(), 1) != antes);
    }

    void laImagenSobreviveAOcultarYMostrarYEsNitidaEnPantallaDensa() {
        VentanaPrincipal v(&persona, nullptr, &reporte);
        v.Arrancar();
        v.show();
        VentanaGraficoQt* g = Grafico(v);
        ElegirPestana(v, "Erosion");
        PulsarEntrada(v, "lbValorGraficoG", 0);
        QVERIFY(QTest::qWaitForWindowExposed(g));
        const QImage antes = Pintado(g->Lienzo(), 1);
        const DibujoSeccion d = *g->DibujoActual();

        // Every vertex of both sections is painted in its colour where the model puts it.
        for (ColorRgb c : {Verde, Rojo}) {
            const QColor esperado(c.r, c.g, c.b);
            const Primitiva& t = Trazo(d, c);
            // The original is painted over the eroded one: check the eroded bed only where
            // the two differ.
            for (size_t i = 0; i < t.puntos.size(); ++i) {
                if (c == Verde && t.puntos[i] == Trazo(d, Rojo).puntos[i])
                    continue;
                QCOMPARE(antes.pixelColor(t.puntos[i].x, t.puntos[i].y), esperado);
            }
        }

        g->hide();
        g->show();
        QVERIFY(QTest::qWaitForWindowExposed(g));
        QCOMPARE(Pintado(g->Lienzo(), 1), antes);

        // At twice the density a one-pixel line covers two device pixels of pure colour:
        // lines are drawn at the screen's resolution, neither thin nor blurred.
        const QImage denso = Pintado(g->Lienzo(), 2);
        QCOMPARE(denso.size(), QSize(884, 594));
        const Primitiva& rojo = Trazo(d, Rojo);
        const PuntoPixel a = rojo.puntos[4], b = rojo.puntos[5]; // far bank, vertical
        QCOMPARE(a.x, b.x);
        const int ymedio = a.y + b.y; // the middle, in device pixels
        int rojos = 0;
        for (int x = 2 * a.x - 3; x <= 2 * a.x + 3; ++x) {
            const QColor c = denso.pixelColor(x, ymedio);
            // (the plot frame runs in black just inside column 400)
            QVERIFY2(c == QColor(Qt::red) || c == QColor(Qt::white) || c == QColor(Qt::black),
                     qPrintable(c.name()));
            rojos += c == QColor(Qt::red);
        }
        QCOMPARE(rojos, 2);
    }

    void cerrarLaPrincipalNoDejaElGraficoEnPantalla() {
        VentanaPrincipal v(&persona, nullptr, &reporte);
        v.Arrancar();
        v.show();
        QVERIFY(QTest::qWaitForWindowExposed(&v));
        VentanaGraficoQt* g = Grafico(v);
        ElegirPestana(v, "Erosion");
        PulsarEntrada(v, "lbValorGraficoG", 0);
        QVERIFY(QTest::qWaitForWindowExposed(g));
        QVERIFY(v.close());
        // Nothing is left on screen to keep the program running, and the graph window
        // alone never holds it open.
        for (QWindow* w : QGuiApplication::topLevelWindows())
            QVERIFY2(!w->isVisible(), qPrintable(w->title()));
        QVERIFY(!g->testAttribute(Qt::WA_QuitOnClose));
    }

    void copiarYGuardarImagen() {
        VentanaPrincipal v(&persona, nullptr, &reporte);
        v.Arrancar();
        v.show();
        VentanaGraficoQt* g = Grafico(v);
        QVERIFY(!g->AccionCopiar()->isEnabled());
        ElegirPestana(v, "Erosion");
        PulsarEntrada(v, "lbValorGraficoG", 2);
        QCOMPARE(g->Lienzo()->contextMenuPolicy(), Qt::ActionsContextMenu);
        QCOMPARE(g->Lienzo()->actions().size(), 2);
        QCOMPARE(g->AccionCopiar()->text(), QStringLiteral("Copiar imagen"));
        QCOMPARE(g->AccionGuardar()->text(), QStringLiteral("Guardar imagen..."));
        QVERIFY(g->AccionCopiar()->isEnabled());

        g->AccionCopiar()->trigger();
        const QMimeData* datos = QApplication::clipboard()->mimeData();
        QVERIFY(datos);
        QVERIFY(datos->hasImage());
        QVERIFY(datos->data(QStringLiteral("image/svg+xml")).startsWith("<?xml"));

        QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/con blancos XXXXXX"));
        const QString png = dir.filePath(QStringLiteral("sección.png"));
        const QString svg = dir.filePath(QStringLiteral("sección.svg"));
        QVERIFY(g->GuardarImagen(png));
        QVERIFY(g->GuardarImagen(svg));
        QImage leida(png);
        QVERIFY(!leida.isNull());
        QCOMPARE(leida.size(), QSize(884, 594));
        // The title travels with the picture.
        QFile f(svg);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        QString titulo;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == QStringLiteral("title"))
                titulo = xml.readElementText();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(titulo, QStringLiteral("Erosión Generalizada - Lischtvan & Lebediev"));
        QVERIFY(!g->GuardarImagen(dir.filePath(QStringLiteral("no/existe.png"))));
    }
};

QTEST_MAIN(PruebaVentanaGrafico)
#include "ventana_grafico_test.moc"
