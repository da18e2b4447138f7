#pragma once

#include <QString>

class QWidget;

// Prints the image of `widget` on the default printer, scaled to the printer's resolution, with
// no dialog. Raises EPrinterError when there is no printer or the job fails.
void PrintWidget(QWidget* widget);

// Sends every later print job into this PDF file instead of a printer (empty: the printer).
void SetPrintToFile(const QString& pdfPath);
