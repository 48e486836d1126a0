#include "app/qt/imagen_jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

namespace sokav {

namespace {

// libjpeg's own error handler ends the process; this one jumps back to the decoder.
struct ErrorJpeg {
    jpeg_error_mgr base;
    std::jmp_buf salto;
};

[[noreturn]] void SalirConError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorJpeg*>(info->err)->salto, 1);
}

void SinMensajes(j_common_ptr) {}

struct Crudo {
    unsigned char* rgb = nullptr; // ancho × alto × 3 bytes, malloc'd
    int ancho = 0, alto = 0;
};

// Plain C types only between setjmp and longjmp: no destructor can be skipped, and what
// the decoder writes lives in the caller's memory.
bool DecodificarCrudo(const unsigned char* datos, unsigned long largo, Crudo* salida) {
    jpeg_decompress_struct info;
    ErrorJpeg error;
    std::memset(&info, 0, sizeof info);
    info.err = jpeg_std_error(&error.base);
    error.base.error_exit = SalirConError;
    error.base.output_message = SinMensajes;
    if (setjmp(error.salto)) {
        jpeg_destroy_decompress(&info);
        std::free(salida->rgb);
        salida->rgb = nullptr;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, datos, largo);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const size_t paso = size_t(info.output_width) * 3;
    if (info.output_components != 3 || info.output_width > 8192 || info.output_height > 8192) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    salida->ancho = static_cast<int>(info.output_width);
    salida->alto = static_cast<int>(info.output_height);
    salida->rgb = static_cast<unsigned char*>(std::malloc(paso * info.output_height));
    if (!salida->rgb) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW fila = salida->rgb + paso * info.output_scanline;
        jpeg_read_scanlines(&info, &fila, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

QImage DecodificarJpeg(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return {};
    Crudo crudo;
    if (!DecodificarCrudo(reinterpret_cast<const unsigned char*>(bytes.constData()),
                          static_cast<unsigned long>(bytes.size()), &crudo))
        return {};
    QImage imagen(crudo.ancho, crudo.alto, QImage::Format_RGB888);
    for (int y = 0; y < crudo.alto && !imagen.isNull(); ++y)
        std::memcpy(imagen.scanLine(y), crudo.rgb + size_t(y) * size_t(crudo.ancho) * 3,
                    size_t(crudo.ancho) * 3);
    std::free(crudo.rgb);
    return imagen;
}

} // namespace sokav
