#include "barrido/plan_casos.h"

#include "units/sci_float_edit.h"

#include <algorithm>
#include <cctype>

namespace sokav {

PlanCasos PlanDeBarrido(const std::vector<EjeBarrido>& ejes) {
    PlanCasos plan;
    std::vector<std::vector<std::string>> textos;
    long long total = 1;
    for (const EjeBarrido& e : ejes) {
        if (std::find(plan.entradas.begin(), plan.entradas.end(), e.control) != plan.entradas.end())
            throw ErrorBarrido("el campo '" + e.control + "' se barre dos veces");
        plan.entradas.push_back(e.control);
        std::vector<std::string> t;
        for (double v : ValoresEje(e))
            t.push_back(TextoTecleado(v));
        total *= static_cast<long long>(t.size());
        if (total > MaximoCasos)
            throw ErrorBarrido("el barrido tendría más de " + std::to_string(MaximoCasos) +
                               " casos");
        textos.push_back(std::move(t));
    }
    if (ejes.empty())
        return plan;
    plan.casos.reserve(static_cast<size_t>(total));
    std::vector<size_t> i(ejes.size(), 0);
    for (long long k = 0; k < total; ++k) {
        Caso c;
        for (size_t e = 0; e < ejes.size(); ++e)
            c.textos.emplace_back(textos[e][i[e]]);
        plan.casos.push_back(std::move(c));
        for (size_t e = ejes.size(); e-- > 0;) {
            if (++i[e] < textos[e].size())
                break;
            i[e] = 0;
        }
    }
    return plan;
}

namespace {

std::string Recortar(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return std::string(s);
}

// One record of the file from `pos`, which moves past it. Quotes may hold separators,
// doubled quotes and line breaks.
std::vector<std::string> LeerRegistro(std::string_view t, size_t& pos, char sep, int& linea,
                                      const std::string& archivo) {
    std::vector<std::string> celdas;
    std::string celda;
    bool entreComillas = false, fueCitada = false;
    const int inicio = linea;
    while (pos < t.size()) {
        const char c = t[pos];
        if (entreComillas) {
            if (c == '"') {
                if (pos + 1 < t.size() && t[pos + 1] == '"') {
                    celda += '"';
                    ++pos;
                } else {
                    entreComillas = false;
                }
            } else {
                if (c == '\n')
                    ++linea;
                celda += c;
            }
            ++pos;
            continue;
        }
        if (c == '"' && Recortar(celda).empty() && !fueCitada) {
            celda.clear();
            entreComillas = fueCitada = true;
        } else if (c == sep) {
            celdas.push_back(fueCitada ? celda : Recortar(celda));
            celda.clear();
            fueCitada = false;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && pos + 1 < t.size() && t[pos + 1] == '\n')
                ++pos;
            ++pos;
            ++linea;
            celdas.push_back(fueCitada ? celda : Recortar(celda));
            return celdas;
        } else if (fueCitada) {
            if (c != ' ' && c != '\t')
                throw ErrorBarrido(archivo + ", línea " + std::to_string(inicio) +
                                   ": texto después de unas comillas que cierran");
        } else {
            celda += c;
        }
        ++pos;
    }
    if (entreComillas)
        throw ErrorBarrido(archivo + ", línea " + std::to_string(inicio) +
                           ": faltan las comillas que cierran");
    ++linea;
    celdas.push_back(fueCitada ? celda : Recortar(celda));
    return celdas;
}

bool Vacio(const std::vector<std::string>& r) {
    return std::all_of(r.begin(), r.end(), [](const std::string& c) { return c.empty(); });
}

// Commas must group thousands: digits, then groups of exactly three digits up to the
// decimal point or the exponent.
bool MilesBienAgrupados(const std::string& s) {
    const size_t primera = s.find(',');
    if (primera == std::string::npos)
        return true;
    size_t fin = s.find_first_of(".eE");
    if (fin == std::string::npos)
        fin = s.size();
    size_t inicio = 0;
    while (inicio < s.size() && (s[inicio] == '+' || s[inicio] == '-' || s[inicio] == ' '))
        ++inicio;
    if (primera == inicio || primera > fin)
        return false;
    size_t coma = primera;
    for (size_t k = inicio; k < primera; ++k)
        if (!std::isdigit(static_cast<unsigned char>(s[k])))
            return false;
    while (coma < fin) {
        const size_t siguiente = std::min(s.find(',', coma + 1), fin);
        if (siguiente - coma - 1 != 3)
            return false;
        for (size_t k = coma + 1; k < siguiente; ++k)
            if (!std::isdigit(static_cast<unsigned char>(s[k])))
                return false;
        coma = siguiente;
    }
    return true;
}

} // namespace

