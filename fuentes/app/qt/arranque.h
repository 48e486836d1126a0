#pragma once
// What the desktop program settles before and around its main window: whether there is
// a screen to open it on, the Spanish texts of Qt's own dialogs and buttons, and what
// its command line asks for (a study to open, a tab to show in a demonstration).

#include <QString>

#include <optional>
#include <string>

class QCoreApplication;

namespace sokav {

// True when a window can be opened: a platform was named (QT_QPA_PLATFORM) or an X or
// Wayland display is set. Looked at before the application object exists, because Qt
// aborts with a message of its own when it finds no display.
bool HayPantalla();

// One Spanish line for a person who started the program without a screen.
const char* MensajeSinPantalla();

// Qt's own dialogs and buttons (file dialogs, print dialog, Yes/No) in Spanish,
// whatever the desktop's language. Returns false when the translations are not
// installed: the program then goes on with Qt's English texts.
bool InstalarTraduccionesQt(QCoreApplication& app);

// The tab a demonstration moves to: by its control name ("Disipacion", "TabSheet5") or
// by its caption ("Disipación", "Reporte"); none when no tab is called that.
std::optional<std::string> PestanaPorNombre(const std::string& nombre);

} // namespace sokav
