// SPDX-License-Identifier: MIT
#pragma once

// Qt's own messages on standard error, made visible as every other line of the program is
// (base/TerminalText.h); and a display that cannot be reached, said in one line with exit code 1
// instead of Qt's lines and its abort.
//
// Installed before the QApplication is made: until startedUp(), Qt's messages are held back,
// and the fatal one that ends a start-up without a platform (no X server at DISPLAY, a dead
// Wayland socket, an unknown QT_QPA_PLATFORM) is replaced by the program's own line. Qt decides
// itself which platform it tries and in what order; its messages name the plugin that failed,
// so the line names the display of that platform.
void installQtMessageHandler();

// The QApplication exists: the messages held back are written, and later ones as they come.
void qtStartedUp();
