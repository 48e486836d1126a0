#include "project/grabado_seguro.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace sokav {

namespace fs = std::filesystem;

ErrorEscritura::ErrorEscritura(const std::string& ruta)
    : std::runtime_error("Unable to write to " + ruta) {}

namespace {

// The file that a save really replaces: the target of a symbolic link (followed to the
// end), or the path itself.
fs::path Destino(const std::string& ruta) {
    fs::path p(ruta);
    std::error_code ec;
    for (int saltos = 0; saltos < 40 && fs::is_symlink(p, ec); ++saltos) {
        fs::path objetivo = fs::read_symlink(p, ec);
        if (ec)
            break;
        p = objetivo.is_absolute() ? objetivo : p.parent_path() / objetivo;
    }
    return p;
}

bool EscribirTodo(int fd, const std::string& bytes) {
    size_t hecho = 0;
    while (hecho < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + hecho, bytes.size() - hecho);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        hecho += static_cast<size_t>(n);
    }
    return true;
}

bool EsRestoDe(const std::string& nombre, const std::string& prefijo) {
    if (nombre.size() != prefijo.size() + 6 || nombre.compare(0, prefijo.size(), prefijo) != 0)
        return false;
    for (std::size_t i = prefijo.size(); i < nombre.size(); ++i)
        if (!std::isalnum(static_cast<unsigned char>(nombre[i])))
            return false;
    return true;
}

// A save killed before its rename leaves its temporary file behind. The next save of
// the same file removes such leftovers: files named as its own temporary files, regular,
// this user's, and not locked, since a save holds a lock on its temporary file for as
// long as it lives (the system drops the lock of a process that died).
void BorrarRestos(const fs::path& carpeta, const std::string& prefijo) {
    std::error_code ec;
    fs::directory_iterator it(carpeta, ec);
    if (ec)
        return;
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        if (ec)
            return;
        const std::string nombre = it->path().filename().string();
        if (!EsRestoDe(nombre, prefijo))
            continue;
        const int fd = ::open(it->path().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(it->path().c_str());
        ::close(fd);
    }
}

} // namespace

void GrabarArchivoSeguro(const std::string& ruta, const std::string& bytes) {
    if (ruta.empty())
        throw ErrorEscritura(ruta);
    const fs::path destino = Destino(ruta);
    struct stat info {};
    const bool existe = ::stat(destino.c_str(), &info) == 0;
    if (existe && (!S_ISREG(info.st_mode) || ::access(destino.c_str(), W_OK) != 0))
        throw ErrorEscritura(ruta);

    const fs::path carpeta = destino.has_parent_path() ? destino.parent_path() : fs::path(".");
    const std::string prefijo = "." + destino.filename().string() + ".";
    BorrarRestos(carpeta, prefijo);
    std::string plantilla = (carpeta / (prefijo + "XXXXXX")).string();
    std::vector<char> nombre(plantilla.begin(), plantilla.end());
    nombre.push_back('\0');
    const int fd = ::mkstemp(nombre.data());
    if (fd < 0)
        throw ErrorEscritura(ruta);
    // Held until the file is closed: a later save sees that this one is alive.
    (void)::flock(fd, LOCK_EX);
    const std::string temporal(nombre.data());

    mode_t modo = 0666;
    if (existe) {
        modo = info.st_mode & 07777;
    } else {
        const mode_t mascara = ::umask(0);
        ::umask(mascara);
        modo &= ~mascara;
    }
    // A file system without modes refuses fchmod; that is no reason to fail the save.
    (void)::fchmod(fd, modo);
    bool bien = EscribirTodo(fd, bytes) && ::fsync(fd) == 0;
    if (::close(fd) != 0)
        bien = false;
    if (bien && ::rename(temporal.c_str(), destino.c_str()) != 0)
        bien = false;
    if (!bien) {
        ::unlink(temporal.c_str());
        throw ErrorEscritura(ruta);
    }
    // The rename is durable once the folder itself reaches the disk.
    const int dir = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

std::optional<std::string> LeerArchivoExistente(const std::string& ruta) {
    std::error_code ec;
    const fs::path p(ruta);
    if (!fs::exists(p, ec)) {
        // A dangling link or a missing file: nothing to keep.
        return ec ? std::nullopt : std::optional<std::string>(std::string());
    }
    if (!fs::is_regular_file(p, ec))
        return std::nullopt;
    std::ifstream f(p, std::ios::binary);
    if (!f)
        return std::nullopt;
    std::string bytes;
    try {
        char bloque[65536];
        while (f.read(bloque, sizeof bloque) || f.gcount() > 0)
            bytes.append(bloque, static_cast<size_t>(f.gcount()));
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (f.bad())
        return std::nullopt;
    return bytes;
}

} // namespace sokav
