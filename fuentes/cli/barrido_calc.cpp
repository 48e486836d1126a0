#include "cli/barrido_calc.h"

#include "app/main_form.h"
#include "barrido/evaluador_casos.h"
#include "barrido/tabla_resultados.h"
#include "cli/argumentos.h"
#include "cli/progreso.h"
#include "project/grabado_seguro.h"

#include <fstream>
#include <ostream>
#include <sstream>

namespace sokav {

namespace {

PlanCasos Plan(const OpcionesCalc& o) {
    try {
        if (!o.casos)
            return PlanDeBarrido(o.barridos);
        std::ifstream f(*o.casos, std::ios::binary);
        if (!f)
            throw ErrorBarrido("no se pudo leer la tabla de casos " + *o.casos);
        std::ostringstream contenido;
        contenido << f.rdbuf();
        if (!f.good() && !f.eof())
            throw ErrorBarrido("no se pudo leer la tabla de casos " + *o.casos);
        return LeerTablaCasos(contenido.str(), *o.casos);
    } catch (const ErrorBarrido& e) {
        throw ErrorUso(e.what());
    }
}

std::string QuienEs(const Caso& c, long long numero) {
    std::string r =
        c.linea > 0 ? "línea " + std::to_string(c.linea) : "caso " + std::to_string(numero);
    if (!c.nombre.empty())
        r += ", " + c.nombre;
    return r;
}

} // namespace

int EjecutarBarrido(const OpcionesCalc& o, TMainForm& form, PersonaCasos& persona,
                    std::ostream& salida, std::ostream& errores, bool erroresEsTerminal) {
    const PlanCasos plan = Plan(o);
    std::vector<std::string> columnas = o.columnas ? *o.columnas : ResultadosErosion(form);
    std::unique_ptr<EvaluadorCasos> ev;
    try {
        ev = std::make_unique<EvaluadorCasos>(form, persona, o.pestana, plan.entradas,
                                              std::move(columnas));
    } catch (const ErrorBarrido& e) {
        throw ErrorUso(e.what());
    }

    // Standard output takes the rows as they come; a file is written whole at the end,
    // so that a run that fails leaves no half table behind.
    std::string csv = CabeceraCsv(plan, *ev);
    auto volcar = [&] {
        if (!o.csv) {
            salida << csv;
            csv.clear();
        }
    };
    ValoresCasos valores;
    if (o.graficoBarrido)
        valores.reserve(plan.casos.size());
    BarraProgreso barra(errores, erroresEsTerminal, static_cast<long long>(plan.casos.size()));
    long long numero = 0;
    for (const Caso& caso : plan.casos) {
        ++numero;
        const ResultadoCaso& r = ev->Evaluar(caso);
        if (!r.mensajes.empty()) {
            barra.Terminar();
            for (const std::string& m : r.mensajes)
                errores << "mensaje (" << QuienEs(caso, numero) << "): " << EnUnaLinea(m) << "\n";
        }
        csv += FilaCsv(plan, caso, r);
        if (o.graficoBarrido)
            valores.push_back(r.valores);
        if (csv.size() > (1u << 16))
            volcar();
        barra.Avanzar(numero);
    }
    barra.Terminar();
    volcar();
    salida.flush();
    if (!salida) {
        errores << "sokav-calc: no se pudo escribir la salida\n";
        return 1;
    }
    try {
        if (o.csv)
            GrabarArchivoSeguro(*o.csv, csv);
        if (o.graficoBarrido)
            GrabarArchivoSeguro(*o.graficoBarrido,
                                GraficoBarridoSvg(ArmarGraficoBarrido(form, *ev, valores)));
    } catch (const ErrorEscritura& e) {
        errores << "sokav-calc: " << EnUnaLinea(e.what()) << "\n";
        return 1;
    }
    return 0;
}

} // namespace sokav
