// The RTF reader behind the report view: any bytes give a document or a clean error,
// never a crash or an unbounded allocation.

#include "report/rtf_documento.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t largo) {
    const std::string_view bytes(reinterpret_cast<const char*>(datos), largo);
    try {
        const sokav::DocumentoRtf documento = sokav::LeerRtf(bytes);
        (void)documento.Texto();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
