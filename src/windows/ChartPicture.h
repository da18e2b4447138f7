// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

class MainWindow;

enum class PictureFormat { Png, Pdf };

// The main window as `wendrel chart` draws it and the window's "save as a picture" saves it:
// without its buttons, as a PNG picture at the window's pixel ratio or as the PDF of the printed
// page. Empty when it cannot be made.
QByteArray chartPicture(MainWindow& window, PictureFormat format);
