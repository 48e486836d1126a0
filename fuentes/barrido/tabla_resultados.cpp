#include "barrido/tabla_resultados.h"

#include "app/main_form.h"

#include <algorithm>
#include <map>
#include <set>

namespace sokav {

std::string CeldaCsv(std::string_view t) {
    const bool citar = t.find_first_of(",\"\r\n;") != std::string_view::npos ||
                       (!t.empty() && (t.front() == ' ' || t.back() == ' '));
    if (!citar)
        return std::string(t);
    std::string r = "\"";
    for (char c : t) {
        if (c == '"')
            r += '"';
        r += c;
    }
    return r + "\"";
}

std::string CabeceraCsv(const PlanCasos& plan, const EvaluadorCasos& evaluador) {
    std::string r;
    if (plan.conNombre)
        r += "caso,";
    for (const std::string& c : evaluador.Cabeceras())
        r += CeldaCsv(c) + ",";
    return r + "panel\n";
}

std::string FilaCsv(const PlanCasos& plan, const Caso& caso, const ResultadoCaso& resultado) {
    std::string r;
    if (plan.conNombre)
        r += CeldaCsv(caso.nombre) + ",";
    for (const std::string& c : resultado.celdas) {
        r += c; // numbers need no quotes
        r += ',';
    }
    r += CeldaCsv(resultado.panel);
    r += '\n';
    return r;
}

namespace {

std::string Titulo(TMainForm& form, const std::string& control) {
    std::string caption = EnUnaLinea(form.Cantidad(control).Caption());
    while (!caption.empty() && caption.back() == ' ')
        caption.pop_back();
    return caption;
}

} // namespace

DatosGraficoBarrido ArmarGraficoBarrido(TMainForm& form, const EvaluadorCasos& ev,
                                        const ValoresCasos& valores) {
    DatosGraficoBarrido d;
    const auto& entradas = ev.Entradas();
    const auto& columnas = ev.Columnas();
    if (entradas.empty())
        return d;
    const std::string& x = entradas[0];
    const std::string unidadX = UnidadBase(form.Cantidad(x));
    d.titulo = "Estudio paramétrico: " + x;
    d.ejeX = Titulo(form, x) + " — " + x + " [" + unidadX + "]";
    std::set<std::string> unidades;
    std::vector<std::string> listaUnidades;
    for (const std::string& c : columnas) {
        const std::string u = UnidadBase(form.Cantidad(c));
        if (unidades.insert(u).second)
            listaUnidades.push_back(u);
    }
    std::string u;
    for (const std::string& s : listaUnidades)
        u += (u.empty() ? "" : ", ") + s;
    d.ejeY = "Resultado [" + u + "]";

    // In a grid, each combination of the other inputs is a line of its own.
    std::map<std::vector<std::string>, size_t> grupos;
    std::vector<std::vector<std::string>> ordenGrupos;
    std::vector<size_t> grupoDeFila;
    for (const auto& fila : valores) {
        std::vector<std::string> clave;
        for (size_t i = 1; i < entradas.size(); ++i)
            clave.push_back(fila[i] ? TextoNumero(*fila[i]) : std::string());
        auto [it, nuevo] = grupos.emplace(clave, ordenGrupos.size());
        if (nuevo)
            ordenGrupos.push_back(clave);
        grupoDeFila.push_back(it->second);
    }

    for (size_t c = 0; c < columnas.size(); ++c) {
        const size_t k = entradas.size() + c;
        const std::string unidad = UnidadBase(form.Cantidad(columnas[c]));
        for (size_t g = 0; g < ordenGrupos.size(); ++g) {
            SerieBarrido s;
            s.columna = columnas[c];
            // A caption the last case did not set stays out rather than showing a dash.
            const std::string titulo = Titulo(form, columnas[c]);
            s.leyenda = columnas[c] + (titulo.empty() ? "" : " — " + titulo) + " [" + unidad + "]";
            for (size_t i = 1; i < entradas.size(); ++i)
                s.leyenda += (i == 1 ? " (" : ", ") + entradas[i] + " = " + ordenGrupos[g][i - 1] +
                             " " + UnidadBase(form.Cantidad(entradas[i]));
            if (entradas.size() > 1)
                s.leyenda += ")";
            // Along the horizontal axis, whatever order the cases came in.
            std::vector<size_t> filas;
            for (size_t f = 0; f < valores.size(); ++f)
                if (grupoDeFila[f] == g && valores[f][0])
                    filas.push_back(f);
            std::stable_sort(filas.begin(), filas.end(),
                             [&](size_t a, size_t b) { return *valores[a][0] < *valores[b][0]; });
            bool abierto = false;
            for (size_t f : filas) {
                const auto& px = valores[f][0];
                const auto& py = valores[f][k];
                if (!py) {
                    abierto = false;
                    continue;
                }
                if (!abierto)
                    s.tramos.emplace_back();
                abierto = true;
                s.tramos.back().push_back({*px, *py});
            }
            d.series.push_back(std::move(s));
        }
    }
    return d;
}

} // namespace sokav
