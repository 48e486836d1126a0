#!/usr/bin/env bash
# Installs what is missing, builds and runs the program: the desktop window when
# there is a display, otherwise the command-line summary of the example study.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
SOKAV_CON_OFICINA=0 bash "$raiz/scripts/dependencias.sh"
bash "$raiz/scripts/compilar.sh"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec "$raiz/build/sokav"
else
  exec "$raiz/build/sokav-calc" "$raiz/ejemplos/inicio.skv"
fi
