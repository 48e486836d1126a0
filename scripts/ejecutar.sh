#!/usr/bin/env bash
# Installs what is missing, builds the two programs and runs one of them: the desktop
# window when there is a display, otherwise the command-line summary of the example
# study. One line per stage; what each stage prints goes to build/ejecutar.log and is
# shown only when the stage fails. Tests and benchmarks are left to probar.sh.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$raiz/build"
registro="$raiz/build/ejecutar.log"
: >"$registro"

etapa() {
  local texto=$1
  shift
  echo "$texto"
  if ! "$@" >>"$registro" 2>&1; then
    echo "Falló. Últimas líneas de $registro:" >&2
    tail -n 40 "$registro" >&2
    exit 1
  fi
}

etapa "1/3 Instalando lo que falta..." \
  env SOKAV_CON_OFICINA=0 bash "$raiz/scripts/dependencias.sh"
etapa "2/3 Compilando sokav y sokav-calc (unos minutos la primera vez)..." \
  bash "$raiz/scripts/compilar.sh" --target sokav sokav-calc
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "3/3 Iniciando Sokav..."
  exec "$raiz/build/sokav"
else
  echo "3/3 Sin pantalla: resumen de ejemplos/inicio.skv con sokav-calc..."
  echo
  cd "$raiz"
  exec build/sokav-calc ejemplos/inicio.skv
fi
