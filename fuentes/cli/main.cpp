#include "cli/calc.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    std::vector<std::string> argumentos(argv + 1, argv + argc);
    // Data files lie beside the executable, whatever the working folder is.
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    std::string carpeta;
    if (!ec)
        carpeta = exe.parent_path().string() + "/";
    else if (argc > 0)
        carpeta = std::filesystem::absolute(argv[0], ec).parent_path().string() + "/";
    return sokav::EjecutarCalc(argumentos, carpeta, std::cout, std::cerr, ::isatty(2) == 1);
}
