// SPDX-License-Identifier: MIT
// `wendrel`: with arguments the command line, which needs Qt Core only and no display; without
// any, the window program takes the process over (same process, same name, so the window
// system sees the program it always saw).
#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include "cli/CommandLine.h"

#ifndef WENDREL_WINDOW_FROM_BINDIR
#define WENDREL_WINDOW_FROM_BINDIR "../libexec/wendrel"
#endif

namespace {

const char* const WindowProgram = "wendrel-window";

std::string OwnFolder()
{
    std::vector<char> path(4096);
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0)
        return std::string();
    std::string self(path.data(), size_t(length));
    return self.substr(0, self.rfind('/'));
}

// Beside this program in the build folder; in the libexec folder of an installed tree.
std::string WindowProgramPath()
{
    const std::string folder = OwnFolder();
    for (const std::string& candidate :
         {folder + "/" + WindowProgram,
          folder + "/" WENDREL_WINDOW_FROM_BINDIR "/" + std::string(WindowProgram)}) {
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::string();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc <= 1) {
        const std::string window = WindowProgramPath();
        if (!window.empty()) {
            char* windowArgv[] = {argv[0], nullptr};
            execv(window.c_str(), windowArgv);
        }
        std::cerr << "wendrel: ウィンドウのプログラム " << WindowProgram << " を起動できません ("
                  << (window.empty() ? "見つかりません" : std::strerror(errno))
                  << ")。インストールし直してください\n";
        return 1;
    }
    return RunCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
