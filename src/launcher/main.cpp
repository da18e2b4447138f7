// SPDX-License-Identifier: MIT
// `wendrel`: hands the process over to the program that does the work. Without arguments that is
// the window program, for `wendrel chart` the chart program, with other arguments the command
// line. It links no Qt and of ours only the command line's argument parser (plain C++), so that
// starting the window costs one small exec, the command line never loads widgets and the chart
// needs no second exec.
// Both programs get this program's argv[0], so the window system sees the program it always saw.
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

#include "language/Language.h"
#include "language/TerminalText.h"
#include "arguments/Arguments.h"
#include "arguments/CommandLineError.h"

#ifndef WENDREL_PROGRAMS_FROM_BINDIR
#define WENDREL_PROGRAMS_FROM_BINDIR "../libexec/wendrel"
#endif

namespace {

std::string ownFolder()
{
    std::vector<char> path(4096);
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (length <= 0)
        return std::string();
    std::string self(path.data(), size_t(length));
    return self.substr(0, self.rfind('/'));
}

// Beside this program in the build folder; in the libexec folder of an installed tree.
std::string programPath(const std::string& name)
{
    const std::string folder = ownFolder();
    for (const std::string& candidate :
         {folder + "/" + name, folder + "/" WENDREL_PROGRAMS_FROM_BINDIR "/" + name}) {
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::string();
}

// Arguments that do not parse go to the command line, which reports them as it always has.
bool isChart(int argc, char** argv)
{
    try {
        return parseArguments(std::vector<std::string>(argv + 1, argv + argc)).command ==
               Command::Chart;
    } catch (const CommandLineError&) {
        return false;
    }
}

// Why the program could not be started, in the language the programs would have spoken: the
// launcher loads no catalogue, so it holds both.
std::string cannotStart(bool window, bool chart, const std::string& name, const std::string& why)
{
    if (preferredLanguage() == Language::English)
        return withArguments(window  ? "Cannot start the window program %1 (%2). Please reinstall"
                             : chart ? "Cannot start the chart program %1 (%2). Please reinstall"
                                     : "Cannot start the command-line program %1 (%2). Please "
                                       "reinstall",
                             {name, why});
    return withArguments(window ? "ウィンドウのプログラム %1 を起動できません (%2)。"
                                  "インストールし直してください"
                         : chart ? "グラフを作るプログラム %1 を起動できません (%2)。"
                                   "インストールし直してください"
                                 : "コマンドラインのプログラム %1 を起動できません (%2)。"
                                   "インストールし直してください",
                         {name, why});
}

} // namespace

int main(int argc, char** argv)
{
    const bool window = argc <= 1;
    const bool chart = !window && isChart(argc, argv);
    const std::string name = window ? "wendrel-window" : chart ? "wendrel-chart" : "wendrel-cli";
    const std::string path = programPath(name);
    if (!path.empty()) {
        // The window program takes no arguments: none of Qt's options reach it.
        char* windowArgv[] = {argv[0], nullptr};
        execv(path.c_str(), window ? windowArgv : argv);
    }
    const int error = errno;
    const bool english = preferredLanguage() == Language::English;
    const std::string why = !path.empty() ? std::strerror(error)
                            : english     ? "not found"
                                          : "見つかりません";
    writeToStandardError(cannotStart(window, chart, name, why));
    return 1;
}
