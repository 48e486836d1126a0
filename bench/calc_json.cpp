// The whole sokav-calc process on the bridge example: start-up, load, evaluation of
// every tab, report filling and the JSON snapshot, as a script would run it. Most of
// the time is the process start-up; the median is the figure to watch.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

void BM_CalcJsonPuente(benchmark::State& state) {
    const std::string programa = std::string(SOKAV_DIR_BINARIOS) + "/sokav-calc";
    const std::string ejemplo = std::string(SOKAV_DIR_FUENTE) + "/ejemplos/puente.skv";
    std::vector<char*> argv = {const_cast<char*>(programa.c_str()),
                               const_cast<char*>(ejemplo.c_str()), const_cast<char*>("--json"),
                               nullptr};
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, programa.c_str(), &acciones, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("sokav-calc no se pudo ejecutar");
            break;
        }
        int estado = 0;
        ::waitpid(pid, &estado, 0);
        if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
            state.SkipWithError("sokav-calc terminó con error");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&acciones);
}

BENCHMARK(BM_CalcJsonPuente)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

} // namespace
