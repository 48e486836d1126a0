#pragma once
// Opening a report in a real word processor: LibreOffice, headless, converts the RTF
// into UTF-8 text. Each call uses a profile of its own so that it never meets a running
// office or another test.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace sokav::prueba {

inline bool HayLibreOffice() {
    return std::system("command -v soffice >/dev/null 2>&1") == 0;
}

// Writes `rtf` into `carpeta` as `nombre`.rtf, converts it and returns the text; nothing
// when the conversion produced no file.
inline std::optional<std::string> TextoConLibreOffice(const std::string& rtf,
                                                      const std::filesystem::path& carpeta,
                                                      const std::string& nombre) {
    namespace fs = std::filesystem;
    fs::create_directories(carpeta);
    const fs::path origen = carpeta / (nombre + ".rtf");
    std::ofstream(origen, std::ios::binary) << rtf;
    const std::string orden = "timeout 300 soffice -env:UserInstallation=file://" +
                              (carpeta / "perfil").string() +
                              " --headless --norestore --convert-to 'txt:Text (encoded):UTF8'"
                              " --outdir '" +
                              carpeta.string() + "' '" + origen.string() + "' >/dev/null 2>&1";
    std::system(orden.c_str());
    std::ifstream texto(carpeta / (nombre + ".txt"), std::ios::binary);
    if (!texto)
        return std::nullopt;
    std::ostringstream s;
    s << texto.rdbuf();
    return s.str();
}

} // namespace sokav::prueba
