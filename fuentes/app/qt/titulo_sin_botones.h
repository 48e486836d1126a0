#pragma once
// Windows whose title bar carries no buttons (no close, minimise or maximise box). Qt has
// no flag for a title bar without any button under X11 window managers: given none, it
// lets the manager offer them all. This sets the Motif hints itself.

class QWidget;

namespace sokav {

// Call from the window's showEvent, before it is mapped; does nothing off X11.
void TituloSinBotones(QWidget* ventana);

} // namespace sokav
