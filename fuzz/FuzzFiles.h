// SPDX-License-Identifier: MIT
#pragma once

// What both fuzz targets need around the code they drive: a failed check that the fuzzer
// reports as a crash, and files in a scratch folder.
#include <cstddef>
#include <string>

#include <QString>

// Aborts when `condition` is false, so that libFuzzer keeps the input that did it.
void Check(bool condition);

// A scratch folder in memory where there is one: every save syncs, which on a disk would make
// the fuzzer crawl. The same folder for the whole run.
QString ScratchDir();

// The file at `path` made to hold exactly these bytes, and the bytes it holds.
void Put(const QString& path, const std::string& bytes);
std::string Get(const QString& path);
