// SPDX-License-Identifier: MIT
#pragma once

// The main window and the whole state of the program. The four dialogs keep no copies: they
// read and write these fields directly through Form1.
//
//   app/       this declaration, start-up, close, the data/settings/print commands, navigation
//   data/      LoadPersons, SavePersons and the line parsing they use
//   chart/     RefreshView and DrawChart, and the biorhythm arithmetic behind them
//   settings/  LoadSettings and SaveSettings
//   dialogs/   the list, entry, settings and delete-confirmation windows
//
// Flow: FormCreate reads settings and persons and selects today; every activation and paint
// runs RefreshView -> DrawChart; the date commands call DrawChart directly; the dialogs change
// the fields and show this window again, whose activation redraws; FormCloseQuery writes the
// settings and the person list.

#include <cstdint>
#include <string>

#include <QString>

#include "data/PersonRecord.h"
#include "framework/DateTime.h"
#include "framework/Form.h"

class QPushButton;
class TLabel;

class TForm1 : public TForm {
    Q_OBJECT
public:
    TForm1();

    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;
    QPushButton* Button4;
    QPushButton* Button5;
    QPushButton* Button6;
    QPushButton* Button7;
    QPushButton* Button8;

    int32_t ShiftDown = 0;
    TDateTime BirthDate = 0.0;
    TDateTime ShownDate = 0.0;
    TDateTime MonthStart = 0.0;
    TDateParts BirthParts;
    TDateParts ShownParts;
    TDateParts MonthStartParts;
    TDateParts PickedParts;
    int32_t DaysAtMonthStart = 0;
    double IntellectPhase = 0.0;
    double EmotionPhase = 0.0;
    double PhysicalPhase = 0.0;
    double IntellectStartY = 0.0;
    double EmotionStartY = 0.0;
    double PhysicalStartY = 0.0;
    double ChartLeft = 0.0;
    double ChartMidY = 0.0;
    double ChartAmp = 0.0;
    double DayWidth = 0.0;
    int32_t MonthDays = 0;
    TPersonTable Persons;
    int32_t PersonCount = 0;
    std::string CurName;
    std::string CurClass;
    int32_t DataChanged = 0;
    int32_t SortPending = 0;
    int32_t SaveOption = 0;
    int32_t NewFirst = 0;

    // Set when the data file could not be read completely at start-up: the table then does not
    // hold the whole file, so the close must neither rewrite nor delete it.
    int32_t DataFileProtected = 0;
    // Set when the data file held more persons than the table: the first rewrite keeps the
    // original beside it as a backup.
    int32_t DataFileTruncated = 0;

    // Where the person list lives: "Wendrel.dat" in the current directory, as a relative name.
    static QString DataFilePath();

    // Set while the close sequence runs (it may wait for the user's answer), so that a second
    // close command does not start it again on top of the first.
    int32_t Closing = 0;
    // Set once the close or the session end has dealt with the person list for good.
    int32_t Closed = 0;

    // The desktop session is ending and nobody is there to answer: the person list is saved
    // first, then the settings; whatever fails is reported on standard error, and the program
    // ends in any case.
    void EndSession();
    // Ctrl+C in the terminal the program was started from: the user's close command, unless a
    // close (or another question) is already waiting for an answer.
    void CloseFromTerminal();
    // The process is ending without a close (the display connection was lost): the changed
    // list is saved if it still can be, with no window involved.
    void SaveBeforeUnexpectedExit();

    // Event handlers.
    void FormCreate();
    void FormPaint();
    void FormCloseQuery(bool& canClose);
    void FormKeyDown(uint16_t& key);
    void FormKeyUp(uint16_t& key);
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();
    void Button8Click();

    // Operations.
    void SetDateParts(uint16_t year, uint16_t month, uint16_t day, TDateParts& parts,
                      TDateTime& date);
    void RefreshView();
    void DrawChart(int32_t a);
    void LoadPersons();
    void SavePersons();
    void ParsePersonLine(TPersonRecord& record);
    void ParseBirthText(const TPersonRecord& record, TDateParts& parts);
    void SwapPersons(int i, int j);
    void LoadSettings();
    void SaveSettings();

private:
    void SetDefaultPerson();
    void RecoverFromFailedLoad();
    // Tells at start-up what the data file held that the table does not show as it stands.
    void ReportLoadNotes();
    void SelectToday();
    void StepTo(const TDateParts& target);
    void StepMonthBack();
    void StepMonthForward();
};

extern TForm1* Form1;
