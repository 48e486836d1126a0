#include "project/archivo_proyecto.h"

#include "app/main_form.h"
#include "project/grabado_seguro.h"
#include "project/perfil.h"
#include "units/formatos.h"
#include "units/sci_float_edit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <filesystem>
#include <string>

namespace sokav {

namespace {

constexpr std::string_view kGeometria = "Geometría";
constexpr std::string_view kDisipacion = "Disipación";
constexpr std::string_view kFluido = "Fluido";
constexpr std::string_view kSedimento = "Sedimento";
constexpr std::string_view kForzante = "Forzante";
constexpr std::string_view kCondicionante = "Condicionante";
constexpr std::string_view kErosion = "Erosión";

using T = TipoClave;

constexpr std::array<ClaveProyecto, 40> kClaves{{
    {kGeometria, "euBm", T::Real},
    {kGeometria, "euBp", T::Real},
    {kGeometria, "eudz0", T::Real},
    {kGeometria, "euI0", T::Real},
    {kGeometria, "rbSin", T::Opcion},
    {kGeometria, "rbRadio", T::Opcion},
    {kGeometria, "rbGrado", T::Opcion},
    {kGeometria, "cbRg", T::Indice},
    {kGeometria, "euRc", T::Real},
    {kGeometria, "euAd", T::Real},
    {kGeometria, "cConfluencia", T::Casilla},
    {kGeometria, "euThetar", T::Real},
    {kGeometria, "euAng", T::Real},
    {kDisipacion, "eunm", T::Real},
    {kDisipacion, "eunp", T::Real},
    {kFluido, "euTa", T::Real},
    {kFluido, "cEditRhoNu", T::Casilla},
    {kFluido, "euRho", T::Real},
    {kFluido, "euNu", T::Real},
    {kSedimento, "euRhoSm", T::Real},
    {kSedimento, "cBSm", T::Casilla},
    {kSedimento, "eud50m", T::Real},
    {kSedimento, "cbCm", T::Indice},
    {kSedimento, "eud90m", T::Real},
    {kSedimento, "euRhoSp", T::Real},
    {kSedimento, "cBSp", T::Casilla},
    {kSedimento, "eud50p", T::Real},
    {kSedimento, "cbCp", T::Indice},
    {kSedimento, "euGama", T::Real},
    {kSedimento, "eud90p", T::Real},
    {kSedimento, "euCe", T::Real},
    {kSedimento, "euPhi", T::Real},
    {kForzante, "euQd", T::Real},
    {kCondicionante, "cContrae", T::Casilla},
    {kCondicionante, "euBe", T::Real},
    {kCondicionante, "euBs", T::Real},
    {kCondicionante, "cPilas", T::Casilla},
    {kCondicionante, "euBi", T::Real},
    {kErosion, "euPcm", T::Real},
    {kErosion, "euPcp", T::Real},
}};

// A number written in the file but beyond what a 64-bit double holds (1E400) is refused
// as the edit refuses it when typed: the conversion error, and the edit keeps its number.
void ComprobarFinito(const Perfil& perfil, const ClaveProyecto& k) {
    const auto texto = perfil.LeerTexto(k.seccion, k.clave);
    if (!texto)
        return;
    std::string t = *texto;
    const auto blanco = [](unsigned char c) { return c <= ' '; };
    while (!t.empty() && blanco(static_cast<unsigned char>(t.back())))
        t.pop_back();
    t.erase(0, static_cast<std::size_t>(std::find_if_not(t.begin(), t.end(), blanco) - t.begin()));
    if (!EsNumeroDecimal(t))
        return;
    const auto v = LeerDecimal(t);
    if (!v || !std::isfinite(static_cast<double>(*v)))
        throw ErrorConversion(t);
}

void AplicarClave(TMainForm& form, const Perfil& perfil, const ClaveProyecto& k) {
    switch (k.tipo) {
    case T::Real:
        ComprobarFinito(perfil, k);
        form.Cantidad(k.clave).SetBaseValue(perfil.LeerReal(k.seccion, k.clave, 0));
        break;
    case T::Opcion:
        form.Opcion(k.clave).SetChecked(perfil.LeerBool(k.seccion, k.clave, false));
        break;
    case T::Casilla:
        form.Casilla(k.clave).SetChecked(perfil.LeerBool(k.seccion, k.clave, false));
        break;
    case T::Indice:
        form.Lista(k.clave).SetItemIndex(perfil.LeerEntero(k.seccion, k.clave, 0));
        break;
    }
}

} // namespace

std::span<const ClaveProyecto> ClavesProyecto() {
    return kClaves;
}

void CargarProyecto(TMainForm& form, const Perfil& perfil) {
    // Every row is applied, whatever the recalculations it starts meet: a study is never
    // left half loaded, with later keys still holding the previous study's values. What
    // a row cannot apply goes to the error box and the load goes on.
    for (const ClaveProyecto& k : kClaves) {
        try {
            AplicarClave(form, perfil, k);
        } catch (const std::exception& e) {
            form.Dialogos.Mensaje(e.what());
        }
    }
    form.Modificado = false;
}

void GrabarProyecto(TMainForm& form, Perfil& perfil) {
    for (const ClaveProyecto& k : kClaves) {
        switch (k.tipo) {
        case T::Real:
            // The file holds 64-bit numbers, whatever precision the edit keeps.
            perfil.EscribirReal(k.seccion, k.clave,
                                static_cast<double>(form.Cantidad(k.clave).BaseValue()));
            break;
        case T::Opcion:
            perfil.EscribirBool(k.seccion, k.clave, form.Opcion(k.clave).Checked());
            break;
        case T::Casilla:
            perfil.EscribirBool(k.seccion, k.clave, form.Casilla(k.clave).Checked());
            break;
        case T::Indice:
            perfil.EscribirEntero(k.seccion, k.clave, form.Lista(k.clave).ItemIndex());
            break;
        }
    }
}

void CargarArchivoExecute(TMainForm& form) {
    auto ruta =
        form.Dialogos.ArchivoParaAbrir(std::string(FiltroProyecto), std::string(ExtensionProyecto));
    if (!ruta)
        return;
    CargarArchivo(form, *ruta);
}

void CargarArchivo(TMainForm& form, const std::string& ruta) {
    form.ArchivoEstudio = ruta;
    try {
        CargarProyecto(form, AbrirPerfil(ruta));
    } catch (const std::exception& e) {
        // What escapes the handlers goes to the standard error box.
        form.Dialogos.Mensaje(e.what());
    }
}

bool GrabarArchivoExecute(TMainForm& form) {
    auto ruta = form.Dialogos.ArchivoParaGrabar(std::string(FiltroProyecto),
                                                std::string(ExtensionProyecto));
    if (!ruta)
        return true;
    std::error_code ec;
    if (std::filesystem::exists(*ruta, ec) &&
        !form.Dialogos.PreguntaSiNo("El archivo " + *ruta +
                                    "ya existe.\n\r ¿Desea sobreescribirlo?"))
        return true;
    try {
        // The other sections and keys of an existing file are kept; if they cannot be
        // read, writing would lose them, so the save is refused.
        auto previo = LeerArchivoExistente(*ruta);
        if (!previo)
            throw ErrorEscritura(*ruta);
        Perfil perfil(std::move(*previo));
        GrabarProyecto(form, perfil);
        GrabarArchivoSeguro(*ruta, perfil.Bytes());
    } catch (const std::exception& e) {
        form.Dialogos.Mensaje(e.what());
        return false;
    }
    form.Modificado = false;
    form.ArchivoEstudio = *ruta;
    return true;
}

} // namespace sokav
