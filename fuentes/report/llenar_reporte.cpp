#include "report/llenar_reporte.h"

#include "report/error_reporte.h"
#include "report/reemplazos.h"
#include "report/texto_1252.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace sokav {

namespace {

// Only the "$" and the ten characters after it decide an identifier, so a runaway
// identifier (a "[$" never closed) costs no memory beyond these.
constexpr std::size_t kLargoIdentificador = 11;

bool AbreIdentificador(char c) {
    return c == '#' || c == '$' || c == '&';
}

std::string LeerModelo(const std::string& ruta) {
    // A folder opens like a file here but holds no template.
    std::error_code ec;
    std::ifstream archivo;
    if (!std::filesystem::is_directory(ruta, ec))
        archivo.open(ruta, std::ios::binary);
    if (!archivo.is_open())
        throw ErrorReporte("Cannot open file " + ruta);
    std::string bytes((std::istreambuf_iterator<char>(archivo)), std::istreambuf_iterator<char>());
    if (archivo.bad())
        throw ErrorReporte("Cannot open file " + ruta);
    return bytes;
}

} // namespace

void LlenarReporteDesde(std::string_view modelo, std::string& salida, const FuenteReporte& fuente) {
    salida.reserve(salida.size() + modelo.size() + modelo.size() / 4);
    std::string identificador;
    bool recogiendo = false;
    const std::size_t n = modelo.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = modelo[i];
        if (c == '[') {
            if (i + 1 < n && AbreIdentificador(modelo[i + 1]))
                recogiendo = true;
            else
                salida += c;
            ++i;
        } else if (c == ']') {
            recogiendo = false;
            AgregarEn1252(salida, ReemplazarIdentificador(identificador, fuente));
            identificador.clear();
            ++i;
        } else if (recogiendo) {
            if (identificador.size() < kLargoIdentificador)
                identificador += c;
            ++i;
        } else {
            // Plain text runs are copied in one piece.
            std::size_t fin = modelo.find_first_of("[]", i);
            if (fin == std::string_view::npos)
                fin = n;
            salida.append(modelo.substr(i, fin - i));
            i = fin;
        }
    }
}

void LlenarReporte(const std::string& rutaModelo, std::string& salida,
                   const FuenteReporte& fuente) {
    LlenarReporteDesde(LeerModelo(rutaModelo), salida, fuente);
}

} // namespace sokav
