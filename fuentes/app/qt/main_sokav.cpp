// The desktop program: the splash window, then the main window over the form.
//
//   sokav [ESTUDIO.skv] [--sin-presentacion]
//         [--demo-captura [ARCHIVO.png] [--demo-pestana TAB] [--demo-grafico LISTA[:N]]]
//
// ESTUDIO.skv is loaded at start-up as "&Cargar" would. --sin-presentacion skips the splash
// (for scripted runs). --demo-captura starts up without the splash, shows the window, saves
// a picture of it when a file is given, and ends (for looking at the window without a
// screen); --demo-pestana first moves to that tab (Disipacion, Sedimento, TabSheet5...) as a
// person would (an unknown tab ends at once with 2); --demo-grafico clicks entry N (0 when not
// given) of a graph list (lbValorGraficoG...) and saves the "Graficación" window instead.

#include "app/qt/arranque.h"
#include "app/qt/ventana_principal.h"
#include "graphs/listas_graficos.h"
#include "graphs/qt/ventana_grafico_qt.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QPixmap>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace sokav;

int main(int argc, char** argv) {
    if (!HayPantalla()) {
        std::fprintf(stderr, "%s\n", MensajeSinPantalla());
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Sokav"));
    // No display name: X11 would add it to every caption ("Graficación — Sokav").
    // Numbers are written with "." whatever the desktop's regional settings.
    QLocale::setDefault(QLocale::c());
    InstalarTraduccionesQt(app);

    bool captura = false;
    bool sinPresentacion = false;
    QString archivo;
    std::string pestana, grafico;
    QString estudio;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--demo-captura") == 0) {
            captura = true;
            // The picture's file, unless what follows is an option or the study.
            if (i + 1 < argc && argv[i + 1][0] != '-' &&
                !QString::fromLocal8Bit(argv[i + 1])
                     .endsWith(QStringLiteral(".skv"), Qt::CaseInsensitive))
                archivo = QString::fromLocal8Bit(argv[++i]);
        } else if (std::strcmp(argv[i], "--demo-pestana") == 0) {
            const auto p = i + 1 < argc ? PestanaPorNombre(argv[++i]) : std::nullopt;
            if (!p) {
                std::fprintf(stderr, "sokav: --demo-pestana necesita el nombre de una pestaña "
                                     "(Geometria, Disipacion, ..., TabSheet5)\n");
                return 2;
            }
            pestana = *p;
        } else if (std::strcmp(argv[i], "--demo-grafico") == 0 && i + 1 < argc) {
            grafico = argv[++i];
        } else if (std::strcmp(argv[i], "--sin-presentacion") == 0) {
            sinPresentacion = true;
        } else if (argv[i][0] != '-' && estudio.isEmpty()) {
            estudio = QString::fromLocal8Bit(argv[i]);
        }
    }

    VentanaPrincipal ventana;
    ventana.Arrancar(captura || sinPresentacion ? VentanaPrincipal::Presentacion::Omitir
                                                : VentanaPrincipal::Presentacion::Mostrar);
    if (!estudio.isEmpty())
        ventana.AbrirEstudio(estudio);
    ventana.show();
    if (captura) {
        if (!pestana.empty())
            ventana.Gesto([&] { ventana.Formulario().MostrarPestana(pestana); });
        QWidget* foto = &ventana;
        if (!grafico.empty()) {
            const size_t dos = grafico.find(':');
            const std::string lista = grafico.substr(0, dos);
            const int n = dos == std::string::npos ? 0 : std::atoi(grafico.c_str() + dos + 1);
            TMainForm& f = ventana.Formulario();
            bool conocida = false;
            for (IdListaGrafico id : TodasLasListas) {
                if (lista != DatosDe(id).control)
                    continue;
                conocida = true;
                // The lists fill when a scour tab is shown: without a tab asked for, the
                // list's own tab.
                for (TPestana* p : f.Pestanas())
                    if (pestana.empty() && p->Caption() == DatosDe(id).pestana)
                        ventana.Gesto([&] { f.MostrarPestana(p->Nombre()); });
            }
            if (!conocida || n < 0 || n >= f.ListaValores(lista).Count())
                return 2;
            ventana.Gesto([&] { f.PulsarListaGrafico(lista, n); });
            foto = ventana.findChild<VentanaGraficoQt*>();
            if (!foto || !foto->isVisible())
                return 1;
        }
        QApplication::processEvents();
        if (!archivo.isEmpty() && !foto->grab().save(archivo))
            return 1;
        return 0;
    }
    return QApplication::exec();
}
