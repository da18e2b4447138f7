// SPDX-License-Identifier: MIT
#include "framework/Printing.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QWidget>

#include "base/Cp932.h"
#include "base/Exceptions.h"

namespace {
QString& PrintFile()
{
    static QString path;
    return path;
}

bool& PrinterMissing()
{
    static bool missing = false;
    return missing;
}

const QString DocumentName = QStringLiteral("Wendrel");

// The page: the window's image from the top-left of the printable area, each of its pixels as
// large on paper as on the screen.
void PaintPage(QPainter& painter, QWidget* widget, int resolution)
{
    const qreal screenDpi = widget->logicalDpiX() > 0 ? widget->logicalDpiX() : 96;
    const qreal scale = resolution / screenDpi;
    painter.scale(scale, scale);
    // Lossy compression would blur the one-pixel lines of the chart.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    widget->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

EFileError CannotSave(const QString& path, const QString& reason)
{
    return EFileError(Cp932FromQStringLossy(QDir::toNativeSeparators(path)) +
                      Cp932FromUtf8(" に PDF ファイルを保存できません: ") +
                      Cp932FromQStringLossy(reason));
}

// Why nothing can be written at `path`, told from what stands there; empty when a file may be
// created or replaced there.
QString UnwritableReason(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return Utf8("同じ名前のフォルダーがあります");
        if (!S_ISREG(st.st_mode))
            return Utf8("通常のファイルではありません");
        return QString();
    }
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir())
        return Utf8("保存先のフォルダーがありません");
    if (!folder.isWritable())
        return Utf8("保存先のフォルダーに書き込む権限がありません");
    return QString();
}
} // namespace

void SetPrintToFile(const QString& pdfPath)
{
    PrintFile() = pdfPath;
}

void SetPrinterMissing(bool missing)
{
    PrinterMissing() = missing;
}

bool PrinterAvailable()
{
    if (!PrintFile().isEmpty())
        return true;
    return !PrinterMissing() && !QPrinterInfo::defaultPrinter().isNull();
}

void PrintWidget(QWidget* widget)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!PrintFile().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PrintFile());
    } else {
        if (!PrinterAvailable())
            throw EPrinterError(
                Cp932FromUtf8("プリンタが見つかりません。既定のプリンタを設定してください。"));
        printer.setPrinterName(QPrinterInfo::defaultPrinter().printerName());
    }
    printer.setDocName(DocumentName);
    QPainter painter;
    if (!painter.begin(&printer))
        throw EPrinterError(Cp932FromUtf8("印刷を開始できません: ") +
                            Cp932FromQStringLossy(printer.printerName().isEmpty()
                                                      ? PrintFile()
                                                      : printer.printerName()));
    PaintPage(painter, widget, printer.resolution());
    if (!painter.end())
        throw EPrinterError(Cp932FromUtf8("印刷に失敗しました"));
}

void SaveWidgetAsPdf(QWidget* widget, const QString& path)
{
    if (const QString reason = UnwritableReason(path); !reason.isEmpty())
        throw CannotSave(path, reason);

    // The print job itself writes the file, so that it holds the page a printer gets. It goes
    // to a hidden file beside the target first: a failure never leaves half a file in place
    // of an old one.
    QTemporaryFile job(QFileInfo(path).absolutePath() + QStringLiteral("/.wendrel-XXXXXX.pdf"));
    if (!job.open())
        throw CannotSave(path, job.errorString());
    job.close();
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(job.fileName());
    printer.setDocName(DocumentName);
    QPainter painter;
    if (!painter.begin(&printer))
        throw CannotSave(path, Utf8("PDF の作成を始められません"));
    PaintPage(painter, widget, printer.resolution());
    if (!painter.end())
        throw CannotSave(path, Utf8("PDF を作成できません"));

    if (!job.open())
        throw CannotSave(path, job.errorString());
    const QByteArray pdf = job.readAll();
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        throw CannotSave(path, file.errorString());
    if (file.write(pdf) != pdf.size() || !file.flush()) {
        const QString said = file.errorString();
        file.cancelWriting();
        throw CannotSave(path, Utf8("書き込みが途中で止まりました (ディスクの空き容量が足りない"
                                    "可能性があります): ") +
                                   said);
    }
    if (!file.commit())
        throw CannotSave(path, file.errorString());
}
