// The desktop quantity field on the offscreen platform: typing, leaving, picking a unit,
// read-only look, visibility and placement, all going through the field's model.

#include "units/qt/campo_unidades.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using namespace sokav;

class PruebaCampoUnidades : public QObject {
    Q_OBJECT

    QStringList errores;

    void Activar(QWidget& ventana) {
        ventana.show();
        QApplication::setActiveWindow(&ventana);
        QVERIFY(QTest::qWaitForWindowActive(&ventana));
    }

  private slots:
    void init() {
        errores.clear();
        CampoUnidades::InstalarAvisoDeError([this](const QString& m) { errores << m; });
    }

    void escribirSalirYCambiarDeUnidad() {
        TUnidades modelo("euTa");
        modelo.SetUnits({"°C|1|0", "°F|1.8|32", "°K|1|273.15"});
        modelo.SetAutoRecalculate(true);
        modelo.SetCaption("Temperatura ambiente");
        int cambios = 0;
        modelo.OnChange = [&](TESBSciFloatEdit&) { ++cambios; };

        QWidget ventana;
        ventana.resize(400, 120);
        CampoUnidades campo(modelo, &ventana);
        campo.setGeometry(180, 20, 121, 24);
        QLineEdit otro(&ventana);
        otro.setGeometry(180, 70, 121, 24);
        Activar(ventana);

        QCOMPARE(campo.text(), QStringLiteral("0"));
        QCOMPARE(campo.Etiqueta()->text(), QStringLiteral("Temperatura ambiente"));
        QCOMPARE(campo.Selector()->count(), 3);
        QCOMPARE(campo.Selector()->currentText(), QStringLiteral("°C"));

        campo.setFocus();
        campo.selectAll();
        QTest::keyClicks(&campo, "2x0.50000"); // the letter is refused
        QCOMPARE(campo.text(), QStringLiteral("20.50000"));
        QCOMPARE(static_cast<double>(modelo.AsFloat()), 20.5);
        QVERIFY(cambios > 0);

        // Leaving re-writes the text in the field's format.
        QTest::keyClick(&campo, Qt::Key_Tab);
        QVERIFY(!campo.hasFocus());
        QCOMPARE(campo.text(), QStringLiteral("20.5"));

        // Picking °F with the keyboard converts the shown number.
        campo.Selector()->setFocus();
        QTest::keyClick(campo.Selector(), Qt::Key_Down);
        QCOMPARE(modelo.ItemIndex(), 1);
        QCOMPARE(modelo.CurrentUnit(), 1);
        QCOMPARE(campo.text(), QStringLiteral("68.9"));
        QCOMPARE(static_cast<double>(modelo.BaseValue()), 20.5);

        // Typing in °F gives the base value in °C.
        campo.setFocus();
        campo.selectAll();
        QTest::keyClicks(&campo, "212");
        QTest::keyClick(&campo, Qt::Key_Return); // Enter moves on, which leaves the field
        QVERIFY(!campo.hasFocus());
        QCOMPARE(campo.text(), QStringLiteral("212"));
        QCOMPARE(static_cast<double>(modelo.BaseValue()), 100.0);
        QVERIFY(errores.isEmpty());
    }

    void textoIlegibleVaAlAvisoDeError() {
        TUnidades modelo("euBm");
        QWidget ventana;
        CampoUnidades campo(modelo, &ventana);
        campo.setGeometry(100, 10, 121, 24);
        QLineEdit otro(&ventana);
        otro.setGeometry(100, 50, 121, 24);
        Activar(ventana);
        modelo.SetBaseValue(3);

        campo.setFocus();
        campo.selectAll();
        QTest::keyClicks(&campo, "1..5");
        QCOMPARE(campo.text(), QStringLiteral("1..5"));
        QCOMPARE(errores, QStringList{"'1..5' is not a valid floating point value"});
        // The number is the last one the text showed while being typed: "1.".
        QCOMPARE(static_cast<double>(modelo.Numero()), 1.0);

        otro.setFocus();
        QCOMPARE(errores.size(), 2); // leaving reads it again
        QCOMPARE(campo.text(), QStringLiteral("1..5"));
    }

