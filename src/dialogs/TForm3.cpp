// SPDX-License-Identifier: MIT
#include "dialogs/TForm3.h"

#include <algorithm>
#include <cmath>

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QPushButton>

#include "app/TForm1.h"
#include "data/PersonLine.h"
#include "dialogs/PersonGrid.h"
#include "dialogs/TForm2.h"
#include "framework/Application.h"
#include "framework/Controls.h"
#include "framework/Convert.h"
#include "framework/Cp932.h"
#include "framework/Fonts.h"

TForm3* Form3 = nullptr;

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

void TEdit::SetText(const std::string& bytes)
{
    given_ = bytes;
    givenShown_ = Cp932ToQString(bytes);
    setText(givenShown_);
}

std::string TEdit::CheckedText(EntryField field) const
{
    // The given bytes came from the data file or an earlier entry, so they fit a line as they
    // are; only the user's own typing is checked.
    if (Untouched())
        return given_;
    return EntryFieldBytes(text(), field);
}

std::string TEdit::TextForComparison() const
{
    return Untouched() ? given_ : Cp932FromQStringLossy(text());
}

TDatePicker::TDatePicker(QWidget* parent) : QDateEdit(parent)
{
    setLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    setDisplayFormat(QString::fromUtf8("yyyy年M月d日"));
    setCalendarPopup(true);
    setKeyboardTracking(true);
}

TDatePicker::~TDatePicker()
{
    // A date typed into the drop-down calendar keeps a helper alive until Escape or Enter ends
    // the typing, and the calendar does not free it when destroyed: end the typing first. The
    // calendar exists only once it has been opened; without typing, Escape changes nothing.
    auto* calendar = findChild<QCalendarWidget*>();
    if (calendar && calendar->focusProxy()) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(calendar->focusProxy(), &escape);
    }
}

bool TDatePicker::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const bool forward =
                key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            // The window's focus chain, not the date's own parts.
            QWidget::focusNextPrevChild(forward);
            return true;
        }
    }
    return QDateEdit::event(event);
}

