#include "app/advertencias.h"

#include "app/catalogo.h"
#include "app/main_form.h"

#include <algorithm>

namespace sokav {

void AnotarValidez(TMainForm& f, FamiliaErosion familia) {
    for (NotaValidez& n : NotasDeValidez(f.Motor, familia))
        f.Advertencias.push_back(std::move(n));
}

void DepurarAdvertencias(TMainForm& f) {
    std::erase_if(f.Advertencias,
                  [&f](const NotaValidez& n) { return !f.Cantidad(n.control).Visible(); });
}

std::vector<NotaValidez> AdvertenciasDeCampo(const TMainForm& f, std::string_view control) {
    std::vector<NotaValidez> r;
    for (const NotaValidez& n : f.Advertencias)
        if (n.control == control)
            r.push_back(n);
    return r;
}

std::vector<NotaValidez> AdvertenciasDePestana(const TMainForm& f, std::string_view pestana) {
    std::vector<NotaValidez> r;
    for (const NotaValidez& n : f.Advertencias)
        if (PestanaDeControl(n.control) == pestana)
            r.push_back(n);
    return r;
}

std::string PestanaDeControl(std::string_view control) {
    for (const DefPestana& p : CatalogoPestanas())
        for (const DefGrupo& g : p.grupos)
            for (const char* c : g.controles)
                if (control == c)
                    return p.nombre;
    return {};
}

std::string LineaDeAdvertencia(const NotaValidez& n) {
    return n.metodo + ": " + n.texto + " (Fuente: " + n.fuente + ")";
}

} // namespace sokav
