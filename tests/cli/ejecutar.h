#pragma once
// Runs the built sokav-calc as a separate process and collects what it printed.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace prueba {

struct Salida {
    std::string out, err;
    int estado = -1;
};

inline std::string LeerArchivo(const std::string& ruta) {
    std::ifstream f(ruta, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

inline Salida Calc(const std::vector<std::string>& argumentos) {
    const std::string programa = std::string(SOKAV_DIR_BINARIOS) + "/sokav-calc";
    const std::string base = "/tmp/sokav_calc_" + std::to_string(::getpid());
    const std::string rutaOut = base + ".out", rutaErr = base + ".err";
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_addopen(&acciones, 1, rutaOut.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&acciones, 2, rutaErr.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(programa.c_str()));
    for (const auto& a : argumentos)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, programa.c_str(), &acciones, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("no se pudo ejecutar " + programa);
    posix_spawn_file_actions_destroy(&acciones);
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    Salida s;
    s.out = LeerArchivo(rutaOut);
    s.err = LeerArchivo(rutaErr);
    s.estado = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    ::unlink(rutaOut.c_str());
    ::unlink(rutaErr.c_str());
    return s;
}

inline std::string Ejemplo(const std::string& nombre) {
    return std::string(SOKAV_DIR_FUENTE) + "/ejemplos/" + nombre;
}

} // namespace prueba
