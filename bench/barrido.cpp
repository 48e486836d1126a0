// A 10,000-case discharge sweep of the bridge example with every scour column, as a
// script would run it: the whole sokav-calc process, start-up and load included, the
// CSV going to /dev/null. The counters give cases per second over the wall clock and
// over the processor time the process itself used (user plus system), which stays
// meaningful when other programs share the machine.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr double Casos = 10000;

void BM_BarridoCaudalPuente(benchmark::State& state) {
    const std::string programa = std::string(SOKAV_DIR_BINARIOS) + "/sokav-calc";
    const std::string ejemplo = std::string(SOKAV_DIR_FUENTE) + "/ejemplos/puente.skv";
    // Whole cubic metres per second: each value is typed as the field shows it.
    std::vector<std::string> args = {programa, ejemplo, "--barrido", "euQd=1000:10999:10000"};
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
    double cpu = 0;
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, programa.c_str(), &acciones, nullptr, argv.data(), environ) != 0) {
            state.SkipWithError("sokav-calc no se pudo ejecutar");
            break;
        }
        int estado = 0;
        rusage uso{};
        ::wait4(pid, &estado, 0, &uso);
        if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
            state.SkipWithError("sokav-calc terminó con error");
            break;
        }
        cpu += uso.ru_utime.tv_sec + uso.ru_utime.tv_usec * 1e-6 + uso.ru_stime.tv_sec +
               uso.ru_stime.tv_usec * 1e-6;
    }
    posix_spawn_file_actions_destroy(&acciones);
    state.counters["casos_por_s"] =
        benchmark::Counter(Casos, benchmark::Counter::kIsIterationInvariantRate);
    if (cpu > 0)
        state.counters["casos_por_s_cpu"] = Casos * static_cast<double>(state.iterations()) / cpu;
}

BENCHMARK(BM_BarridoCaudalPuente)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
