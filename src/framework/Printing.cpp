// SPDX-License-Identifier: MIT
#include "framework/Printing.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPdfWriter>
#include <QWidget>

#include "base/OutputFile.h"
#include "base/Cp932.h"
#include "base/Exceptions.h"
#include "base/FileErrors.h"
#include "base/PathQueries.h"
#include "base/Translation.h"

namespace {
QString& printFile()
{
    static QString path;
    return path;
}

bool& printerMissing()
{
    static bool missing = false;
    return missing;
}

const QString DocumentName = QStringLiteral("Wendrel");

// The page: the window's image from the top-left of the printable area, each of its pixels as
// large on paper as on the screen.
void paintPage(QPainter& painter, QWidget* widget, int resolution)
{
    const qreal screenDpi = widget->logicalDpiX() > 0 ? widget->logicalDpiX() : 96;
    const qreal scale = resolution / screenDpi;
    painter.scale(scale, scale);
    // Lossy compression would blur the one-pixel lines of the chart.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // The window as one picture, the way Qt hands a widget to a printer: the page in a file and
    // on paper are the same by construction, whatever device the painter draws on.
    painter.drawPixmap(QPoint(), widgetPicture(widget));
}

// Qt hands the finished page to CUPS and never looks at the answer, so a job the scheduler
// refuses (a queue that stopped accepting jobs, a printer removed meanwhile, a scheduler gone)
// would pass for a print that went out. The answer is still kept by the CUPS library that Qt's
// print support loaded: the status of this thread's last request, which after the page was
// handed over is that job's. The reason in the scheduler's words; empty when the job was taken,
// or when no CUPS library is in use.
QString refusedJobReason()
{
    void* cups = dlopen("libcups.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (cups == nullptr)
        return QString();
    using LastError = int (*)();
    using LastErrorString = const char* (*)();
    const auto lastError = reinterpret_cast<LastError>(dlsym(cups, "cupsLastError"));
    const auto lastErrorString =
        reinterpret_cast<LastErrorString>(dlsym(cups, "cupsLastErrorString"));
    QString reason;
    // IPP's successful statuses are those below its first client error.
    constexpr int FirstErrorStatus = 0x0400;
    if (lastError != nullptr && lastError() >= FirstErrorStatus) {
        const char* text = lastErrorString != nullptr ? lastErrorString() : nullptr;
        reason = text != nullptr && *text != 0
                     ? QString::fromLocal8Bit(text)
                     : QStringLiteral("IPP 0x%1").arg(lastError(), 4, 16, QLatin1Char('0'));
    }
    dlclose(cups);
    return reason;
}

QString pdfFailurePattern()
{
    return QCoreApplication::translate("Printing", "%1 に PDF ファイルを保存できません: %2");
}

FileError cannotSave(const QString& path, const QString& reason,
                     const QString& pattern = pdfFailurePattern())
{
    return FileError(fileMessage(pattern, path, reason));
}

// Why nothing can be written at `path`, told from what stands there; empty when a file may be
// created or replaced there.
// Not base/FileErrors' unwritableReason: the PDF's messages have words of their own (in the
// English too), and it looks only at what the printout can meet before writing.
QString printoutUnwritableReason(const QString& path)
{
    const QByteArray native = QFile::encodeName(path);
    switch (fileKind(native)) {
    case FileKind::Folder:
        return QCoreApplication::translate("Printing", "同じ名前のフォルダーがあります");
    case FileKind::Other:
        return QCoreApplication::translate("Printing", "通常のファイルではありません");
    case FileKind::RegularFile:
        return QString();
    case FileKind::Nothing:
    case FileKind::Unreachable:
        break;
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    if (!isFolder(folder))
        return QCoreApplication::translate("Printing", "保存先のフォルダーがありません");
    if (!canWriteIn(folder))
        return QCoreApplication::translate("Printing",
                                           "保存先のフォルダーに書き込む権限がありません");
    return QString();
}
} // namespace

QPixmap widgetPicture(QWidget* widget, qreal pixelRatio)
{
    QPixmap image(widget->size() * pixelRatio);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::transparent);
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

QByteArray widgetPdfPage(QWidget* widget)
{
    // Made with the layout and resolution a print job gets, so that the file holds the page a
    // printer gets.
    QByteArray pdf;
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        writer.setTitle(DocumentName);
        writer.setCreator(DocumentName);
        QPainter painter;
        if (!painter.begin(&writer))
            return QByteArray();
        paintPage(painter, widget, writer.resolution());
        if (!painter.end())
            return QByteArray();
    }
    if (!pdf.startsWith("%PDF-") || !pdf.trimmed().endsWith("%%EOF"))
        return QByteArray();
    return pdf;
}

void setPrintToFile(const QString& pdfPath)
{
    printFile() = pdfPath;
}

void setPrinterMissing(bool missing)
{
    printerMissing() = missing;
}

bool printerAvailable()
{
    if (!printFile().isEmpty())
        return true;
    return !printerMissing() && !QPrinterInfo::defaultPrinter().isNull();
}

void printWidget(QWidget* widget)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!printFile().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printFile());
    } else {
        if (!printerAvailable())
            throw PrinterError(QCoreApplication::translate(
                "Printing", "プリンタが見つかりません。既定のプリンタを設定してください。"));
        printer.setPrinterName(QPrinterInfo::defaultPrinter().printerName());
    }
    printer.setDocName(DocumentName);
    QPainter painter;
    if (!painter.begin(&printer))
        throw PrinterError(withArguments(

            QCoreApplication::translate("Printing", "印刷を開始できません: %1"),
            {printer.printerName().isEmpty() ? printFile() : printer.printerName()}));
    paintPage(painter, widget, printer.resolution());
    if (!painter.end())
        throw PrinterError(QCoreApplication::translate("Printing", "印刷に失敗しました"));
    if (printFile().isEmpty())
        if (const QString reason = refusedJobReason(); !reason.isEmpty())
            throw PrinterError(
                withArguments(QCoreApplication::translate(
                                  "Printing", "プリンタ %1 が印刷を受け付けませんでした: %2"),
                              {printer.printerName(), reason}));
}

void saveWidgetAsPdf(QWidget* widget, const QString& path)
{
    if (const QString reason = printoutUnwritableReason(path); !reason.isEmpty())
        throw cannotSave(path, reason);

    // The page is made in memory, so that the disk is touched only by the atomic write below,
    // which checks every byte. A print job writing a file itself ignores a full disk and leaves
    // a cut-off file.
    const QByteArray pdf = widgetPdfPage(widget);
    if (pdf.isEmpty())
        throw cannotSave(path, QCoreApplication::translate("Printing", "PDF を作成できません"));
    saveOutputBytes(path, pdf, pdfFailurePattern());
}

void saveOutputBytes(const QString& path, const QByteArray& data, const QString& failurePattern)
{
    if (const QString reason = printoutUnwritableReason(path); !reason.isEmpty())
        throw cannotSave(path, reason, failurePattern);
    // The old file stays until the new one is on the disk whole.
    const OutputFileResult written = writeOutputFile(
        QFile::encodeName(path), std::string_view(data.constData(), size_t(data.size())));
    if (!written.written)
        throw cannotSave(path, saveFailureReason(path, written.error, QString()), failurePattern);
}
