// Typed text and unit lists. The input is a unit list (lines up to a NUL byte), then
// text typed into a quantity field, a unit picked, more text. Whatever comes, the field
// holds a finite base value or refuses the text with its conversion error.

#include "units/unidades.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void Comprobar(sokav::TUnidades& eu) {
    long double base = 0;
    try {
        base = eu.BaseValue();
    } catch (const sokav::ErrorConversion&) {
        return; // an unreadable text stays until corrected
    }
    if (!std::isfinite(static_cast<double>(base)))
        std::abort();
    (void)sokav::TextoConUnidad(eu);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    const std::string entrada(reinterpret_cast<const char*>(datos), largo);
    const auto corte = entrada.find('\0');
    std::vector<std::string> unidades;
    std::string textos = entrada;
    if (corte != std::string::npos) {
        std::string lista = entrada.substr(0, corte);
        textos = entrada.substr(corte + 1);
        std::size_t desde = 0;
        while (desde <= lista.size() && unidades.size() < 16) {
            const auto fin = lista.find('\n', desde);
            unidades.push_back(lista.substr(desde, fin - desde));
            if (fin == std::string::npos)
                break;
            desde = fin + 1;
        }
    }
    if (unidades.empty())
        unidades = {"m|1|0", "km|0.001|0"};

    sokav::TUnidades eu("euFuzz");
    eu.SetUnits(unidades);
    eu.SetSciRange(true);
    eu.SetTrimTrailingZeroes(true);
    eu.SetFullAccuracy(!textos.empty() && (textos[0] & 1));
    eu.SetBaseValue(1);

    // The typed texts are separated by line breaks; a byte below 8 picks a unit first.
    std::size_t desde = 0;
    while (desde <= textos.size()) {
        auto fin = textos.find('\n', desde);
        std::string texto =
            textos.substr(desde, fin == std::string::npos ? std::string::npos : fin - desde);
        if (!texto.empty() && static_cast<unsigned char>(texto[0]) < 8) {
            eu.ElegirUnidad(static_cast<unsigned char>(texto[0]) % (unidades.size() + 1));
            texto.erase(0, 1);
        }
        try {
            eu.UsuarioCambiaTexto(texto);
            eu.Salir();
        } catch (const sokav::ErrorConversion&) {
        }
        Comprobar(eu);
        if (fin == std::string::npos)
            break;
        desde = fin + 1;
    }
    return 0;
}
