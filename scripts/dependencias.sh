#!/usr/bin/env bash
# Installs, from Debian's packages, whatever the build and the tests need and the
# machine does not have yet. Safe to run again: it installs nothing when all is there.
set -euo pipefail

paquetes=(
  g++ cmake ninja-build make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev
  qt6-translations-l10n
  libjpeg62-turbo-dev libxcb1-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  poppler-utils
  locales
  # The report view's tests read the printed PDF back as text.
  poppler-utils
  # The sanitizer build and the fuzz targets (scripts/probar_sanitizado.sh).
  clang libclang-rt-14-dev
)
if [ "${SOKAV_CON_OFICINA:-1}" = 1 ]; then
  # The report tests open the filled report in a real word processor.
  paquetes+=(libreoffice-writer-nogui)
fi

faltan=()
for p in "${paquetes[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    faltan+=("$p")
  fi
done

if [ ${#faltan[@]} -gt 0 ]; then
  echo "Instalando: ${faltan[*]}"
  if [ "$(id -u)" -ne 0 ]; then
    echo "Faltan paquetes y se necesita root para instalarlos: ${faltan[*]}" >&2
    exit 1
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${faltan[@]}"
fi

# A decimal-comma locale, so that the tests can prove the program ignores it.
if ! locale -a 2>/dev/null | grep -qi '^es_ES\.utf8$'; then
  if [ "$(id -u)" -eq 0 ] && [ -f /etc/locale.gen ]; then
    sed -i 's/^# *es_ES.UTF-8 UTF-8/es_ES.UTF-8 UTF-8/' /etc/locale.gen
    grep -q '^es_ES.UTF-8 UTF-8' /etc/locale.gen || echo 'es_ES.UTF-8 UTF-8' >> /etc/locale.gen
    locale-gen >/dev/null
  fi
fi
