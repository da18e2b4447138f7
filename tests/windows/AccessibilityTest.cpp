// SPDX-License-Identifier: MIT
// Every control a user can reach has a name a screen reader can speak.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAbstractItemView>
#include <QLineEdit>
#include <QPushButton>

#include "windows/MainWindow.h"
#include "windows/PersonListDialog.h"
#include "windows/PersonEntryDialog.h"
#include "windows/DeleteConfirmation.h"
#include "windows/SettingsDialog.h"
#include "support/AppFixture.h"
#include "support/ProgramAccess.h"
#include "support/Child.h"

using testsupport::AppFixture;

// Checks the names given to controls by inspecting the widgets of a started program. One test
// walks everything inside the five windows, leaves out what is no control, is part of another or
// is hidden, and judges the name that remains. The other compares exact wording on chosen main
// window buttons. Both start the program first, because the window accessors return null without
// one.
class Accessibility : public AppFixture {};

TEST_F(Accessibility, EveryFocusableControlOfEveryWindowHasANameThatIsNoBareSymbol)
{
    startProgram();
    const QString symbols = QString::fromUtf8("↑↓←→");
    for (QWidget* form :
         std::initializer_list<QWidget*>{theMainWindow(), theListDialog(), theEntryDialog(),
                                         theSettingsDialog(), theDeleteConfirmation()}) {
        EXPECT_FALSE(form->windowTitle().isEmpty());
        for (QWidget* w : form->findChildren<QWidget*>()) {
            const bool control = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                                 qobject_cast<QAbstractSpinBox*>(w) ||
                                 qobject_cast<QAbstractItemView*>(w);
            // Parts of a compound control (a date edit's text field, a table's headers and corner
            // button) are spoken as part of the control that holds them.
            QWidget* holder = w->parentWidget();
            // A cell widget or corner button may sit directly in the view or one level down, as in
            // view, viewport, widget, so the grandparent is tried too. qobject_cast accepts null;
            // only the parentWidget() call needs the check on holder.
            const bool part =
                qobject_cast<QAbstractSpinBox*>(holder) ||
                (holder && qobject_cast<QAbstractItemView*>(holder->parentWidget())) ||
                qobject_cast<QAbstractItemView*>(holder);
            // isHidden() rather than !isVisible(): a control in a window that is not on screen is
            // invisible without being hidden itself, and must still be checked.
            if (!control || part || w->isHidden())
                continue;
            // Only buttons fall back on their text; a line edit, spin box or item view needs an
            // accessible name of its own.
            QString name = w->accessibleName();
            if (name.isEmpty())
                if (auto* b = qobject_cast<QAbstractButton*>(w))
                    name = b->text();
            EXPECT_FALSE(name.isEmpty())
                << form->windowTitle().toStdString() << " " << w->metaObject()->className();
            // The size test keeps an empty name out of contains(), which is true for an empty
            // string.
            EXPECT_FALSE(name.size() == 1 && symbols.contains(name))
                << "named only by the symbol " << name.toStdString();
        }
    }
}

TEST_F(Accessibility, ArrowButtonsAreNamedByWhatTheyDo)
{
    startProgram();
    EXPECT_EQ(child<QPushButton>(theMainWindow(), "previousMonthButton")->accessibleName(),
              QString::fromUtf8("前の月"));
    EXPECT_EQ(child<QPushButton>(theMainWindow(), "nextDayButton")->accessibleName(),
              QString::fromUtf8("次の日"));
    EXPECT_EQ(child<QPushButton>(theMainWindow(), "personListButton")->accessibleName(),
              QString::fromUtf8("データ"));
    // The walk over all windows looks at names only, so a lost description would pass it.
    EXPECT_EQ(child<QPushButton>(theMainWindow(), "personListButton")->accessibleDescription(),
              QString::fromUtf8("データを編集します"));
}
