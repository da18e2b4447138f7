// SPDX-License-Identifier: MIT
#include "program/ListRecovery.h"

#include <QCoreApplication>
#include <QTimer>

#include "base/NativePath.h"
#include "base/Translation.h"
#include "framework/UserDialogs.h"
#include "model/CurrentPerson.h"
#include "model/PersonList.h"
#include "model/PersonListFile.h"
#include "model/RescueCopy.h"

// Compares the journal an earlier run left with the list just read, and drops it, takes its list
// or turns it into a rescue copy. Only afterwards does startUp connect recordChange to the list,
// so taking over a list records nothing on the way. If suspended_ is set or nobody is attending,
// that connection is not made and this run records no changes.
ListRecovery::ListRecovery(UserDialogs& dialogs, PersonList& persons, CurrentPerson& current)
    : dialogs_(dialogs), persons_(persons), current_(current)
{
}

void ListRecovery::startUp()
{
    dealWithLeftover();
    // The session ended while the question waited: nobody decided, so the journal waits for
    // the next start-up.
    if (suspended_ || dialogs_.unattended())
        return;
    QObject::connect(&persons_, &PersonList::listChanged, &context_, [this] { recordChange(); });
}

void ListRecovery::dealWithLeftover()
{
    const std::optional<std::string> left = journal_.read();
    // Another program on this folder is running and writes it: no run of ours left it.
    if (!left || journal_.heldByAnotherRun())
        return;
    const std::string fromFile = PersonListFile::bytesToSave(persons_);
    // Both sides are the bytes a save would write, so an equal journal holds nothing the list
    // lacks.
    if (*left == fromFile) {
        journal_.remove();
        return;
    }
    if (const auto lines = RecoveryJournal::linesOf(*left)) {
        const QString file = PersonListFile::path();
        const bool take = dialogs_.choose(
            QCoreApplication::translate(
                "ListRecovery",
                "前回の Wendrel は人の一覧を保存せずに終了したようです。復旧用の記録に残って"
                "いる一覧 (%1 人) は、%2 の一覧 (%3 人) と違います。\n\n"
                "記録の一覧を使いますか? 使うと、記録の一覧に戻り、終了するときに %2 に"
                "保存します。使わないときは、%2 の一覧のまま始め、記録はファイルに残して"
                "お知らせします。")
                .arg(lines->size())
                .arg(file)
                .arg(persons_.count()),
            QCoreApplication::translate("ListRecovery", "記録を残して始める"),
            QCoreApplication::translate("ListRecovery", "記録の一覧を使う"));
        // Looked at before the answer: once the session is ending, the returned value is no
        // decision, and neither list may be dropped on it.
        if (dialogs_.unattended()) {
            suspended_ = true;
            return;
        }
        if (take) {
            takeList(*lines);
            journal_.adopt(*left);
            return;
        }
        // The file's list stands; an emptied list has no person to keep.
        if (lines->empty()) {
            journal_.remove();
            return;
        }
    }
    // Reached with a declined list that has persons, or with bytes that linesOf gave no lines for.
    keepAsRescueCopy(*left);
}

void ListRecovery::takeList(const std::vector<std::string>& lines)
{
    persons_.removeAll();
    for (const std::string& line : lines)
        persons_.appendFromFile(line);
    persons_.markChanged();
    // The current person was chosen from the list just replaced, so it is chosen anew.
    current_.setFirstUsableOf(persons_);
}

void ListRecovery::keepAsRescueCopy(const std::string& bytes)
{
    QString reason;
    // The journal goes only after the copy has its path, so the bytes are in at least one file
    // throughout.
    if (!writeRescueCopy(bytes, &reason).isEmpty()) {
        journal_.remove();
        return;
    }
    // Keeps startUp from connecting recordChange, whose first record would put this run's list in
    // place of the uncopied one.
    suspended_ = true;
    dialogs_.showMessage(
        QCoreApplication::translate(
            "ListRecovery",
            "復旧用の記録 %1 を %2 に残せませんでした: %3\n"
            "記録はそのままにして、次の起動のときにもう一度お尋ねします。今回の一覧の変更"
            "は記録しません (終了するときにはいつもどおり保存します)。")
            .arg(nativePathToDisplay(journal_.path()),
                 nativePathToDisplay(rescueFolderNativePath()), reason));
}

void ListRecovery::recordChange()
{
    QString reason;
    try {
        // The write comes before the failureTold_ test, so later changes are still tried after a
        // failure was told; only the notice is held back.
        if (journal_.record(PersonListFile::bytesToSave(persons_), &reason) || failureTold_)
            return;
    } catch (const std::exception&) {
        if (failureTold_)
            return;
    }
    failureTold_ = true;
    const QString text =
        QCoreApplication::translate(
            "ListRecovery",
            "人の一覧の変更を復旧用の記録 %1 に書き込めませんでした: %2\n"
            "一覧は終了するときにいつもどおり保存しますが、それまでに Wendrel が強制終了"
            "されると変更は失われます。今回はこのお知らせをもう表示しません。")
            .arg(nativePathToDisplay(journal_.path()), reason);
    QTimer::singleShot(0, &context_, [this, text] { dialogs_.inform(text); });
}

void ListRecovery::listSettled()
{
    journal_.discard();
}
