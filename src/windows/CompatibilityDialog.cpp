// SPDX-License-Identifier: MIT
#include "windows/CompatibilityDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/Cp932.h"
#include "base/Exceptions.h"
#include "cycles/CycleTable.h"
#include "model/Biorhythm.h"
#include "model/Compatibility.h"
#include "model/CurrentPerson.h"
#include "model/DateText.h"
#include "model/PersonLine.h"
#include "model/PersonList.h"

// Compares the current person's birthday with that of a partner picked from the person list,
// showing the days between them and a percentage for each primary cycle. fillPartners rebuilds the
// choices together with a parallel vector of birthdays and ends in showFigures, which also runs by
// itself when another partner is picked. A change of the list or of the person refills the choices
// only while the dialog is visible; showForCurrentPerson refills before showing, which catches up
// on what was missed. The list and the person are held by reference and must stay alive as long as
// the dialog is used.
CompatibilityDialog::CompatibilityDialog(QWidget* parent, const PersonList& persons,
                                         const CurrentPerson& person)
    : QDialog(parent), persons_(persons), person_(person)
{
    setWindowTitle(tr("相性"));
    auto* layout = new QVBoxLayout(this);
    personLabel_ = new QLabel(this);
    layout->addWidget(personLabel_);

    auto* partnerRow = new QHBoxLayout;
    auto* partnerCaption = new QLabel(tr("相手(&A):"), this);
    partnerBox_ = new QComboBox(this);
    partnerBox_->setAccessibleName(tr("相手"));
    partnerCaption->setBuddy(partnerBox_);
    partnerRow->addWidget(partnerCaption);
    partnerRow->addWidget(partnerBox_, 1);
    layout->addLayout(partnerRow);

    noPartnerLabel_ = new QLabel(tr("一覧にほかの人がいないため、相性を比べられません。"), this);
    layout->addWidget(noPartnerLabel_);
    daysApartLabel_ = new QLabel(this);
    layout->addWidget(daysApartLabel_);
    auto* figures = new QGridLayout;
    const CycleList cycles = CycleList::primary();
    // The two label arrays hold three entries each, so the primary list must not have more than
    // three cycles. showFigures later walks the arrays and expects a percentage for each entry.
    for (size_t c = 0; c < cycles.size(); ++c) {
        cycleLabels_[c] = new QLabel(
            QCoreApplication::translate(CycleTextContext, cycles.cycle(c).nameUtf8, CycleRowLabel),
            this);
        percentLabels_[c] = new QLabel(this);
        percentLabels_[c]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        figures->addWidget(cycleLabels_[c], int(c), 0);
        figures->addWidget(percentLabels_[c], int(c), 1);
        percentLabels_[c]->setObjectName(QStringLiteral("percentLabel%1").arg(c));
    }
    layout->addLayout(figures);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("閉じる"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    personLabel_->setObjectName(QStringLiteral("personLabel"));
    partnerBox_->setObjectName(QStringLiteral("partnerBox"));
    noPartnerLabel_->setObjectName(QStringLiteral("noPartnerLabel"));
    daysApartLabel_->setObjectName(QStringLiteral("daysApartLabel"));

    connect(partnerBox_, &QComboBox::currentIndexChanged, this, [this] { showFigures(); });
    connect(&persons_, &PersonList::listChanged, this, [this] { followCurrentPerson(); });
}

void CompatibilityDialog::showForCurrentPerson()
{
    fillPartners();
    show();
    raise();
    activateWindow();
}

void CompatibilityDialog::followCurrentPerson()
{
    if (isVisible())
        fillPartners();
}

void CompatibilityDialog::fillPartners()
{
    personLabel_->setText(tr("%1（誕生日 %2）と")
                              .arg(cp932ToQString(person_.name),
                                   QString::fromStdString(isoDateText(person_.birthDate))));
    // The partner chosen stays chosen while the list changes around them.
    const QString chosen = partnerBox_->currentText();
    // The index is -1 while the box is empty, as on the first filling, and the vector must not be
    // read then. The birthday is noted beside the name to tell namesakes apart.
    const QDate chosenBirthday = partnerBox_->currentIndex() >= 0
                                     ? partnerBirthdays_[size_t(partnerBox_->currentIndex())]
                                     : QDate();
    // Clearing the box and adding the first item both change the current index. Without the
    // blocker showFigures would run while the box and the birthdays are out of step; it is called
    // once at the end instead.
    const QSignalBlocker quiet(partnerBox_);
    partnerBox_->clear();
    partnerBirthdays_.clear();
    // Row 0, the first partner, is chosen when the earlier choice is no longer in the list.
    int keep = 0;
    for (int row = 0; row < persons_.count(); ++row) {
        QDate birthday;
        try {
            birthday = birthDateOf(persons_[row]);
        } catch (const Exception&) {
            continue; // a birthday no calendar holds has no curves to compare
        }
        const QString name = cp932ToQString(persons_[row].name);
        // Name and birthday must both match, so a namesake born on another day stays a choice.
        if (persons_[row].name == person_.name && birthday == person_.birthDate)
            continue;
        // The count before addItem is the row this partner is about to get: with A, B and C in the
        // list and B the current person, C gets row 1. Skipped persons therefore do not shift the
        // choice.
        if (name == chosen && birthday == chosenBirthday)
            keep = partnerBox_->count();
        partnerBox_->addItem(name);
        partnerBirthdays_.push_back(birthday);
    }
    if (partnerBox_->count() > 0)
        partnerBox_->setCurrentIndex(keep);
    showFigures();
}

void CompatibilityDialog::showFigures()
{
    // An index of -1 means that there is nobody to compare with; the notice then takes the place
    // of the figures.
    const int index = partnerBox_->currentIndex();
    const bool partner = index >= 0;
    partnerBox_->setEnabled(partner);
    noPartnerLabel_->setVisible(!partner);
    daysApartLabel_->setVisible(partner);
    for (size_t c = 0; c < cycleLabels_.size(); ++c) {
        cycleLabels_[c]->setVisible(partner);
        percentLabels_[c]->setVisible(partner);
    }
    if (!partner)
        return;
    const Compatibility match =
        compatibilityOf(person_.birthDate, partnerBirthdays_[size_t(index)], CycleList::primary());
    daysApartLabel_->setText(daysApartText(match.daysApart));
    for (size_t c = 0; c < percentLabels_.size(); ++c)
        percentLabels_[c]->setText(
            QString::fromStdString(percentTextUtf8(match.percents[c])).trimmed());
}
