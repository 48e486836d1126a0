#include "project/grabado_seguro.h"
#include "project/perfil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace sokav {
namespace {

namespace fs = std::filesystem;

class CarpetaTemporal : public ::testing::Test {
  protected:
    void SetUp() override {
        carpeta = fs::temp_directory_path() /
                  ("sokav_grabado_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(carpeta);
        fs::create_directories(carpeta);
    }
    void TearDown() override { fs::remove_all(carpeta); }

    static std::string Leer(const fs::path& p) {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    static void Escribir(const fs::path& p, const std::string& s) {
        std::ofstream f(p, std::ios::binary);
        f << s;
    }
    size_t Entradas() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(carpeta), {}));
    }

    fs::path carpeta;
};

TEST_F(CarpetaTemporal, ReplacesTheWholeContentAndKeepsThePermissions) {
    const fs::path f = carpeta / "a.skv";
    Escribir(f, "viejo contenido largo");
    ::chmod(f.c_str(), 0640);
    GrabarArchivoSeguro(f.string(), "nuevo");
    EXPECT_EQ(Leer(f), "nuevo");
    struct stat info {};
    ASSERT_EQ(::stat(f.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(Entradas(), 1u) << "no temporary file is left";
}

TEST_F(CarpetaTemporal, ALinkKeepsPointingAtTheFileItNames) {
    const fs::path real = carpeta / "real.skv";
    const fs::path enlace = carpeta / "enlace.skv";
    Escribir(real, "1");
    fs::create_symlink("real.skv", enlace);
    GrabarArchivoSeguro(enlace.string(), "2");
    EXPECT_TRUE(fs::is_symlink(enlace));
    EXPECT_EQ(Leer(real), "2");
}

TEST_F(CarpetaTemporal, APathThatCannotBeWrittenFailsWithItsNameAndLeavesNothingBehind) {
    const fs::path dir = carpeta / "es_carpeta.skv";
    fs::create_directories(dir / "dentro");
    const std::string rutas[] = {dir.string(), (carpeta / "no" / "existe.skv").string(),
                                 "/proc/sokav_no_se_puede.skv", ""};
    for (const auto& r : rutas) {
        try {
            GrabarArchivoSeguro(r, "x");
            ADD_FAILURE() << "no error for " << r;
        } catch (const ErrorEscritura& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to write to " + r);
        }
    }
    EXPECT_TRUE(fs::is_directory(dir / "dentro"));
    EXPECT_EQ(Entradas(), 1u);
}

TEST_F(CarpetaTemporal, ReadingBeforeASaveTellsAMissingFileFromAnUnreadableOne) {
    const fs::path f = carpeta / "b.skv";
    EXPECT_EQ(LeerArchivoExistente(f.string()), std::string());
    Escribir(f, std::string("a\0b", 3));
    EXPECT_EQ(LeerArchivoExistente(f.string()), std::string("a\0b", 3));
    EXPECT_FALSE(LeerArchivoExistente(carpeta.string()).has_value());
    EXPECT_FALSE(LeerArchivoExistente("/dev/zero").has_value());
}

TEST_F(CarpetaTemporal, OpeningSomethingOtherThanAFileGivesAnEmptyProfile) {
    EXPECT_TRUE(AbrirPerfil(carpeta.string()).Bytes().empty());
    EXPECT_TRUE(AbrirPerfil("/dev/zero").Bytes().empty());
    EXPECT_TRUE(AbrirPerfil((carpeta / "nada.skv").string()).Bytes().empty());
    EXPECT_TRUE(AbrirPerfil("").Bytes().empty());
}

} // namespace
} // namespace sokav
