// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QPixmap>
#include <QString>

class QWidget;

// The picture of `widget` and its visible children as the printed page shows it, drawn with
// `pixelRatio` device pixels per pixel of the widget (the way a screen of that scale draws it).
QPixmap widgetPicture(QWidget* widget, qreal pixelRatio = 1);

// The PDF document of the page printWidget sends to the printer, made in memory; empty when it
// cannot be made.
QByteArray widgetPdfPage(QWidget* widget);

// Prints the image of `widget` on the default printer, scaled to the printer's resolution, with
// no dialog. Raises PrinterError when there is no printer, the job fails or the printer refuses
// it.
void printWidget(QWidget* widget);

// Whether a print job has somewhere to go: a default printer, or the file of setPrintToFile.
bool printerAvailable();

// Writes the page printWidget would send to the printer (the same image at the same scale and
// place) into a PDF file at `path`. An existing file is replaced only by a complete new one.
// Raises FileError with the reason when the file cannot be written.
void saveWidgetAsPdf(QWidget* widget, const QString& path);

// Writes `data`, made beforehand, into the file at `path` as saveWidgetAsPdf writes its page.
// Raises FileError with `failurePattern` ("%1": the path, "%2": the reason) when the file cannot
// be written.
void saveOutputBytes(const QString& path, const QByteArray& data, const QString& failurePattern);

// Sends every later print job into this PDF file instead of a printer (empty: the printer).
void setPrintToFile(const QString& pdfPath);

// Makes the program see no printer, whatever is set up, so that a test on a machine with a
// printer never prints on it.
void setPrinterMissing(bool missing);
