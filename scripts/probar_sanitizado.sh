#!/usr/bin/env bash
# The whole test suite again, Qt tests included, built by clang with AddressSanitizer,
# its leak check and UndefinedBehaviorSanitizer, every finding fatal; then each fuzz
# target replays its seed corpus and runs for a bounded time. Builds in build-san/ beside
# the sources, so scripts/probar.sh's build/ is left as it is.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
cd "$raiz"
segundos=${SOKAV_FUZZ_SEGUNDOS:-60}

if [ ! -f build-san/CMakeCache.txt ]; then
  generador=()
  if command -v ninja >/dev/null; then generador=(-G Ninja); fi
  CC=clang CXX=clang++ cmake -S . -B build-san "${generador[@]}" \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOKAV_SANITIZAR=ON -DSOKAV_BENCH=OFF
fi

export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# Leaks inside the system's libraries (fonts, the offscreen platform) are not ours.
export LSAN_OPTIONS=suppressions=$raiz/scripts/lsan.supp:print_suppressions=0

cmake --build build-san -j "$(nproc)"
(cd build-san && ctest --output-on-failure -j "$(nproc)")
bash "$raiz/scripts/fuzz.sh" build-san "$segundos"
