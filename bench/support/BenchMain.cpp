// SPDX-License-Identifier: MIT
#include "support/BenchMain.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "framework/ApplicationSetup.h"
#include "support/ProgramAccess.h"

// Points the home and XDG variables and the working directory at a temporary folder, then sets up
// the application and runs the registered benchmarks. The variables are set first so that paths
// derived during set-up already fall in that folder.
int BenchMain(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before app, so it is destroyed after it and the folder outlasts the application.
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_STATE_HOME", (home.path() + QStringLiteral("/state")).toUtf8());
    QDir::setCurrent(home.path());
    QApplication app(argc, argv);
    setUpApplication();
    testAnswers().report = [](const QString&) {};
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
