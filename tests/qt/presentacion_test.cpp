// The splash and about window, and the notes entry of the "A&yuda" menu, on the offscreen
// platform.

#include "app/qt/frm_intro.h"
#include "app/qt/imagen_jpeg.h"
#include "app/qt/persona_qt.h"
#include "app/qt/ventana_principal.h"
#include "sin_colocacion.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <QUrl>

#include <functional>

using namespace sokav;

// Receives what would go to the desktop's document viewer.
class Escritorio : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> Pedidos;
  public slots:
    void Abrir(const QUrl& url) { Pedidos << url; }
};

class PruebaPresentacion : public QObject {
    Q_OBJECT

    PersonaGuionada persona;
    VentanaGraficoMemoria grafico;
    VistaReporteMemoria reporte;

    // Runs `mientras` once the modal window is up; it must close it.
    static void AlAparecer(std::function<void(TfrmIntro*)> mientras) {
        QTimer::singleShot(0, [mientras] {
            auto* intro = qobject_cast<TfrmIntro*>(QApplication::activeModalWidget());
            QVERIFY(intro);
            mientras(intro);
        });
    }

  private slots:
    void initTestCase() { EmpezarSinColocacionGuardada(); }

    void laMarcaSeDecodificaConLibjpeg() {
        const QImage marca = TfrmIntro::Marca();
        QCOMPARE(marca.size(), QSize(113, 116));
        // A circled R: dark ring at the left edge of the circle, light inside and outside.
        QVERIFY(qGray(marca.pixel(1, 1)) > 200);
        QVERIFY(qGray(marca.pixel(20, 58)) > 200);
        QVERIFY(qGray(marca.pixel(8, 58)) < 100);
        // Bytes that are not a JPEG give no picture, and the program goes on.
        QVERIFY(DecodificarJpeg(QByteArray("no es un jpeg")).isNull());
        QFile f(QStringLiteral(":/marca_registrada.jpg"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY(DecodificarJpeg(f.readAll().left(20)).isNull());
    }

    void laPresentacionMuestraElProducto() {
        TfrmIntro intro(nullptr);
        intro.show();
        QVERIFY(QTest::qWaitForWindowExposed(&intro));
        QCOMPARE(intro.frameGeometry().size(), QSize(554, 393));
        QVERIFY(!(intro.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(intro.windowTitle().contains(QStringLiteral("SOKAV")));
        auto* producto = intro.findChild<QLabel*>(QStringLiteral("lblProducto"));
        QVERIFY(producto);
        QCOMPARE(producto->text(), QStringLiteral("SOKAV"));
        QVERIFY(producto->font().bold());
        QCOMPARE(producto->font().pointSizeF(), 18.0);
        auto* marca = intro.findChild<QLabel*>(QStringLiteral("imgMarca"));
        QVERIFY(marca);
        QCOMPARE(marca->size(), QSize(17, 17));
        QVERIFY(marca->hasScaledContents());
        QCOMPARE(marca->pixmap().size(), QSize(113, 116));
        // Just right of the product name.
        QVERIFY(qAbs(marca->geometry().left() - producto->geometry().right()) < 12);
        QStringList textos;
        for (QLabel* l : intro.findChildren<QLabel*>())
            textos << l->text();
        for (const char* t :
             {"Módulo para cálculo de Erosión en Cursos Fluviales", "Versión 1.0", "Año 2003"})
            QVERIFY2(textos.contains(QString::fromUtf8(t)), t);
        auto* ok = intro.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
        QVERIFY(ok && ok->isDefault());
        // Centred on the screen.
        const QPoint centro = intro.screen()->availableGeometry().center();
        QVERIFY((intro.frameGeometry().center() - centro).manhattanLength() <= 2);
    }

    void laPresentacionBloqueaLaVentanaPrincipalHastaEnter() {
        VentanaPrincipal v(&persona, &grafico, &reporte);
        QPointer<TfrmIntro> vista;
        bool principalVisible = true;
        double anchoDuranteLaPresentacion = -1;
        AlAparecer([&](TfrmIntro* intro) {
            vista = intro;
            principalVisible = v.isVisible();
            anchoDuranteLaPresentacion = v.Formulario().Cantidad("euBm").BaseValue();
            QVERIFY(intro->isModal());
            QTest::keyClick(intro, Qt::Key_Return);
        });
        v.Arrancar(VentanaPrincipal::Presentacion::Mostrar);
        QVERIFY(!vista); // closed and released
        QVERIFY(!principalVisible);
        // The start-up values come only after the splash closed.
        QCOMPARE(anchoDuranteLaPresentacion, 0.0);
        QCOMPARE(v.Formulario().Cantidad("euBm").BaseValue(), 2000.0);
        QVERIFY(!v.Formulario().Modificado);
    }

    void laPresentacionSeCierraConElBotonOk() {
        VentanaPrincipal v(&persona, &grafico, &reporte);
        bool cerrada = false;
        AlAparecer([&](TfrmIntro* intro) {
            auto* ok = intro->findChild<QPushButton*>(QStringLiteral("BitBtn1"));
            QVERIFY(ok);
            QTest::mouseClick(ok, Qt::LeftButton);
            cerrada = !intro->isVisible();
        });
        v.Arrancar(VentanaPrincipal::Presentacion::Mostrar);
        QVERIFY(cerrada);
    }

    void sinPresentacionNoHayVentanaModal() {
        VentanaPrincipal v(&persona, &grafico, &reporte);
        bool hubo = false;
        QTimer::singleShot(0, [&] { hubo = QApplication::activeModalWidget() != nullptr; });
        v.Arrancar();
        QApplication::processEvents();
        QVERIFY(!hubo);
        QCOMPARE(v.Formulario().Cantidad("euBm").BaseValue(), 2000.0);
    }

    void acercaDeDosVecesDaDosVentanasModalesNuevas() {
        VentanaPrincipal v(&persona, &grafico, &reporte);
        v.Arrancar();
        v.show();
        QAction* acerca = v.findChild<QAction*>(QStringLiteral("AcercaDe"));
        QVERIFY(acerca);
        QCOMPARE(acerca->text(), QStringLiteral("A&cerca de..."));
        QMenu* ayuda = nullptr;
        for (QAction* a : v.menuBar()->actions())
            if (a->text() == QStringLiteral("A&yuda"))
                ayuda = a->menu();
        QVERIFY(ayuda && ayuda->actions().contains(acerca));

        QList<QPointer<TfrmIntro>> vistas;
        for (int i = 0; i < 2; ++i) {
            AlAparecer([&](TfrmIntro* intro) {
                QVERIFY(intro->isModal());
                QCOMPARE(intro->parentWidget(), &v);
                // The earlier one is gone: this is a new window.
                for (const auto& anterior : vistas)
                    QVERIFY(!anterior);
                vistas << intro;
                QTest::keyClick(intro, Qt::Key_Enter);
            });
            acerca->trigger();
        }
        QCOMPARE(vistas.size(), 2);
        QVERIFY(!vistas[0] && !vistas[1]);
    }

    void notasAbreElDocumentoConElVisorDelEscritorio() {
        Escritorio escritorio;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &escritorio, "Abrir");
        // A folder with blanks: the path goes as one file name.
        PersonaQt persona;
        const std::string ruta = "/tmp/carpeta con blancos/REPORTE SOKAV.PDF";
        persona.AbrirDocumento(ruta);
        QCOMPARE(escritorio.Pedidos.size(), 1);
        QVERIFY(escritorio.Pedidos[0].isLocalFile());
        QCOMPARE(escritorio.Pedidos[0].toLocalFile(), QString::fromStdString(ruta));

        // From the menu: the notes beside the executable.
        VentanaPrincipal v(nullptr, &grafico, &reporte);
        v.Arrancar();
        QAction* notas = v.findChild<QAction*>(QStringLiteral("Ayuda2"));
        QVERIFY(notas);
        notas->trigger();
        QCOMPARE(escritorio.Pedidos.size(), 2);
        QCOMPARE(escritorio.Pedidos[1].toLocalFile(),
                 QCoreApplication::applicationDirPath() + QStringLiteral("/REPORTE SOKAV.PDF"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    }
};

QTEST_MAIN(PruebaPresentacion)
#include "presentacion_test.moc"
