/*
 * Test doubles for the exercise-window tests: temporary help pages, a host that records what it is
 * told, an options window with a four-item family, and an exercise window that counts the base
 * class's calls. A test builds FakeOptions, confirms it, and hands it to FakeExercise together
 * with a FakeHost and a keyboard fake. The exercise then reports to the host, and the test reads
 * the host's recorded fields and the window's counters. FakeOptions reads and writes an
 * eight-field record, so options can be stored and read back between windows.
 */
#pragma once

#include "app/help/HelpFiles.h"
#include "app/help/ShowHelp.h"
#include "app/help/frmHelp.h"
#include "exercises/protocol/COptionsReader.h"
#include "exercises/protocol/COptionsWriter.h"
#include "exercises/protocol/IExerciseHost.h"
#include "exercises/protocol/testing/FakeExerciseKeyboard.h"
#include "exercises/protocol/frmExerciseBase.h"
#include "exercises/protocol/frmOptionsBase.h"
#include "midi/keyboard/ISeqReceiver.h"
#include "text/testing/ModalDriver.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <vector>

// Help pages of one contents page, for as long as it lives: every topic opens that page.
struct TemporaryHelp {
    // Makes an empty aureng/index.htm in a fresh temporary directory and makes that directory the
    // only help search root, so every topic resolves to this one page.
    TemporaryHelp()
    {
        QDir(dir.path()).mkpath(QStringLiteral("aureng"));
        QFile contents(dir.filePath(QStringLiteral("aureng/index.htm")));
        // Opening for writing is enough to create the empty file; the QFile closes it when it goes
        // out of scope.
        contents.open(QIODevice::WriteOnly);
        SetHelpSearchRoots({dir.path()});
    }
    ~TemporaryHelp()
    {
        // Deleting the help window lets the next TemporaryHelp start with no window shown;
        // clearing the roots stops later lookups from reaching the deleted directory.
        delete HelpWindow();
        SetHelpSearchRoots({});
    }
    bool shown() const { return HelpWindow() && HelpWindow()->isVisible(); }
    QTemporaryDir dir;
};

// The main window as the exercises see it, writing down what it is told.
struct FakeHost : IExerciseHost {
    void NotifyStartTest(QWidget* window) override { started.push_back(window); }
    void NotifyEndTest() override { ++ended; }
    // The test counts as running while starts outnumber ends: one start and no end gives true, one
    // of each gives false.
    bool TestRunning() const override { return started.size() > size_t(ended); }
    void SendKey2Test(const QString& text) override { keys << text; }
    void AddScore(std::shared_ptr<CScore> score) override { scores.push_back(std::move(score)); }
    void AddScore(std::shared_ptr<CScore> score, const QList<ItemReport>& items) override
    {
        // Only the latest item list is kept; the score is then passed to the one-argument
        // overload, so it lands in scores as well.
        itemReports = items;
        AddScore(std::move(score));
    }
    void WinBelowKeyb(QWidget* window) override { placed.push_back(window); }
    void MakeRoomFor(QWidget* window) override { roomMade.push_back(window); }
    void UIChange() override { ++uiChanges; }
    CNoteMenu* NoteMenu() const override { return nullptr; }
    QMdiArea* mdiArea() const override { return mdi; }
    IExerciseKeyboard* ExerciseKeyboard() const override { return keyboard; }

    std::vector<QWidget*> started;
    int ended = 0;
    // The items of the last score taken.
    QList<ItemReport> itemReports;
    QStringList keys;
    std::vector<std::shared_ptr<CScore>> scores;
    std::vector<QWidget*> placed;
    std::vector<QWidget*> roomMade;
    int uiChanges = 0;
    QMdiArea* mdi = nullptr;
    IExerciseKeyboard* keyboard = nullptr;
};

// A family of four items and three levels: 1 = items 1-2, 2 = items 1-3, 3 = all and the extra
// option. Record: mask, extra, timed, duration, Play, clef, user-defined flag, level.
class FakeOptions : public frmOptionsBase {
public:
    // The value CollectOptions returns to refuse the options when fewer than two items are
    // checked.
    static constexpr int kTooFewText = 1169;

    explicit FakeOptions(QWidget* owner = nullptr, int type = 2) : frmOptionsBase(type, owner)
    {
        setObjectName(QStringLiteral("frmFakeOptions"));
        // Three levels, matching the three cases of SelectLevel.
        setLevelCount(3);
        auto* layout = new QVBoxLayout(FamilyArea());
        list = new QListWidget(FamilyArea());
        list->setObjectName(QStringLiteral("lwItems"));
        layout->addWidget(list);
        extra = new QCheckBox(FamilyArea());
        extra->setObjectName(QStringLiteral("chkExtra"));
        layout->addWidget(extra);
        setItemList(list);
        // A click on the extra option is reported to the base as a user change, like edits to the
        // item list.
        connect(extra, &QCheckBox::clicked, this, &frmOptionsBase::UserChanged);
    }

    QStringList checkedItems() const
    {
        QStringList names;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked)
                names << list->item(i)->text();
        return names;
    }
    void check(int row, bool on)
    {
        list->item(row)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }

    QListWidget* list;
    QCheckBox* extra;
    int changedTo = 0;
    // Set when type 28 is written, as a progression window does after loading its libraries.
    bool okAfterType = true;

