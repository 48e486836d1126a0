#include "app/interfaces.h"

namespace sokav {

bool PersonaGuionada::PreguntaSiNo(const std::string& texto) {
    Preguntas.push_back(texto);
    if (Respuestas.empty())
        return false;
    bool si = Respuestas.front();
    Respuestas.pop_front();
    return si;
}

std::optional<std::string> PersonaGuionada::SiguienteArchivo() {
    if (Archivos.empty())
        return std::nullopt;
    auto a = Archivos.front();
    Archivos.pop_front();
    return a;
}

std::optional<std::string> PersonaGuionada::ArchivoParaAbrir(const std::string& filtro,
                                                             const std::string& extension) {
    FiltrosPedidos.push_back({filtro, extension, false});
    return SiguienteArchivo();
}

std::optional<std::string> PersonaGuionada::ArchivoParaGrabar(const std::string& filtro,
                                                              const std::string& extension) {
    FiltrosPedidos.push_back({filtro, extension, true});
    return SiguienteArchivo();
}

} // namespace sokav
