#include "report/llenar_reporte.h"

#include "report/error_reporte.h"
#include "report/reemplazos.h"
#include "units/cp1252.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace sokav {

namespace {

// Only the "$" and the ten characters after it decide an identifier, so a runaway
// identifier (a "[$" never closed) costs no memory beyond these.
constexpr std::size_t kLargoIdentificador = 11;

bool AbreIdentificador(char c) {
    return c == '#' || c == '$' || c == '&';
}

std::string LeerModelo(const std::string& ruta) {
    // Only a regular file can be a template: a folder opens like a file here, and a
    // device or a pipe could feed bytes for ever or block the window.
    std::error_code ec;
    std::ifstream archivo;
    if (std::filesystem::is_regular_file(ruta, ec))
        archivo.open(ruta, std::ios::binary);
    if (!archivo.is_open())
        throw ErrorReporte("Cannot open file " + ruta);
    std::string bytes;
    char bloque[65536];
    while (archivo.read(bloque, sizeof bloque) || archivo.gcount() > 0)
        bytes.append(bloque, static_cast<std::size_t>(archivo.gcount()));
    if (archivo.bad())
        throw ErrorReporte("Cannot open file " + ruta);
    return bytes;
}

// Where the next "[" and the next "]" lie, each found once with memchr: templates are
// long runs of plain RTF with a few identifiers, and the runs are copied whole.
class Corchetes {
  public:
    explicit Corchetes(std::string_view texto)
        : t_(texto), abre_(Buscar('[', 0)), cierra_(Buscar(']', 0)) {}
    std::size_t Siguiente(std::size_t desde) {
        if (abre_ < desde)
            abre_ = Buscar('[', desde);
        if (cierra_ < desde)
            cierra_ = Buscar(']', desde);
        return std::min(abre_, cierra_);
    }

  private:
    std::size_t Buscar(char c, std::size_t desde) const {
        if (desde >= t_.size())
            return t_.size();
        const void* p = std::memchr(t_.data() + desde, c, t_.size() - desde);
        return p ? static_cast<std::size_t>(static_cast<const char*>(p) - t_.data()) : t_.size();
    }
    std::string_view t_;
    std::size_t abre_, cierra_;
};

} // namespace

void LlenarReporteDesde(std::string_view modelo, std::string& salida, const FuenteReporte& fuente) {
    salida.reserve(salida.size() + modelo.size() + modelo.size() / 4);
    std::string identificador;
    bool recogiendo = false;
    const std::size_t n = modelo.size();
    Corchetes corchetes(modelo);
    std::size_t i = 0;
    while (i < n) {
        const std::size_t corchete = corchetes.Siguiente(i);
        const std::string_view tramo = modelo.substr(i, corchete - i);
        if (!recogiendo)
            salida.append(tramo);
        else if (identificador.size() < kLargoIdentificador)
            identificador.append(tramo.substr(0, kLargoIdentificador - identificador.size()));
        if (corchete == n)
            break;
        i = corchete + 1;
        if (modelo[corchete] == '[') {
            if (i < n && AbreIdentificador(modelo[i]))
                recogiendo = true;
            else
                salida += '[';
        } else {
            recogiendo = false;
            AgregarCp1252(salida, ReemplazarIdentificador(identificador, fuente));
            identificador.clear();
        }
    }
}

void LlenarReporte(const std::string& rutaModelo, std::string& salida,
                   const FuenteReporte& fuente) {
    LlenarReporteDesde(LeerModelo(rutaModelo), salida, fuente);
}

} // namespace sokav