protected:
    void FillFamilyLists() override
    {
        // The four items start unchecked; only a level or a stored record checks them.
        for (const char* name : {"a", "b", "c", "d"}) {
            auto* item = new QListWidgetItem(QLatin1String(name), list);
            item->setCheckState(Qt::Unchecked);
        }
    }
    void TestTypeChanged(int type) override
    {
        changedTo = type;
        // Only type 28 touches the OK state, taking it from okAfterType.
        if (type == 28)
            setOK(okAfterType);
    }
    // Like the progression window: it starts unseen only when writing its type went well.
    bool StartsWithoutShowing() const override { return changedTo != 28 || OK(); }
    void ReadRecord(const COptionsReader& r) override
    {
        // Bit i of field 1 checks row i: a mask of 5 checks a and c and unchecks b and d.
        const qint32 mask = r.Long(1);
        for (int i = 0; i < list->count(); ++i)
            check(i, mask & (1 << i));
        extra->setChecked(r.Bool(2));
        setTimed(r.Bool(3));
        // Missing fields fall back to 60 seconds, Play on, clef 1 and level 1.
        setDurationSeconds(r.Long(4, 60));
        setPlay(r.Bool(5, true));
        setClave(r.Long(6, 1));
        setUserDefined(r.Bool(7));
        setLevel(r.Long(8, 1));
    }
    void WriteRecord(COptionsWriter& w) const override
    {
        // Fields are written in the order ReadRecord reads them (1 to 8), so a written record
        // reads back the same; the mask is built with the same bit for each row.
        qint32 mask = 0;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked)
                mask |= 1 << i;
        w.AddLong(mask);
        w.AddBool(extra->isChecked());
        w.AddCheck(Timed());
        w.AddLong(DurationSeconds());
        w.AddBool(Play());
        w.AddLong(Clave());
        w.AddBool(UserDefined());
        w.AddLong(Level());
    }
    void ResetLevelControls() override
    {
        // Clears every item and the extra option, so a level selected afterwards sets exactly its
        // own items.
        CheckAllItems(false);
        extra->setChecked(false);
    }
    void SelectLevel(int level) override
    {
        // Level 1 checks the first two items, level 2 the first three, and any other level all
        // four; the extra option is on only at level 3.
        const int items = level == 1 ? 2 : level == 2 ? 3 : 4;
        for (int i = 0; i < items; ++i)
            check(i, true);
        extra->setChecked(level == 3);
    }
    // With two or more items checked it returns 0, which lets the options through.
    int CollectOptions() override { return checkedItems().size() < 2 ? kTooFewText : 0; }
};

// A family whose question is a number; the test judges through the public calls.
class FakeExercise : public frmExerciseBase {
public:
    // withDone false: a window answered on the staff, as the construction windows are.
    FakeExercise(IExerciseHost& host, IExerciseKeyboard* keyboard, frmOptionsBase* options,
                 bool withDone = true)
        : frmExerciseBase(host, keyboard, options)
    {
        setObjectName(QStringLiteral("frmFakeTest"));
        // Without a Done button there is no click to connect, so onDone is never called.
        if (withDone) {
            AddDoneButton();
            // Connected here as a family does, before the window watches its buttons.
            connect(DoneButton(), &QPushButton::clicked, this, [this] {
                if (onDone)
                    onDone();
            });
        }
        // The staff takes strong focus so that tests can give it the focus and send keys to it, as
        // to a staff answered by notes.
        auto* layout = new QVBoxLayout(FamilyArea());
        staff = new QWidget(FamilyArea());
        staff->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(staff);
    }

    using frmExerciseBase::AnswerRight;
    using frmExerciseBase::AnswerWrong;
    using frmExerciseBase::PlayBox;
    using frmExerciseBase::TellAnswer;

    // What cmdDone does when clicked; nothing by default.
    std::function<void()> onDone;
    // Counts of the base's calls to AskQuestion, ShowQuestionAgain and ShowAnswer.
    int asked = 0;
    int shownAgain = 0;
    int told = 0;
    // Pauses in milliseconds that the base reads after a right answer, after telling and after an
    // error; all are 0 until a test sets them.
    int afterRight = 0;
    int afterTell = 0;
    int afterError = 0;
    // Keys taken (letters) and every key seen.
    QStringList keys;
    QStringList seen;
    QWidget* staff;

protected:
    int PlayTextId() const override { return 1110; }
    QString StandardPrompt() const override { return QStringLiteral("prompt"); }
    void AskQuestion() override { ++asked; }
    void ShowAnswer() override { ++told; }
    // Playing the answer is logged by the keyboard fake as a PlayInterval call, which tests count.
    void PlayAnswer() override { Keyboard()->PlayInterval(nullptr); }
    int PlayingTextId() const override { return 1107; }
    void ShowQuestionAgain() override { ++shownAgain; }
    int PauseAfterRight() const override { return afterRight; }
    int PauseAfterTell() const override { return afterTell; }
    int PauseAfterError() const override { return afterError; }
    QVariantList ScoreProperties() const override { return {1, QVariantList{2, 3}, 0}; }
    bool HandleKey(QKeyEvent* event) override
    {
        // Every key is recorded in seen before the check, so keys the family refuses are seen too.
        seen << event->text();
        // Empty text or a first character that is not a letter returns false and is left to the
        // base; letters are recorded in keys and consumed.
        if (event->text().isEmpty() || !event->text().at(0).isLetter())
            return false;
        keys << event->text();
        return true;
    }
};