    void fueraDeRangoDevuelveElFoco() {
        TUnidades modelo("eud50m");
        modelo.SetUnits({"m|1|0", "cm|100|0", "mm|1000|0", "µm|1000000|0"});
        modelo.SetDecimalPlaces(6);
        modelo.SetBaseMin(6e-05);
        modelo.SetBaseMax(10000000);
        modelo.SetUseRange(true);
        modelo.SetDefaultUnit(2);
        QStringList mensajes;
        modelo.MostrarMensaje = [&](const std::string& m) {
            mensajes << QString::fromStdString(m);
        };
        QWidget ventana;
        CampoUnidades campo(modelo, &ventana);
        campo.setGeometry(100, 10, 121, 24);
        QLineEdit otro(&ventana);
        otro.setGeometry(100, 50, 121, 24);
        Activar(ventana);

        campo.setFocus();
        campo.selectAll();
        QTest::keyClicks(&campo, "0.05");
        otro.setFocus();
        QCOMPARE(mensajes,
                 QStringList{"Your entered Value is below the acceptable limit of 0.060000"});
        QTRY_VERIFY(campo.hasFocus());
        QCOMPARE(campo.text(), QStringLiteral("0.05"));
    }

    void soloLecturaVisibilidadYColocacion() {
        TUnidades modelo("euQll");
        modelo.SetUnits({"m³/s|1|0", "l/s|1000|0"});
        QWidget ventana;
        ventana.resize(400, 100);
        CampoUnidades campo(modelo, &ventana);
        campo.setGeometry(150, 30, 121, 24);
        Activar(ventana);

        // The caption starts as the control name; label left, selector right.
        QCOMPARE(campo.Etiqueta()->text(), QStringLiteral("euQll"));
        QCOMPARE(campo.Etiqueta()->geometry().right() + 1, 150 - 3);
        QCOMPARE(campo.Selector()->x(), 150 + 121 + 3);
        QCOMPARE(campo.Selector()->width(), 80);
        modelo.SetCaption("Caudal a cauce lleno");
        QCOMPARE(campo.Etiqueta()->geometry().right() + 1, 150 - 3);
        // a method name's ampersand is shown, not taken for an accelerator key
        modelo.SetCaption("Prof. (Lischtvan & Lebediev)");
        QCOMPARE(campo.Etiqueta()->text(), QStringLiteral("Prof. (Lischtvan && Lebediev)"));
        QCOMPARE(campo.Etiqueta()->geometry().right() + 1, 150 - 3);
        campo.move(200, 40);
        QCOMPARE(campo.Selector()->x(), 200 + 121 + 3);
        QCOMPARE(campo.Etiqueta()->y(), 40 + (24 - campo.Etiqueta()->height()) / 2);

        modelo.SetReadOnly(true);
        QVERIFY(campo.isReadOnly());
        QCOMPARE(campo.palette().color(QPalette::Base), QColor(181, 189, 204));
        QCOMPARE(campo.focusPolicy(), Qt::ClickFocus);
        campo.setFocus();
        QTest::keyClicks(&campo, "5");
        QCOMPARE(campo.text(), QStringLiteral("0"));
        modelo.SetBaseValue(2.5);
        QCOMPARE(campo.text(), QStringLiteral("2.5"));

        modelo.SetVisible(false);
        QVERIFY(!campo.isVisible());
        QVERIFY(!campo.Etiqueta()->isVisible());
        QVERIFY(!campo.Selector()->isVisible());
        modelo.SetVisible(true);
        QVERIFY(campo.isVisible());
        QVERIFY(campo.Etiqueta()->isVisible());
        QVERIFY(campo.Selector()->isVisible());
    }

    void ctrlNYEscape() {
        TUnidades modelo("euBp");
        modelo.SetBlankWhenNull(true);
        QWidget ventana;
        CampoUnidades campo(modelo, &ventana);
        campo.setGeometry(100, 10, 121, 24);
        Activar(ventana);
        modelo.SetBaseValue(4);

        campo.setFocus();
        QTest::keyClick(&campo, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(modelo.Null());
        QCOMPARE(campo.text(), QString());
        QTest::keyClicks(&campo, "7");
        QVERIFY(!modelo.Null());
        QCOMPARE(campo.text(), QStringLiteral("7"));
        QCOMPARE(static_cast<double>(modelo.AsFloat()), 7.0);

        // Escape undoes the typing since the program last wrote the text.
        modelo.SetBaseValue(4);
        campo.selectAll();
        QTest::keyClicks(&campo, "9");
        QCOMPARE(static_cast<double>(modelo.AsFloat()), 9.0);
        QTest::keyClick(&campo, Qt::Key_Escape);
        QCOMPARE(campo.text(), QStringLiteral("4"));
        QCOMPARE(static_cast<double>(modelo.AsFloat()), 4.0);
    }

    void unCampoSinPadreTomaElDeSuEdit() {
        TUnidades modelo("euRc");
        QWidget ventana;
        CampoUnidades campo(modelo);
        QVERIFY(!campo.isVisible());
        campo.setParent(&ventana);
        QCOMPARE(campo.Etiqueta()->parentWidget(), &ventana);
        QCOMPARE(campo.Selector()->parentWidget(), &ventana);
    }
};

QTEST_MAIN(PruebaCampoUnidades)
#include "campo_unidades_test.moc"
