#include "cli/resumen.h"

#include "app/advertencias.h"
#include "app/main_form.h"
#include "cli/catalogo_calc.h"
#include "cli/instantanea.h"
#include "units/formatos.h"

#include <ostream>
#include <sstream>
#include <string_view>

namespace sokav {

namespace {

// What a field shows, with its unit unless the unit is a bare dash.
std::string Valor(TMainForm& form, const char* campo) {
    TUnidades& eu = form.Cantidad(campo);
    std::string texto = FormatoGeneral(eu.NumeroLeido());
    const std::string unidad = eu.NombreUnidadElegida();
    if (!unidad.empty() && unidad != "-")
        texto += " " + unidad;
    return texto;
}

std::string Elegido(TMainForm& form, const char* lista) {
    TLista& l = form.Lista(lista);
    const int i = l.ItemIndex();
    return i >= 0 && i < static_cast<int>(l.Items().size()) ? l.Items()[i] : "?";
}

// The bed of one side: a compaction class, or its two grain sizes.
std::string Lecho(TMainForm& form, const char* cohesivo, const char* compactacion, const char* d50,
                  const char* d90) {
    if (form.Casilla(cohesivo).Checked())
        return "cohesivo, compactación " + Elegido(form, compactacion);
    return "d50 " + Valor(form, d50) + ", d90 " + Valor(form, d90);
}

std::string Estructuras(TMainForm& form) {
    std::string r;
    if (form.Casilla("cContrae").Checked())
        r = "contracción (apertura " + Valor(form, "euBe") + ", estribo o espigón " +
            Valor(form, "euBs") + ")";
    if (form.Casilla("cPilas").Checked())
        r += (r.empty() ? "" : "; ") + std::string("pilas de ") + Valor(form, "euBi");
    return r.empty() ? "ninguna" : r;
}

void DatosPrincipales(std::ostream& o, TMainForm& form) {
    o << "Datos principales\n";
    o << "  Ancho del cauce: " << Valor(form, "euBm") << "\n";
    o << "  Ancho de la planicie: " << Valor(form, "euBp") << "\n";
    o << "  Desnivel entre cauce y planicie: " << Valor(form, "eudz0") << "\n";
    o << "  Pendiente del fondo: " << Valor(form, "euI0") << "\n";
    o << "  Manning del cauce: " << Valor(form, "eunm") << "\n";
    o << "  Manning de la planicie: " << Valor(form, "eunp") << "\n";
    o << "  Lecho del cauce: " << Lecho(form, "cBSm", "cbCm", "eud50m", "eud90m") << "\n";
    o << "  Lecho de la planicie: " << Lecho(form, "cBSp", "cbCp", "eud50p", "eud90p") << "\n";
    o << "  Caudal de diseño: " << Valor(form, "euQd") << "\n";
    o << "  Estructuras: " << Estructuras(form) << "\n";
}

// The notes of one tab, after its results in the summary.
void AdvertenciasDeResumen(std::ostream& o, const TMainForm& form, std::string_view pestana) {
    const auto notas = AdvertenciasDePestana(form, pestana);
    if (notas.empty())
        return;
    o << "  Advertencias de validez:\n";
    for (const NotaValidez& n : notas)
        o << "  - " << EnUnaLinea(LineaDeAdvertencia(n)) << "\n";
}

// The lines of one tab: its visible fields (results only, or inputs as well) with the
// text they show, and its findings.
std::string Bloque(TMainForm& form, const TPestana& p, bool conEntradas) {
    std::ostringstream bloque;
    for (const ControlCalc& c : ControlesCalc()) {
        if (c.pestana != p.Nombre())
            continue;
        if (c.clase == ClaseCalc::Cantidad) {
            TUnidades& eu = form.Cantidad(c.nombre);
            if (!eu.Visible() || (!conEntradas && !eu.ReadOnly()))
                continue;
            bloque << "  " << EnUnaLinea(eu.Caption()) << ": ";
            // an empty field has no figure for this study: say so rather than a bare unit
            if (eu.Null()) {
                bloque << "sin valor\n";
                continue;
            }
            bloque << eu.TextoVisible();
            const std::string unidad = eu.NombreUnidadElegida();
            if (!unidad.empty() && unidad != "-")
                bloque << " " << unidad;
            bloque << "\n";
        } else if (c.clase == ClaseCalc::Memo) {
            for (const auto& l : form.Memo(c.nombre).Lines())
                bloque << "  " << EnUnaLinea(l) << "\n";
        }
    }
    AdvertenciasDeResumen(bloque, form, p.Nombre());
    return bloque.str();
}

} // namespace

std::string ResumenTexto(TMainForm& form, const OpcionesResumen& opciones) {
    std::ostringstream o;
    const bool todas = opciones.pestana.empty();
    o << "Estudio: "
      << (opciones.estudio.empty() ? "valores de arranque (sin archivo)" : opciones.estudio)
      << "\n";
    if (todas)
        DatosPrincipales(o, form);
    const auto& pestanas = form.Pestanas();
    const int activa = form.PestanaActiva();
    if (todas)
        o << "\n";
    if (activa >= 0 && activa < static_cast<int>(pestanas.size()))
        o << "Pestaña activa: " << pestanas[activa]->Caption() << "\n";
    o << "Estado: " << form.Panel1().Caption() << (form.Panel1().Rojo() ? " (en rojo)" : "")
      << "\n";
    o << "Cambios sin guardar: " << (form.Modificado ? "sí" : "no") << "\n";
    for (const TPestana* p : pestanas) {
        if (!todas && p->Nombre() != opciones.pestana)
            continue;
        const std::string texto = Bloque(form, *p, !todas);
        if (!texto.empty())
            o << "\n" << p->Caption() << "\n" << texto;
    }
    return o.str();
}

} // namespace sokav
