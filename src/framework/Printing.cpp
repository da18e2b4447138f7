#include "framework/Printing.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QWidget>

#include "framework/Cp932.h"
#include "framework/Exceptions.h"

namespace {
QString& PrintFile()
{
    static QString path;
    return path;
}
} // namespace

void SetPrintToFile(const QString& pdfPath)
{
    PrintFile() = pdfPath;
}

void PrintWidget(QWidget* widget)
{
    QPrinter printer(QPrinter::HighResolution);
    if (!PrintFile().isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(PrintFile());
    } else {
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            throw EPrinterError(
                Cp932FromUtf8("プリンタが見つかりません。既定のプリンタを設定してください。"));
        printer.setPrinterName(info.printerName());
    }
    printer.setDocName(QStringLiteral("Wendrel"));
    QPainter painter;
    if (!painter.begin(&printer))
        throw EPrinterError(Cp932FromUtf8("印刷を開始できません: ") +
                            Cp932FromQStringLossy(printer.printerName().isEmpty()
                                                      ? PrintFile()
                                                      : printer.printerName()));
    // The window's pixels are scaled in proportion to the printer's resolution.
    const qreal screenDpi = widget->logicalDpiX() > 0 ? widget->logicalDpiX() : 96;
    const qreal scale = printer.resolution() / screenDpi;
    painter.scale(scale, scale);
    widget->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    if (!painter.end())
        throw EPrinterError(Cp932FromUtf8("印刷に失敗しました"));
}
