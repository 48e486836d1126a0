// A save killed before its rename leaves its temporary file; the next save of the same
// file removes such leftovers, and only those: not another file's, not a live save's.

#include "project/grabado_seguro.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace sokav {
namespace {

namespace fs = std::filesystem;

class RestosGrabado : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("sokav_restos_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::set<std::string> Nombres() const {
        std::set<std::string> n;
        for (const auto& e : fs::directory_iterator(dir))
            n.insert(e.path().filename().string());
        return n;
    }
    void Crear(const std::string& nombre) { std::ofstream(dir / nombre) << "resto"; }
    fs::path dir;
};

// A child starts a save as the program does (a locked temporary file beside the study)
// and is killed with SIGKILL before its rename.
pid_t GrabadoInterrumpido(const fs::path& dir, const std::string& nombre, int avisar) {
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        std::string plantilla = (dir / ("." + nombre + ".XXXXXX")).string();
        const int fd = ::mkstemp(plantilla.data());
        ::flock(fd, LOCK_EX);
        (void)!::write(fd, "[Geometr", 8);
        (void)!::write(avisar, "x", 1);
        ::pause();
        ::_exit(0);
    }
    return hijo;
}

TEST_F(RestosGrabado, UnGrabadoPosteriorBorraLosRestosDeLosGrabadosMuertos) {
    const std::string estudio = (dir / "estudio.skv").string();
    std::vector<pid_t> hijos;
    for (int i = 0; i < 5; ++i) {
        int tubo[2];
        ASSERT_EQ(::pipe(tubo), 0);
        const pid_t hijo = GrabadoInterrumpido(dir, "estudio.skv", tubo[1]);
        char c;
        ASSERT_EQ(::read(tubo[0], &c, 1), 1);
        ::close(tubo[0]);
        ::close(tubo[1]);
        ::kill(hijo, SIGKILL);
        ::waitpid(hijo, nullptr, 0);
    }
    ASSERT_EQ(Nombres().size(), 5u);

    // Names that only look alike, and another study's leftover, are not this save's.
    for (const char* otro : {".otro.skv.AbC123", ".estudio.skv.AbC12", ".estudio.skv.AbC1234",
                             "estudio.skv.AbC123", ".estudio.skv.Ab-123"})
        Crear(otro);
    fs::create_directory(dir / ".estudio.skv.Carpet");

    GrabarArchivoSeguro(estudio, "[Geometría]\r\n");
    EXPECT_EQ(Nombres(),
              (std::set<std::string>{"estudio.skv", ".otro.skv.AbC123", ".estudio.skv.AbC12",
                                     ".estudio.skv.AbC1234", "estudio.skv.AbC123",
                                     ".estudio.skv.Ab-123", ".estudio.skv.Carpet"}));
}

TEST_F(RestosGrabado, ElArchivoTemporalDeUnGrabadoVivoSeRespeta) {
    int tubo[2];
    ASSERT_EQ(::pipe(tubo), 0);
    const pid_t vivo = GrabadoInterrumpido(dir, "estudio.skv", tubo[1]);
    char c;
    ASSERT_EQ(::read(tubo[0], &c, 1), 1);
    const auto antes = Nombres();
    ASSERT_EQ(antes.size(), 1u);

    GrabarArchivoSeguro((dir / "estudio.skv").string(), "x");
    auto despues = Nombres();
    EXPECT_EQ(despues.count(*antes.begin()), 1u) << "a save that is still running keeps its file";
    EXPECT_EQ(despues.size(), 2u);

    ::kill(vivo, SIGKILL);
    ::waitpid(vivo, nullptr, 0);
    ::close(tubo[0]);
    ::close(tubo[1]);
    GrabarArchivoSeguro((dir / "estudio.skv").string(), "y");
    EXPECT_EQ(Nombres(), std::set<std::string>{"estudio.skv"});
}

} // namespace
} // namespace sokav
