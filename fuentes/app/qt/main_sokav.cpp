// The desktop program. Until the main window takes its place it opens a small window of
// quantity fields. With --demo-captura [file.png] it builds the window, shows it, saves
// a picture of it when a file is given, and ends.

#include "units/formatos.h"
#include "units/qt/campo_unidades.h"
#include "units/unidades.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <cstring>

using namespace sokav;

namespace {

struct Demostracion {
    TUnidades euLongitud{"euLongitud"};
    TUnidades euTemperatura{"euTemperatura"};
    TUnidades euLongitudM{"euLongitudM"};

    Demostracion() {
        euLongitud.SetUnits({"m|1|0", "km|0.001|0"});
        euLongitud.SetAutoRecalculate(true);
        euLongitud.SetCaption("Longitud");
        euLongitud.SetBaseValue(10000);
        euLongitud.SetDefaultUnit(1);

        euTemperatura.SetUnits({"°C|1|0", "°F|1.8|32", "°K|1|273.15"});
        euTemperatura.SetAutoRecalculate(true);
        euTemperatura.SetCaption("Temperatura ambiente");
        euTemperatura.SetBaseValue(20);

        euLongitudM.SetUnits({"m|1|0"});
        euLongitudM.SetAutoRecalculate(true);
        euLongitudM.SetCaption("Longitud en metros");
        euLongitudM.SetReadOnly(true);
        euLongitudM.SetBaseValue(euLongitud.BaseValue());
    }
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sokav"));

    bool captura = false;
    QString archivo;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--demo-captura") == 0) {
            captura = true;
            if (i + 1 < argc)
                archivo = QString::fromLocal8Bit(argv[++i]);
        }
    }

    Demostracion demo;
    QWidget ventana;
    ventana.setWindowTitle(QStringLiteral("Sokav"));
    ventana.resize(480, 170);

    CampoUnidades longitud(demo.euLongitud, &ventana);
    CampoUnidades temperatura(demo.euTemperatura, &ventana);
    CampoUnidades longitudM(demo.euLongitudM, &ventana);
    longitud.setGeometry(200, 20, 121, 24);
    temperatura.setGeometry(200, 56, 121, 24);
    longitudM.setGeometry(200, 92, 121, 24);

    QLabel resumen(&ventana);
    resumen.setGeometry(20, 130, 440, 24);
    auto actualizar = [&] {
        demo.euLongitudM.SetBaseValue(demo.euLongitud.BaseValue());
        resumen.setText(QString::fromStdString(TextoConUnidad(demo.euLongitud) + "   " +
                                               TextoConUnidad(demo.euTemperatura)));
    };
    demo.euLongitud.OnChange = [&](TESBSciFloatEdit&) { actualizar(); };
    demo.euTemperatura.OnChange = [&](TESBSciFloatEdit&) { actualizar(); };
    actualizar();

    ventana.show();
    if (captura) {
        QApplication::processEvents();
        if (!archivo.isEmpty() && !ventana.grab().save(archivo))
            return 1;
        return 0;
    }
    return QApplication::exec();
}
