#include "support/FullList.h"

#include <cstdio>
#include <string>

#include <QApplication>
#include <QFile>

#include "app/Program.h"
#include "app/TForm1.h"
#include "framework/Cp932.h"
#include "support/PaintCounter.h"

void StartProgramWithFullList()
{
    static bool started = false;
    if (started)
        return;
    started = true;
    QFile file(TForm1::DataFilePath());
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    const std::string name = Cp932FromUtf8("山田太郎");
    for (int i = 0; i < MaxPersons; ++i) {
        char head[32];
        std::snprintf(head, sizeof head, "%04d/%02d/%02d,%d,", 1930 + i % 80, 1 + i % 12,
                      1 + i % 28, i % 10);
        const std::string line = head + name + std::to_string(i) + "\r\n";
        file.write(line.data(), qint64(line.size()));
    }
    file.close();
    CreateForms();
    Form1->Show();
    QApplication::setActiveWindow(Form1);
    ProcessEvents();
}
