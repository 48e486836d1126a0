#!/usr/bin/env bash
# Installs what is missing (with a word processor without a window, for the report
# check), builds everything (the programs, every test and benchmark) and runs every
# test.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
echo "1/3 Instalando lo que falta, también LibreOffice Writer sin ventana para el reporte..."
bash "$raiz/scripts/dependencias.sh"
echo "2/3 Compilando todo: programas, pruebas y mediciones..."
bash "$raiz/scripts/compilar.sh"
echo "3/3 Ejecutando las pruebas..."
cd "$raiz/build"
ctest --output-on-failure -j "$(nproc)"
