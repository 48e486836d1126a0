// What a script learns from sokav-calc's exit status: a study that could not be read, a
// save that did not happen or a report that could not be made all end in 1, with the
// reason on the error stream and no half-made file left behind.

#include "ejecutar.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace sokav {
namespace {

namespace fs = std::filesystem;
using prueba::Calc;
using prueba::Ejemplo;
using prueba::LeerArchivo;

class EstadoSalida : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("sokav_salida_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(dir);
    }
    std::string Ruta(const std::string& n) const { return (dir / n).string(); }
    static void Escribir(const std::string& ruta, const std::string& bytes) {
        std::ofstream(ruta, std::ios::binary) << bytes;
    }
    fs::path dir;
};

TEST_F(EstadoSalida, UnEstudioQueNoSePuedeLeerTerminaEnUnoConSuRazon) {
    const std::string carpeta = Ruta("carpeta.skv");
    fs::create_directories(carpeta);
    const std::string fifo = Ruta("tubo.skv");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Caso {
        std::string ruta, razon;
    };
    const Caso casos[] = {
        {Ruta("no_hay.skv"), "no existe"},
        {carpeta, "es una carpeta"},
        {fifo, "no es un archivo común"},
        {"/dev/zero", "no es un archivo común"},
    };
    for (const Caso& c : casos) {
        for (const auto& args : {std::vector<std::string>{c.ruta},
                                 std::vector<std::string>{"-a", "cargar=" + c.ruta}}) {
            const auto r = Calc(args);
            EXPECT_EQ(r.estado, 1) << c.ruta;
            EXPECT_EQ(r.err,
                      "mensaje: No se puede cargar el estudio " + c.ruta + ": " + c.razon + "\n");
            EXPECT_EQ(r.out, "") << "no summary of a study that was never read";
        }
    }
    if (::geteuid() != 0) {
        const std::string cerrado = Ruta("cerrado.skv");
        Escribir(cerrado, "[Forzante]\r\neuQd=100\r\n");
        fs::permissions(cerrado, fs::perms::none);
        const auto r = Calc({cerrado});
        EXPECT_EQ(r.estado, 1);
        EXPECT_EQ(r.err,
                  "mensaje: No se puede cargar el estudio " + cerrado + ": no se puede leer\n");
    }
    // A real study still loads, and an empty file is an empty study.
    Escribir(Ruta("vacio.skv"), "");
    EXPECT_EQ(Calc({Ejemplo("puente.skv")}).estado, 0);
    EXPECT_EQ(Calc({Ruta("vacio.skv")}).estado, 0);
}

TEST_F(EstadoSalida, UnGrabadoFallidoTerminaEnUno) {
    const std::string bien = Ruta("bien.skv");
    auto r = Calc({"--pestana", "Geometria", "-a", "grabar=" + bien});
    EXPECT_EQ(r.estado, 0) << r.err;
    EXPECT_TRUE(fs::exists(bien));

    std::vector<std::string> destinos = {Ruta("no/hay/carpeta.skv")};
    if (::geteuid() != 0) {
        const std::string soloLectura = Ruta("solo_lectura.skv");
        Escribir(soloLectura, "[Forzante]\r\neuQd=100\r\n");
        fs::permissions(soloLectura, fs::perms::owner_read);
        destinos.push_back(soloLectura);
    }
    for (const std::string& destino : destinos) {
        r = Calc({"--pestana", "Geometria", "-a", "grabar=" + destino, "-a",
                  "grabar=" + Ruta("despues.skv")});
        EXPECT_EQ(r.estado, 1) << destino;
        EXPECT_EQ(r.err, "mensaje: Unable to write to " + destino + "\n");
        EXPECT_TRUE(fs::exists(Ruta("despues.skv"))) << "the later actions still run";
    }
    if (destinos.size() > 1) {
        EXPECT_EQ(LeerArchivo(destinos[1]), "[Forzante]\r\neuQd=100\r\n");
    }
}

TEST_F(EstadoSalida, UnReporteFallidoNoDejaArchivoYTerminaEnUno) {
    const std::string salida = Ruta("reporte.rtf");
    const std::string viejo = Ruta("viejo.rtf");
    Escribir(viejo, "{\\rtf1 viejo}");
    Escribir(Ruta("malo.rtf"), "{\\rtf1 [$1] [$2] [x] y mucho m\xE1s}");
    Escribir(Ruta("letras.rtf"), "{\\rtf1 [$1a]}");
    struct Caso {
        std::vector<std::string> args;
        std::string mensaje; // the program's own message, if any
    };
    const Caso casos[] = {
        {{"--plantilla", Ruta("no_hay.rtf")}, "mensaje: Cannot open file " + Ruta("no_hay.rtf")},
        {{"--plantilla", Ruta("malo.rtf")},
         "mensaje: Identificador de reporte [$--] no válido (fuentes\\Main, line 1900)"},
        {{"--plantilla", Ruta("letras.rtf")}, "mensaje: '1a' is not a valid integer value"},
        {{"--pestana", "Forzante"}, ""},
    };
    for (const Caso& c : casos) {
        for (const std::string& destino : {salida, viejo}) {
            auto args = c.args;
            args.insert(args.end(), {"--reporte", destino});
            const auto r = Calc(args);
            EXPECT_EQ(r.estado, 1) << c.mensaje;
            EXPECT_EQ(r.err.rfind(c.mensaje, 0), 0u) << r.err;
            EXPECT_NE(r.err.find("sokav-calc: no se escribió el reporte " + destino),
                      std::string::npos)
                << r.err;
            EXPECT_FALSE(r.out.empty()) << "the summary is still printed";
        }
        EXPECT_FALSE(fs::exists(salida)) << c.mensaje;
        EXPECT_EQ(LeerArchivo(viejo), "{\\rtf1 viejo}") << c.mensaje;
    }
    // The report shown by an earlier action is the one written.
    const auto r = Calc({"-a", "mostrar=TabSheet5", "--pestana", "Forzante", "--reporte", salida});
    EXPECT_EQ(r.estado, 0) << r.err;
    EXPECT_EQ(LeerArchivo(salida).rfind("{\\rtf1", 0), 0u);
}

// A calculation that stops is not a failure of the run: the summary and the report say
// where and why, and the exit status is 0.
TEST_F(EstadoSalida, UnCalculoDetenidoSeDiceEnElResumenYEnElReporte) {
    const std::string salida = Ruta("reporte.rtf");
    const auto r = Calc({"-a", "escribir=euBm:-1", "--reporte", salida});
    EXPECT_EQ(r.estado, 0) << r.err;
    EXPECT_NE(r.out.find("Estado: Error de cálculo en Disipación: potencia fraccionaria de un "
                         "número negativo (en rojo)"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Caudal a cauce lleno: sin valor"), std::string::npos) << r.out;
    const std::string rtf = LeerArchivo(salida);
    EXPECT_NE(rtf.find("se detuvo en la pesta\xF1"
                       "a Disipaci\xF3n por un error de c\xE1lculo"),
              std::string::npos);
    EXPECT_NE(rtf.find("Cauce (Lacey)\\cell\r\n\\pard\\plain\\intbl\\qr\\f0\\fs20  N/A\\cell"),
              std::string::npos);
}

} // namespace
} // namespace sokav