PlanCasos LeerTablaCasos(std::string_view t, const std::string& archivo) {
    if (t.starts_with("\xEF\xBB\xBF"))
        t.remove_prefix(3);
    // The separator is the header's: ";" when it has one and no ",".
    const std::string_view cabeceraCruda = t.substr(0, t.find_first_of("\r\n"));
    const char sep = cabeceraCruda.find(';') != std::string_view::npos &&
                             cabeceraCruda.find(',') == std::string_view::npos
                         ? ';'
                         : ',';
    size_t pos = 0;
    int linea = 1;
    std::vector<std::string> cabecera;
    int lineaCabecera = 1;
    while (pos < t.size()) {
        lineaCabecera = linea;
        cabecera = LeerRegistro(t, pos, sep, linea, archivo);
        if (!Vacio(cabecera))
            break;
        cabecera.clear();
    }
    if (cabecera.empty())
        throw ErrorBarrido(archivo + ": la tabla de casos está vacía");

    PlanCasos plan;
    int columnaNombre = -1;
    for (size_t i = 0; i < cabecera.size(); ++i) {
        const std::string& n = cabecera[i];
        const std::string donde = archivo + ", línea " + std::to_string(lineaCabecera) +
                                  ", columna " + std::to_string(i + 1);
        if (n.empty())
            throw ErrorBarrido(donde + ": falta el nombre del control");
        if (n == "caso") {
            if (columnaNombre >= 0)
                throw ErrorBarrido(donde + ": la columna 'caso' está repetida");
            columnaNombre = static_cast<int>(i);
            continue;
        }
        if (std::find(plan.entradas.begin(), plan.entradas.end(), n) != plan.entradas.end())
            throw ErrorBarrido(donde + ": la columna '" + n + "' está repetida");
        plan.entradas.push_back(n);
    }
    if (plan.entradas.empty())
        throw ErrorBarrido(archivo + ": la tabla de casos no nombra ningún campo");
    plan.conNombre = columnaNombre >= 0;

    while (pos < t.size()) {
        const int inicio = linea;
        std::vector<std::string> r = LeerRegistro(t, pos, sep, linea, archivo);
        if (Vacio(r))
            continue;
        if (r.size() != cabecera.size())
            throw ErrorBarrido(archivo + ", línea " + std::to_string(inicio) + ": tiene " +
                               std::to_string(r.size()) + " celdas y la cabecera " +
                               std::to_string(cabecera.size()));
        Caso c;
        c.linea = inicio;
        for (size_t i = 0; i < r.size(); ++i) {
            if (static_cast<int>(i) == columnaNombre) {
                c.nombre = r[i];
                continue;
            }
            if (r[i].empty()) {
                c.textos.emplace_back();
                continue;
            }
            const std::string donde =
                archivo + ", línea " + std::to_string(inicio) + ", columna " + cabecera[i];
            try {
                TESBSciFloatEdit::ParseNumber(r[i]);
            } catch (const ErrorConversion&) {
                throw ErrorBarrido(donde + ": '" + r[i] + "' no es un número");
            }
            if (!MilesBienAgrupados(r[i]))
                throw ErrorBarrido(donde + ": '" + r[i] +
                                   "' no es un número (la coma separa los miles; el separador "
                                   "decimal es el punto)");
            c.textos.emplace_back(r[i]);
        }
        plan.casos.push_back(std::move(c));
        if (static_cast<long long>(plan.casos.size()) > MaximoCasos)
            throw ErrorBarrido(archivo + ": la tabla tiene más de " + std::to_string(MaximoCasos) +
                               " casos");
    }
    if (plan.casos.empty())
        throw ErrorBarrido(archivo + ": la tabla de casos no tiene ningún caso");
    return plan;
}

} // namespace sokav
