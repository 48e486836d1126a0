// The desktop program: the main window over the form. With --demo-captura [file.png]
// it starts up, shows the window, saves a picture of it when a file is given, and ends
// (for looking at the window without a screen); --demo-pestana <tab name> first moves
// to that tab (Disipacion, Sedimento, TabSheet5...) as a person would.

#include "app/qt/ventana_principal.h"

#include <QApplication>
#include <QLocale>
#include <QPixmap>

#include <cstring>
#include <string>

using namespace sokav;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sokav"));
    QApplication::setApplicationDisplayName(QStringLiteral("Sokav"));
    // Numbers are written with "." whatever the desktop's regional settings.
    QLocale::setDefault(QLocale::c());

    bool captura = false;
    QString archivo;
    std::string pestana;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--demo-captura") == 0) {
            captura = true;
            if (i + 1 < argc)
                archivo = QString::fromLocal8Bit(argv[++i]);
        } else if (std::strcmp(argv[i], "--demo-pestana") == 0 && i + 1 < argc) {
            pestana = argv[++i];
        }
    }

    VentanaPrincipal ventana;
    ventana.Arrancar();
    ventana.show();
    if (captura) {
        if (!pestana.empty())
            ventana.Gesto([&] { ventana.Formulario().MostrarPestana(pestana); });
        QApplication::processEvents();
        if (!archivo.isEmpty() && !ventana.grab().save(archivo))
            return 1;
        return 0;
    }
    return QApplication::exec();
}
