#include "app/qt/titulo_sin_botones.h"

#include <QGuiApplication>
#include <QWidget>

#ifdef SOKAV_CON_XCB
#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>
#endif

namespace sokav {

void TituloSinBotones(QWidget* ventana) {
#ifdef SOKAV_CON_XCB
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* c = x11->connection();
    static const char nombre[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t* atomo =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof nombre - 1, nombre), nullptr);
    if (!atomo)
        return;
    // flags: functions and decorations given; functions: move only; decorations: border
    // and title.
    enum : std::uint32_t { Funciones = 1, Decoraciones = 2, Mover = 4, Borde = 2, Titulo = 8 };
    const std::uint32_t pistas[5] = {Funciones | Decoraciones, Mover, Borde | Titulo, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(ventana->winId()),
                        atomo->atom, atomo->atom, 32, 5, pistas);
    std::free(atomo);
    xcb_flush(c);
#else
    (void)ventana;
#endif
}

} // namespace sokav
