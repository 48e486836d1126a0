#include "app/qt/arranque.h"

#include "app/catalogo.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdlib>

namespace sokav {

namespace {
bool Definida(const char* variable) {
    const char* valor = std::getenv(variable);
    return valor && *valor;
}
} // namespace

bool HayPantalla() {
    return Definida("QT_QPA_PLATFORM") || Definida("DISPLAY") || Definida("WAYLAND_DISPLAY");
}

const char* MensajeSinPantalla() {
    return "sokav: no se encontró una pantalla; para calcular sin ventana use sokav-calc, "
           "o ejecute con QT_QPA_PLATFORM=offscreen";
}

bool InstalarTraduccionesQt(QCoreApplication& app) {
    auto* traductor = new QTranslator(&app);
    if (!traductor->load(QStringLiteral("qtbase_es"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete traductor;
        return false;
    }
    return QCoreApplication::installTranslator(traductor);
}

std::optional<std::string> PestanaPorNombre(const std::string& nombre) {
    for (const DefPestana& p : CatalogoPestanas())
        if (nombre == p.nombre || nombre == p.caption)
            return std::string(p.nombre);
    return std::nullopt;
}

} // namespace sokav
