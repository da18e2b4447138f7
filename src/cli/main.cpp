// SPDX-License-Identifier: MIT
// `wendrel-cli`: the command line, started by `wendrel` when it has arguments. Qt Core only, no
// display.
#include <iostream>
#include <string>
#include <vector>

#include <QCoreApplication>

#include "base/Translation.h"
#include "cli/CommandLine.h"

int main(int argc, char** argv)
{
    // Single-threaded and without printf: std::cout need not stay in step with C's stdout, which
    // would make every insertion a call into stdio.
    std::ios::sync_with_stdio(false);
    // The application holds the catalogue for QCoreApplication::translate(). None of the
    // arguments are Qt's: they all go to the command line.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QCoreApplication app(qtArgc, qtArgv);
    useLanguage(preferredLanguage());
    return runCommandLine(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