void TDatePicker::keyPressEvent(QKeyEvent* event)
{
    const bool left = event->key() == Qt::Key_Left;
    const bool right = event->key() == Qt::Key_Right;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if ((left || right) && modifiers == Qt::NoModifier && sectionCount() > 0) {
        const int index =
            std::clamp(currentSectionIndex() + (right ? 1 : -1), 0, sectionCount() - 1);
        setCurrentSectionIndex(index);
        setSelectedSection(sectionAt(index));
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

TDateTime TDatePicker::Date() const
{
    return DateTimeFromQDate(date());
}

void TDatePicker::SetDate(TDateTime value)
{
    setDate(QDateFromDateTime(value));
}

QDate QDateFromDateTime(TDateTime value)
{
    const TDateParts parts = DecodeDateParts(value);
    return QDate(parts.Year, parts.Month, parts.Day);
}

TDateTime DateTimeFromQDate(const QDate& date)
{
    return EncodeDate(date.year(), date.month(), date.day());
}

namespace {
constexpr int ClientWidth = 272;
constexpr int ClientHeight = 93;

// The row of the record with this serial; -1 when no record in use has it.
int RowOfPerson(uint64_t serial)
{
    for (int row = 0; row < Form1->PersonCount; ++row)
        if (Form1->Persons[row].Serial == serial)
            return row;
    return -1;
}

TEdit* MakeEdit(QWidget* parent, int left, int top, int width, const char* hint)
{
    auto* edit = new TEdit(parent);
    edit->setGeometry(left, top, width, 21);
    edit->setFont(DesignFont(13));
    edit->setToolTip(QString::fromUtf8(hint));
    return edit;
}
} // namespace

TForm3::TForm3() : TForm(Kind::Dialog, ClientWidth, ClientHeight)
{
    setWindowTitle(QString::fromUtf8("Wendrel : よろしいですか？"));

    Label1 = new TLabel(this, 8, 8, "氏名：");
    Label2 = new TLabel(this, 8, 36, "誕生日：");
    Label3 = new TLabel(this, 8, 64, "Class：");
    for (TLabel* label : {Label1, Label2, Label3}) {
        label->setFont(DesignFont(13));
        label->adjustSize();
    }

    // Created in tab order.
    Edit1 = MakeEdit(this, 56, 4, 129, "氏名を入力してください");
    DateTimePicker1 = new TDatePicker(this);
    DateTimePicker1->setGeometry(56, 32, 129, 21);
    DateTimePicker1->setFont(DesignFont(13));
    DateTimePicker1->setToolTip(QString::fromUtf8("カーソルキーも使えます"));
    Edit2 = MakeEdit(this, 56, 60, 49, "優先度の高い人には小さな自然数を与えてください");
    Edit1->setAccessibleName(QString::fromUtf8("氏名"));
    DateTimePicker1->setAccessibleName(QString::fromUtf8("誕生日"));
    Edit2->setAccessibleName(QStringLiteral("Class"));
    for (QWidget* field : {static_cast<QWidget*>(Edit1), static_cast<QWidget*>(DateTimePicker1),
                           static_cast<QWidget*>(Edit2)})
        field->setAccessibleDescription(field->toolTip());
    Button1 = MakeButton(this, 200, 4, 65, 25, "決 定", "表示データで計算します");
    Button2 = MakeButton(this, 200, 36, 65, 25, "中 止", "キャンセルします");

    BindClicks(this, {{Button1, &TForm3::Button1Click}, {Button2, &TForm3::Button2Click}});

    OnActivate = [this] { FormActivate(); };
    OnKeyDown = [this](uint16_t& key) { FormKeyDown(key); };
}

void TForm3::TakeSnapshot()
{
    OrigName = Edit1->TextForComparison();
    OrigDate = DateTimePicker1->Date();
    OrigClass = Edit2->TextForComparison();
}

void TForm3::FormActivate()
{
    Edit1->setFocus(Qt::OtherFocusReason);
    Edit1->selectAll();
}

void TForm3::FormKeyDown(uint16_t& key)
{
    if (key == vk::Return)
        Button1Click();
    if (key == vk::Escape)
        Button2Click();
}

void TForm3::Button1Click()
{
    // Every check comes before the first change, so a refused entry leaves the table, the grid,
    // the flags and the current person exactly as they were, and the dialog open as typed.
    const std::string name = Edit1->CheckedText(EntryField::Name);
    const std::string classText = Edit2->CheckedText(EntryField::Class);
    const int32_t classNo = StrToInt(classText);
    const TDateTime date = DateTimePicker1->Date();
    const std::string birthText = EntryBirthText(date);
    CheckedEntryLine(birthText, classText, name);

    if (name != OrigName || date != OrigDate || classText != OrigClass) {
        Form1->DataChanged = 1;
        Form1->SortPending = 1;
    }

    TStringGrid* const grid = Form2->StringGrid1;
    // The edited record wherever it stands now; gone when the list deleted it meanwhile.
    int row = Form2->EntryMode == 0 ? RowOfPerson(EditedSerial) : -1;
    const bool editedWasDeleted = Form2->EntryMode == 0 && row < 0;
    if (Form1->DataChanged == 1) {
        bool added = false;
        // A new person, and also an edit of a person deleted meanwhile, so that nothing typed
        // is lost, goes to the end of the table.
        if (row < 0 && Form1->PersonCount < MaxPersons) {
            row = Form1->PersonCount;
            ++Form1->PersonCount;
            added = true;
        }
        if (row >= 0) {
            grid->SetCell(0, row, name);
            grid->SetCell(1, row, birthText);
            grid->SetCell(2, row, classText);
            TPersonRecord& record = Form1->Persons[row];
            record.Line =
                ComposePersonLine(grid->Cell(1, row), grid->Cell(2, row), grid->Cell(0, row));
            Form1->ParsePersonLine(record);
            if (added && Form1->NewFirst == 1) {
                MoveToTop(row);
                row = 0;
            }
        }
        if (row < 0)
            Application->ShowMessage(TableFullMessage());
        else if (editedWasDeleted)
            Application->ShowMessage(EditedPersonDeletedMessage());
    }
    if (row >= 0)
        grid->SetRow(row);

    Form1->CurName = name;
    Form1->BirthDate = date;
    DecodeDate(Form1->BirthDate, Form1->BirthParts.Year, Form1->BirthParts.Month,
               Form1->BirthParts.Day);
    Form1->CurClass = IntToStr(classNo);

    Form2->Hide();
    Hide();
    Form1->Show();
}

void TForm3::Button2Click()
{
    Hide();
    Form2->Show();
}

void TForm3::MoveToTop(int row)
{
    Form2->StringGrid1->SetRow(row);
    for (int k = row; k >= 1; --k)
        Form2->MoveUp(k);
}
