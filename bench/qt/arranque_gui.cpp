// Start-up of the desktop program on the offscreen platform, splash skipped: from
// nothing to the main window shown and painted once. Measured twice: the window alone,
// inside one running application (construction, start-up values, placement, first
// paint), and the whole program as a person starts it (process, Qt, window, exit). The
// peak memory of each is reported (resident set, MiB), and for the program its own
// processor time beside the wall time.

#include "app/qt/ventana_principal.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

double PicoMiB(const rusage& uso) {
    return static_cast<double>(uso.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
}

void VentanaHastaMostrada(benchmark::State& state) {
    for (auto _ : state) {
        auto v = std::make_unique<sokav::VentanaPrincipal>();
        v->Arrancar();
        v->show();
        // Shown means exposed and painted once.
        while (!v->windowHandle() || !v->windowHandle()->isExposed())
            QApplication::processEvents();
        QApplication::processEvents();
        state.PauseTiming();
        v->Formulario().Modificado = false;
        v->close();
        v.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    state.counters["pico_MiB"] = PicoMiB(uso);
}
BENCHMARK(VentanaHastaMostrada)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The program, started and ended: "--demo-captura" without a file shows the window
// and returns once it is shown.
void ProgramaHastaMostrado(benchmark::State& state) {
    QTemporaryDir ajustes; // no stored placement from the person's desktop
    const std::string programa = SOKAV_DIR_BINARIOS "/sokav";
    std::vector<std::string> entorno = {"QT_QPA_PLATFORM=offscreen",
                                        "XDG_CONFIG_HOME=" + ajustes.path().toStdString(),
                                        "XDG_RUNTIME_DIR=" + ajustes.path().toStdString()};
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (v.rfind("QT_QPA_PLATFORM=", 0) && v.rfind("XDG_CONFIG_HOME=", 0) &&
            v.rfind("XDG_RUNTIME_DIR=", 0))
            entorno.push_back(v);
    }
    std::vector<char*> env;
    for (auto& v : entorno)
        env.push_back(v.data());
    env.push_back(nullptr);
    std::string a0 = programa, a1 = "--demo-captura";
    char* argv[] = {a0.data(), a1.data(), nullptr};

    double pico = 0;
    double cpu = 0;
    for (auto _ : state) {
        pid_t pid = 0;
        if (posix_spawn(&pid, programa.c_str(), nullptr, nullptr, argv, env.data()) != 0) {
            state.SkipWithError("no se pudo iniciar sokav");
            return;
        }
        int estado = 0;
        rusage uso{};
        wait4(pid, &estado, 0, &uso);
        if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) {
            state.SkipWithError("sokav terminó con error");
            return;
        }
        pico = std::max(pico, PicoMiB(uso));
        cpu += (uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) * 1e3 +
               (uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e3;
    }
    state.counters["pico_MiB"] = pico;
    // The program's own processor time: on a busy machine the wall time waits for a core.
    state.counters["cpu_programa_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK(ProgramaHastaMostrado)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
