#pragma once
// The engine's only way to speak to a person: the window shows a message box,
// tests and the command-line driver record the text.

#include <string>

namespace sokav {

class Notificador {
public:
    virtual ~Notificador() = default;
    virtual void MostrarMensaje(const std::string& texto) = 0;
};

} // namespace sokav
