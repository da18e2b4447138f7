// Loading the person table at start-up and writing it back at close.
#include "app/TForm1.h"
#include "data/PersonFile.h"
#include "data/PersonLine.h"
#include "dialogs/TForm2.h"
#include "framework/Application.h"
#include "framework/Convert.h"
#include "framework/Cp932.h"
#include "framework/Exceptions.h"

void TForm1::ParsePersonLine(TPersonRecord& record) { ::ParsePersonLine(record); }

void TForm1::ParseBirthText(const TPersonRecord& record, TDateParts& parts)
{
    ::ParseBirthText(record, parts);
}

void TForm1::LoadPersons()
{
    DataChanged = 0;
    SortPending = 0;
    const DataFileContents file = ReadDataFile(DataFilePath());
    if (file.state == DataFileState::Missing) {
        SetDefaultPerson();
        return;
    }
    if (file.state == DataFileState::Unreadable) {
        DataFileProtected = 1;
        SetDefaultPerson();
        throw EFileError(Cp932FromQStringLossy(file.error) +
                         Cp932FromUtf8("\nこのファイルは今回は変更しません。"));
    }
    // Until every line is in the table, the file must not be rewritten from it.
    DataFileProtected = 1;
    int i = 0;
    try {
        for (const std::string& line : file.lines) {
            Persons[i].Line = line;
            ParsePersonLine(Persons[i]);
            ++i;
        }
    } catch (const Exception&) {
        // Keep the persons read so far to show; the record that failed holds no person.
        Persons[i] = TPersonRecord();
        PersonCount = i;
        throw;
    }
    PersonCount = i;
    ParseBirthText(Persons[0], BirthParts);
    CurName = Persons[0].Name;
    CurClass = IntToStr(Persons[0].ClassNo);
    DataFileProtected = 0;
    if (file.moreThanMax) {
        DataFileTruncated = 1;
        Application->ShowMessage(
            QString::fromUtf8("%1 には %2 人を超える人が登録されています。最初の %2 人だけを読み込み"
                              "ました。\n一覧を変更して保存するときは、元のファイルを %1.bak "
                              "として残します。")
                .arg(DataFilePath())
                .arg(MaxPersons));
    }
}

void TForm1::SavePersons()
{
    const QString path = DataFilePath();
    if (DataFileProtected == 1) {
        if (DataChanged == 1)
            Application->ShowMessage(QString::fromUtf8(
                "一覧の変更は保存されませんでした。\n起動時に %1 を最後まで読めなかったため、"
                "元のファイルには何も書き込まずにそのまま残しています。")
                                         .arg(path));
        return;
    }
    // An emptied list only needs the file gone. Writing it empty first would leave an empty
    // file, which no longer loads, whenever the deletion then fails.
    // An empty table with nothing changed means there was no file at start-up; a file that has
    // appeared since (saved by another instance) is not this run's to delete.
    const bool remove = PersonCount == 0;
    if (DataChanged != 1)
        return;
    // The persons past the table's capacity live only in the original file.
    if (DataFileTruncated == 1) {
        BackupDataFile(path);
        DataFileTruncated = 0;
    }
    if (remove)
        RemoveDataFile(path);
    else
        WriteDataFile(path, Persons, PersonCount);
}

void TForm1::SwapPersons(int i, int j)
{
    const int lo = std::min(i, j);
    const int hi = std::max(i, j);
    std::swap(Persons[lo], Persons[hi]);
    Form2->PersonRowsChanged(lo, hi);
    DataChanged = 1;
    SortPending = 1;
}
