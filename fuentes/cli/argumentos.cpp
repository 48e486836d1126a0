#include "cli/argumentos.h"

#include "app/catalogo.h"

#include <algorithm>
#include <charconv>

namespace sokav {

namespace {

int LeerIndice(std::string_view texto, std::string_view accion) {
    int n = -1;
    auto [p, ec] = std::from_chars(texto.data(), texto.data() + texto.size(), n);
    if (texto.empty() || ec != std::errc() || p != texto.data() + texto.size() || n < 0)
        throw ErrorUso("número de elemento no válido en la acción '" + std::string(accion) + "'");
    return n;
}

// "CONTROL:RESTO", split at the first ":" (control names have none).
std::pair<std::string, std::string> ControlYResto(std::string_view valor, std::string_view accion) {
    const size_t p = valor.find(':');
    if (p == std::string_view::npos || p == 0)
        throw ErrorUso("la acción '" + std::string(accion) + "' debe tener la forma CONTROL:VALOR");
    return {std::string(valor.substr(0, p)), std::string(valor.substr(p + 1))};
}

// Lower case without accents: the Latin letters of the captions (UTF-8) become plain
// ASCII letters, so "Geometría", "GEOMETRIA" and "geometria" are the same.
std::string Plegar(std::string_view s) {
    static const std::pair<const char*, char> acentos[] = {
        {"á", 'a'}, {"à", 'a'}, {"ä", 'a'}, {"â", 'a'}, {"Á", 'a'}, {"À", 'a'}, {"Ä", 'a'},
        {"Â", 'a'}, {"é", 'e'}, {"è", 'e'}, {"ë", 'e'}, {"ê", 'e'}, {"É", 'e'}, {"È", 'e'},
        {"Ë", 'e'}, {"Ê", 'e'}, {"í", 'i'}, {"ì", 'i'}, {"ï", 'i'}, {"î", 'i'}, {"Í", 'i'},
        {"Ì", 'i'}, {"Ï", 'i'}, {"Î", 'i'}, {"ó", 'o'}, {"ò", 'o'}, {"ö", 'o'}, {"ô", 'o'},
        {"Ó", 'o'}, {"Ò", 'o'}, {"Ö", 'o'}, {"Ô", 'o'}, {"ú", 'u'}, {"ù", 'u'}, {"ü", 'u'},
        {"û", 'u'}, {"Ú", 'u'}, {"Ù", 'u'}, {"Ü", 'u'}, {"Û", 'u'}, {"ñ", 'n'}, {"Ñ", 'n'},
        {"ç", 'c'}, {"Ç", 'c'}};
    std::string r;
    size_t i = 0;
    while (i < s.size()) {
        bool hecho = false;
        if (static_cast<unsigned char>(s[i]) >= 0x80)
            for (const auto& [acento, letra] : acentos)
                if (s.substr(i).starts_with(acento)) {
                    r += letra;
                    i += std::char_traits<char>::length(acento);
                    hecho = true;
                    break;
                }
        if (!hecho) {
            const char c = s[i++];
            r += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    return r;
}

} // namespace

std::optional<std::string> BuscarPestana(std::string_view texto) {
    const std::string buscado = Plegar(texto);
    for (const DefPestana& p : CatalogoPestanas())
        if (Plegar(p.nombre) == buscado || Plegar(p.caption) == buscado)
            return std::string(p.nombre);
    return std::nullopt;
}

std::string TextoVersion() {
    return "sokav-calc " SOKAV_VERSION "\n";
}

const std::vector<std::string>& NombresPestanas() {
    static const std::vector<std::string> nombres = {
        "Geometria",     "Disipacion", "tFluido",   "Sedimento", "Forzante",
        "Condicionante", "Erosion",    "TabSheet1", "Erosion2",  "TabSheet2",
        "TabSheet3",     "TabSheet4",  "Erosion3",  "TabSheet5"};
    return nombres;
}

bool EsPestana(std::string_view nombre) {
    const auto& n = NombresPestanas();
    return std::find(n.begin(), n.end(), nombre) != n.end();
}

Accion LeerAccion(std::string_view texto) {
    const size_t igual = texto.find('=');
    if (igual == std::string_view::npos)
        throw ErrorUso("acción ilegible: '" + std::string(texto) + "' (se espera VERBO=VALOR)");
    const std::string_view verbo = texto.substr(0, igual);
    const std::string_view valor = texto.substr(igual + 1);
    Accion a{};
    a.original = std::string(texto);
    if (verbo == "grafico") {
        auto [control, resto] = ControlYResto(valor, texto);
        a.tipo = TipoAccion::Grafico;
        a.control = control;
        a.indice = LeerIndice(resto, texto);
    } else if (verbo == "mostrar") {
        auto pestana = BuscarPestana(valor);
        if (!pestana)
            throw ErrorUso("pestaña desconocida: '" + std::string(valor) + "'");
        a.tipo = TipoAccion::Mostrar;
        a.control = *pestana;
    } else if (verbo == "marcar" || verbo == "desmarcar") {
        if (valor.empty())
            throw ErrorUso("falta el control en la acción '" + a.original + "'");
        a.tipo = verbo == "marcar" ? TipoAccion::Marcar : TipoAccion::Desmarcar;
        a.control = std::string(valor);
    } else if (verbo == "elegir" || verbo == "unidad") {
        auto [control, resto] = ControlYResto(valor, texto);
        a.tipo = verbo == "elegir" ? TipoAccion::Elegir : TipoAccion::Unidad;
        a.control = control;
        a.indice = LeerIndice(resto, texto);
    } else if (verbo == "escribir") {
        auto [control, resto] = ControlYResto(valor, texto);
        a.tipo = TipoAccion::Escribir;
        a.control = control;
        a.texto = resto;
    } else if (verbo == "cargar" || verbo == "grabar") {
        if (valor.empty())
            throw ErrorUso("falta la ruta en la acción '" + a.original + "'");
        a.tipo = verbo == "cargar" ? TipoAccion::Cargar : TipoAccion::Grabar;
        a.texto = std::string(valor);
    } else {
        throw ErrorUso("acción desconocida: '" + std::string(verbo) + "'");
    }
    return a;
}

OpcionesCalc LeerArgumentos(const std::vector<std::string>& args) {
    OpcionesCalc o;
    bool soloArchivos = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // The value of an option: the next argument, or what follows "=" in "--x=valor".
        auto valor = [&](std::string_view opcion) -> std::string {
            if (arg.size() > opcion.size() && arg[opcion.size()] == '=')
                return arg.substr(opcion.size() + 1);
            if (i + 1 >= args.size())
                throw ErrorUso("falta el valor de la opción " + std::string(opcion));
            return args[++i];
        };
        auto es = [&](std::string_view opcion) {
            return arg == opcion ||
                   (arg.size() > opcion.size() && arg.compare(0, opcion.size(), opcion) == 0 &&
                    arg[opcion.size()] == '=');
        };
        if (soloArchivos || arg.empty() || arg[0] != '-' || arg == "-") {
            if (o.archivo)
                throw ErrorUso("sobra el argumento '" + arg + "': se admite un solo archivo");
            o.archivo = arg;
        } else if (arg == "--") {
            soloArchivos = true;
        } else if (arg == "-a") {
            if (i + 1 >= args.size())
                throw ErrorUso("falta la acción de la opción -a");
            o.acciones.push_back(LeerAccion(args[++i]));
        } else if (arg.rfind("-a", 0) == 0 && arg.size() > 2 && arg[1] == 'a') {
            o.acciones.push_back(LeerAccion(std::string_view(arg).substr(2)));
        } else if (es("--accion")) {
            o.acciones.push_back(LeerAccion(valor("--accion")));
        } else if (es("--pestana")) {
            const std::string texto = valor("--pestana");
            auto pestana = BuscarPestana(texto);
            if (!pestana)
                throw ErrorUso("pestaña desconocida: '" + texto + "'");
            o.pestana = *pestana;
            o.pestanaDada = true;
        } else if (es("--barrido")) {
            try {
                o.barridos.push_back(LeerEjeBarrido(valor("--barrido")));
            } catch (const ErrorBarrido& e) {
                throw ErrorUso(e.what());
            }
        } else if (es("--casos")) {
            o.casos = valor("--casos");
            if (o.casos->empty())
                throw ErrorUso("falta el valor de la opción --casos");
        } else if (es("--columnas")) {
            std::vector<std::string> columnas;
            const std::string lista = valor("--columnas");
            size_t inicio = 0;
            while (inicio <= lista.size()) {
                size_t fin = lista.find(',', inicio);
                if (fin == std::string::npos)
                    fin = lista.size();
                std::string c = lista.substr(inicio, fin - inicio);
                if (c.empty())
                    throw ErrorUso("columna vacía en --columnas '" + lista + "'");
                columnas.push_back(std::move(c));
                inicio = fin + 1;
            }
            o.columnas = std::move(columnas);
        } else if (es("--csv")) {
            o.csv = valor("--csv");
            if (o.csv->empty())
                throw ErrorUso("falta el valor de la opción --csv");
        } else if (es("--grafico-barrido")) {
            o.graficoBarrido = valor("--grafico-barrido");
            if (o.graficoBarrido->empty())
                throw ErrorUso("falta el valor de la opción --grafico-barrido");
        } else if (arg == "--controles") {
            o.controles = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--json") {
            o.json = true;
        } else if (es("--reporte")) {
            o.reporte = valor("--reporte");
            if (o.reporte->empty())
                throw ErrorUso("falta el valor de la opción --reporte");
        } else if (es("--seccion")) {
            o.seccion = valor("--seccion");
            if (o.seccion->empty())
                throw ErrorUso("falta el valor de la opción --seccion");
        } else if (es("--plantilla")) {
            o.plantilla = valor("--plantilla");
        } else if (arg == "-h" || arg == "--help" || arg == "--ayuda") {
            o.ayuda = true;
        } else {
            throw ErrorUso("opción desconocida: '" + arg + "'");
        }
    }
    if (!o.barridos.empty() && o.casos)
        throw ErrorUso("--barrido y --casos no se combinan: use uno de los dos");
    if (!o.EsBarrido()) {
        if (o.columnas || o.csv || o.graficoBarrido)
            throw ErrorUso(std::string(o.columnas ? "--columnas"
                                       : o.csv    ? "--csv"
                                                  : "--grafico-barrido") +
                           " necesita --barrido o --casos");
    } else {
        if (o.json || o.reporte || o.controles || o.seccion)
            throw ErrorUso(std::string(o.json      ? "--json"
                                       : o.reporte ? "--reporte"
                                       : o.seccion ? "--seccion"
                                                   : "--controles") +
                           " no se combina con --barrido ni con --casos");
        if (!o.pestanaDada)
            o.pestana = PestanaBarrido;
    }
    if (o.controles && o.reporte)
        throw ErrorUso("--reporte no se combina con --controles");
    return o;
}

std::string TextoAyuda() {
    return "Uso: sokav-calc [ARCHIVO.skv] [-a ACCION]... [--pestana TAB] [--json]\n"
           "                [--reporte SALIDA.rtf] [--plantilla RUTA] [--seccion SALIDA.svg]\n"
           "     sokav-calc [ARCHIVO.skv] [-a ACCION]... --barrido CONTROL=DESDE:HASTA:N...\n"
           "                [--columnas C1,C2,...] [--csv SALIDA.csv] [--grafico-barrido "
           "SALIDA.svg]\n"
           "     sokav-calc [ARCHIVO.skv] [-a ACCION]... --casos CASOS.csv [...]\n"
           "     sokav-calc [ARCHIVO.skv] [-a ACCION]... --controles [--json]\n"
           "     sokav-calc --version\n"
           "\n"
           "Arranca Sokav sin ventana, carga ARCHIVO.skv, aplica las acciones en orden,\n"
           "muestra la pestaña TAB (por omisión TabSheet5, el reporte) e imprime lo que se\n"
           "ve: un resumen o, con --json, el estado completo. TAB es el nombre de la\n"
           "pestaña o su título (\"Sokav. Local\"), sin importar acentos ni mayúsculas.\n"
           "El resumen empieza por el estudio y sus datos principales y sigue pestaña\n"
           "por pestaña; con --pestana TAB (salvo TabSheet5) muestra solo esa pestaña,\n"
           "con sus datos y resultados.\n"
           "\n"
           "Barridos y tablas de casos:\n"
           "  --barrido CONTROL=DESDE:HASTA:N   N valores de DESDE a HASTA, en la unidad que\n"
           "                          muestra el campo; con log:DESDE:HASTA:N, en serie\n"
           "                          geométrica. Varios --barrido forman una grilla.\n"
           "  --casos CASOS.csv       un caso por fila: cabecera con nombres de campos (y una\n"
           "                          columna caso opcional), valores como se teclean; una\n"
           "                          celda vacía deja el valor del estudio.\n"
           "  --columnas C1,C2,...    campos a leer (por omisión, todos los resultados de las\n"
           "                          pestañas de socavación)\n"
           "  --csv SALIDA.csv        la tabla de resultados (por omisión, la salida estándar)\n"
           "  --grafico-barrido SALIDA.svg   los resultados contra el primer campo variado\n"
           "Cada caso se evalúa como si se tecleara en el estudio cargado (después de las\n"
           "acciones) y se muestra la pestaña TAB (por omisión Erosion). Las celdas dan el\n"
           "valor en la unidad base, vacías si el campo está oculto o sin calcular; la\n"
           "columna panel da el texto del panel de estado.\n"
           "\n"
           "  --controles             lista cada control: nombre, pestaña, clase, título,\n"
           "                          unidades y si es una entrada (con --json, en JSON)\n"
           "  --version               la versión del programa\n"
           "\n"
           "Acciones:\n"
           "  mostrar=TAB             muestra una pestaña\n"
           "  marcar=CONTROL          deja marcada una casilla o pulsa una opción\n"
           "  desmarcar=CONTROL       deja desmarcada una casilla\n"
           "  elegir=CONTROL:N        elige el elemento N de una lista\n"
           "  escribir=CONTROL:TEXTO  escribe TEXTO en un campo y sale de él\n"
           "  unidad=CONTROL:N        elige la unidad N de un campo\n"
           "  cargar=RUTA             \"&Cargar\" con RUTA\n"
           "  grabar=RUTA             \"&Grabar\" con RUTA (sobrescribe sin preguntar)\n"
           "  grafico=LISTA:N         pulsa el elemento N de una lista de gráficos\n"
           "                          (lbValorGraficoG, ...C, ...T, ...Conf, ...Sed, ...Lat,\n"
           "                          ...Loc): dibuja la sección transversal\n"
           "\n"
           "Pestañas: Geometria Disipacion tFluido Sedimento Forzante Condicionante Erosion\n"
           "          TabSheet1 Erosion2 TabSheet2 TabSheet3 TabSheet4 Erosion3 TabSheet5\n"
           "\n"
           "--seccion SALIDA.svg escribe en SVG la sección del último gráfico pedido.\n"
           "\n"
           "Los mensajes del programa salen por la salida de error con el prefijo\n"
           "\"mensaje: \". Estado de salida: 0 terminado, 2 error de uso, 1 otro error.\n";
}

} // namespace sokav
