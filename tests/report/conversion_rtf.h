#pragma once
// Opening reports in a real word processor: LibreOffice, headless, converts RTF into
// UTF-8 text. Each call uses a profile of its own so that it never meets a running
// office or another test.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>

namespace sokav::prueba {

inline bool HayLibreOffice() {
    return std::system("command -v soffice >/dev/null 2>&1") == 0;
}

// Writes each report into `carpeta` as <name>.rtf, converts them all in one run and
// returns the texts of those that converted.
inline std::map<std::string, std::string>
TextosConLibreOffice(const std::map<std::string, std::string>& reportes,
                     const std::filesystem::path& carpeta) {
    namespace fs = std::filesystem;
    fs::create_directories(carpeta);
    std::string archivos;
    for (const auto& [nombre, rtf] : reportes) {
        const fs::path origen = carpeta / (nombre + ".rtf");
        std::ofstream(origen, std::ios::binary) << rtf;
        archivos += " '" + origen.string() + "'";
    }
    const std::string orden = "timeout 300 soffice -env:UserInstallation=file://" +
                              (carpeta / "perfil").string() +
                              " --headless --norestore --convert-to 'txt:Text (encoded):UTF8'"
                              " --outdir '" +
                              carpeta.string() + "'" + archivos + " >/dev/null 2>&1";
    std::system(orden.c_str());
    std::map<std::string, std::string> textos;
    for (const auto& [nombre, rtf] : reportes) {
        std::ifstream texto(carpeta / (nombre + ".txt"), std::ios::binary);
        if (!texto)
            continue;
        std::ostringstream s;
        s << texto.rdbuf();
        textos[nombre] = s.str();
    }
    return textos;
}

inline std::optional<std::string> TextoConLibreOffice(const std::string& rtf,
                                                      const std::filesystem::path& carpeta,
                                                      const std::string& nombre) {
    auto textos = TextosConLibreOffice({{nombre, rtf}}, carpeta);
    auto it = textos.find(nombre);
    if (it == textos.end())
        return std::nullopt;
    return it->second;
}

} // namespace sokav::prueba
