// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <vector>

#include <QDate>
#include <QDialog>

struct CurrentPerson;
class PersonList;
class QComboBox;
class QLabel;

// The main window's "相性…": the current person's compatibility with another person of the list,
// in the numbers and words of `wendrel match`. The partners are the list's persons in list order,
// the current person left out; the figures follow the partner chosen, and the choices follow the
// list while the dialog is open.
class CompatibilityDialog : public QDialog {
    Q_OBJECT
public:
    // Beside `parent` (the main window), for the current person `person` of `persons`.
    CompatibilityDialog(QWidget* parent, const PersonList& persons, const CurrentPerson& person);

    // Fills the choices for the current person as they are now and shows the dialog in front.
    void showForCurrentPerson();
    // The current person changed while the dialog is open: the figures follow them.
    void followCurrentPerson();

private:
    void fillPartners();
    void showFigures();

    const PersonList& persons_;
    const CurrentPerson& person_;
    // The birthday of each choice of partnerBox_, in its order.
    std::vector<QDate> partnerBirthdays_;

    QLabel* personLabel_;    // the current person
    QComboBox* partnerBox_;  // the other persons of the list
    QLabel* noPartnerLabel_; // shown instead of the figures when the list holds nobody else
    QLabel* daysApartLabel_; // 誕生日の差 N 日
    std::array<QLabel*, 3> cycleLabels_{};
    std::array<QLabel*, 3> percentLabels_{};
};
