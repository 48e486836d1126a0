#include "cli/lista_controles.h"

#include "app/main_form.h"
#include "barrido/texto_campo.h"
#include "cli/catalogo_calc.h"
#include "cli/json.h"

namespace sokav {

namespace {

struct Fila {
    std::string nombre, pestana, tituloPestana, clase, titulo;
    std::vector<std::string> unidades;
    bool entrada = false;
};

Fila Describir(TMainForm& form, const ControlCalc& c) {
    Fila f;
    f.nombre = std::string(c.nombre);
    f.pestana = std::string(c.pestana);
    f.tituloPestana = form.Pestana(c.pestana).Caption();
    switch (c.clase) {
    case ClaseCalc::Cantidad: {
        TUnidades& eu = form.Cantidad(c.nombre);
        f.clase = "cantidad";
        f.titulo = eu.Caption();
        f.unidades = eu.Nombres();
        f.entrada = !eu.ReadOnly();
        break;
    }
    case ClaseCalc::Casilla:
        f.clase = "casilla";
        f.titulo = form.Casilla(c.nombre).Caption();
        f.entrada = true;
        break;
    case ClaseCalc::Opcion:
        f.clase = "opcion";
        f.titulo = form.Opcion(c.nombre).Caption();
        f.entrada = true;
        break;
    case ClaseCalc::Lista:
        f.clase = "lista";
        f.entrada = true;
        break;
    case ClaseCalc::Etiqueta:
        f.clase = "etiqueta";
        f.titulo = form.Etiqueta(c.nombre).Caption();
        break;
    case ClaseCalc::Memo:
        f.clase = "memo";
        break;
    case ClaseCalc::Grafico:
        f.clase = "grafico";
        break;
    }
    return f;
}

std::string SinTabuladores(std::string s) {
    s = EnUnaLinea(s);
    for (char& c : s)
        if (c == '\t')
            c = ' ';
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return s;
}

} // namespace

std::string ListaControles(TMainForm& form, bool json) {
    if (json) {
        EscritorJson j;
        j.AbrirLista();
        for (const ControlCalc& c : ControlesCalc()) {
            const Fila f = Describir(form, c);
            j.AbrirObjeto();
            j.Clave("nombre"), j.Texto(f.nombre);
            j.Clave("pestana"), j.Texto(f.pestana);
            j.Clave("titulo_pestana"), j.Texto(f.tituloPestana);
            j.Clave("clase"), j.Texto(f.clase);
            j.Clave("titulo"), j.Texto(f.titulo);
            j.Clave("unidades");
            j.AbrirLista();
            for (const auto& u : f.unidades)
                j.Texto(u);
            j.CerrarLista();
            j.Clave("entrada"), j.Logico(f.entrada);
            j.CerrarObjeto();
        }
        j.CerrarLista();
        return j.Resultado();
    }
    std::string r = "nombre\tpestana\ttitulo_pestana\tclase\ttitulo\tunidades\tentrada\n";
    for (const ControlCalc& c : ControlesCalc()) {
        const Fila f = Describir(form, c);
        std::string unidades;
        for (const auto& u : f.unidades)
            unidades += (unidades.empty() ? "" : ", ") + u;
        r += f.nombre + "\t" + f.pestana + "\t" + f.tituloPestana + "\t" + f.clase + "\t" +
             SinTabuladores(f.titulo) + "\t" + unidades + "\t" + (f.entrada ? "si" : "no") + "\n";
    }
    return r;
}

} // namespace sokav
