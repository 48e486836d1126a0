#pragma once
// Replacing a file without ever leaving it half written: the new content goes to a
// temporary file in the same folder, reaches the disk, and is then renamed over the
// old one. Until the rename the old file is untouched; after it the new one is whole.

#include <optional>
#include <stdexcept>
#include <string>

namespace sokav {

// "Unable to write to <file>": the file could not be written; it is as it was.
struct ErrorEscritura : std::runtime_error {
    explicit ErrorEscritura(const std::string& ruta);
};

// Writes bytes as the whole content of ruta. An existing file keeps its permissions;
// a symbolic link keeps pointing at the file it names, which is the one replaced. A file
// that exists but is not writable by this user is refused, as is a folder. Throws
// ErrorEscritura; on failure no temporary file is left behind. Temporary files left by
// an earlier save of the same file that was killed are removed.
void GrabarArchivoSeguro(const std::string& ruta, const std::string& bytes);

// The content of an existing regular file; an empty text when there is no file; nothing
// when something is there that cannot be read as a file (a folder, a device, no read
// permission), since writing over it would lose what it holds.
std::optional<std::string> LeerArchivoExistente(const std::string& ruta);

} // namespace sokav
