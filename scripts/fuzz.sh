#!/usr/bin/env bash
# Runs every fuzz target of a build folder: first over its seed corpus (fuzz/corpus/<name>,
# each input once), then fuzzing for SEGUNDOS seconds. New inputs and any crash go to a
# temporary folder, never into the repository. Usage: fuzz.sh BUILD_FOLDER [SEGUNDOS]
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
build=$1
segundos=${2:-60}
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT

fallos=0
for objetivo in proyecto plantilla rtf texto; do
  programa="$build/fuzz/fuzz_$objetivo"
  semillas="$raiz/fuzz/corpus/$objetivo"
  if [ ! -x "$programa" ]; then
    echo "fuzz: falta $programa (el compilador no ofrece -fsanitize=fuzzer)" >&2
    exit 1
  fi
  mkdir -p "$trabajo/$objetivo"
  echo "fuzz: $objetivo: corpus de semillas"
  opciones=(-rss_limit_mb=2048 -malloc_limit_mb=1024 -timeout=20 -max_len=65536
            -artifact_prefix="$trabajo/$objetivo-")
  if ! "$programa" "${opciones[@]}" -runs=0 "$semillas" >"$trabajo/$objetivo.log" 2>&1; then
    tail -40 "$trabajo/$objetivo.log" >&2
    fallos=1
    continue
  fi
  echo "fuzz: $objetivo: ${segundos} s"
  if ! "$programa" "${opciones[@]}" -max_total_time="$segundos" -print_final_stats=1 \
      "$trabajo/$objetivo" "$semillas" >"$trabajo/$objetivo.log" 2>&1; then
    tail -40 "$trabajo/$objetivo.log" >&2
    for a in "$trabajo/$objetivo"-*; do
      [ -f "$a" ] && echo "fuzz: entrada que falla: $(basename "$a") ($(head -c 200 "$a" | od -An -c | head -3 | tr -s ' '))" >&2
    done
    fallos=1
    continue
  fi
  grep -E '^stat::number_of_executed_units' "$trabajo/$objetivo.log" || true
done
exit $fallos
