/*
 * Tests the score window (frmScore) and the dialogs it opens: the score list, status panels,
 * captions in both languages, the command lock, delete, details, the formula editor, printing, the
 * context menu, closing, and F1 help. The fixture gives the window a lock callback that reads the
 * `locked` member on each call, a fixed full-name source, and the fixture's own score list, so a
 * case can change `locked` or `scores` and then call `Update` to see the effect. Widgets are found
 * by object name through `child`. Modal dialogs are answered by `ModalDriver` callbacks, which
 * read the dialog's fields and then press one of its buttons. Most tests loop over a table of
 * cases against one window.
 */
#include "ScoreFixtures.h"

#include "app/help/HelpFiles.h"
#include "app/help/ShowHelp.h"
#include "app/help/frmHelp.h"
#include "score/frmFormula.h"
#include "score/frmPrintOpts.h"
#include "score/frmScore.h"
#include "score/frmScoreDetails.h"
#include "text/InterfaceLanguage.h"
#include "text/frmError.h"
#include "text/frmYesNoBox.h"

#include <QAction>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

namespace {

// Looks a child up by object name. A missing widget is recorded as a non-fatal failure that names
// the object, and null is still returned to the caller.
template <class W> W* child(QWidget* parent, const char* name)
{
    W* w = parent->findChild<W*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
}

// Reads status panel n from the label named "StatusBar1_n". In these tests panel 1 holds the
// exercise count, panel 2 the total duration and panel 3 the average score.
QString panel(frmScore& w, int n)
{
    return child<QLabel>(&w, QStringLiteral("StatusBar1_%1").arg(n).toLatin1().constData())->text();
}

// Gives an empty list when the row does not exist, because the loop also stops on a null item.
QStringList rowTexts(QTreeWidget* list, int row)
{
    QStringList texts;
    QTreeWidgetItem* item = list->topLevelItem(row);
    for (int c = 0; item && c < list->columnCount(); ++c)
        texts << item->text(c);
    return texts;
}

QStringList headings(QTreeWidget* list)
{
    QStringList texts;
    for (int c = 0; c < list->columnCount(); ++c)
        texts << list->headerItem()->text(c);
    return texts;
}

class ScoreWindowTest : public ScoreUiTest {
protected:
    void SetUp() override
    {
        ScoreUiTest::SetUp();
        // The lambda captures `this` rather than the value, so each case's later change to
        // `locked` is seen the next time the window asks.
        window.setExeLocked([this] { return locked; });
        window.setFullNameSource([] { return QStringLiteral("Ana Ruiz"); });
        // The window keeps a pointer to `scores`. A later `setScores(nullptr)` therefore detaches
        // it from the fixture's list.
        window.setScores(&scores);
    }
    QTreeWidget* list() { return child<QTreeWidget>(&window, "lwScores"); }
    QAction* command(const char* name) { return child<QAction>(&window, name); }
    // Rows are 0-based here, while `SelectedPosition` and `Score()` count from 1.
    void select(int row) { list()->setCurrentItem(list()->topLevelItem(row)); }

    bool locked = false;
    CScores scores;
    // Declared after `locked` and `scores`, so it is destroyed first, while its callbacks and
    // score pointer still refer to live members.
    frmScore window;
};

} // namespace

// Each language case switches `lang` and then calls `ChangeLang`, which must rebuild the caption,
// headings, rows and panels in place. The score data is shared by both cases.
TEST_F(ScoreWindowTest, ListsEveryScoreWithTotalsInEitherLanguage)
{
    struct Case {
        int lang;
        QString caption;
        QStringList headings;
        QStringList rows[3];
        QString panels[3];
    };
    const Case cases[] = {
        {Lang::English,
         "Score - ana (3B)",
         {"Exercise", "Time", "Minutes", "Exercises", "Score"},
         {{"Intervals - Construction", "05:34 PM", "5.0", "20", "66"},
          {"Scales - Construction", "09:05 AM", "10.0", "100", "77"},
          {"Melodic Intervals - Ear Training", "12:00 PM", "1.3", "20", "86"}},
         {"Total exercises:3", "Total duration: 16.3", "Average score: 76.3"}},
        {Lang::Spanish,
         "Puntuación - ana (3B)",
         {"Ejercicio", "Hora", "Minutos", "Ejercicios", "Puntuación"},
         {{"Intervalos - Construcción", "05:34 PM", "5.0", "20", "66"},
          {"Escalas - Construcción", "09:05 AM", "10.0", "100", "77"},
          {"Intervalos melódicos - Entrenamiento auditivo", "12:00 PM", "1.3", "20", "86"}},
         {"Total de ejercicios:3", "Duración total: 16.3", "Puntuación media: 76.3"}},
    };
    AddScores(scores, {kIntervals66, kScales77, kMelodic86});
    window.setUsername(QStringLiteral("ana"));
    window.setUserGroup(QStringLiteral("3B"));
    for (const Case& c : cases) {
        lang = c.lang;
        window.ChangeLang();
        EXPECT_EQ(window.windowTitle(), c.caption);
        EXPECT_EQ(headings(list()), c.headings);
        ASSERT_EQ(list()->topLevelItemCount(), 3);
        for (int r = 0; r < 3; ++r) {
            EXPECT_EQ(rowTexts(list(), r), c.rows[r]) << r;
            // Each row carries a key in UserRole built from its 1-based position plus "b", so rows
            // 0..2 hold "1b".."3b".
            EXPECT_EQ(list()->topLevelItem(r)->data(0, Qt::UserRole).toString(),
                      QStringLiteral("%1b").arg(r + 1));
        }
        // Duration is 5.0 + 10.0 + 1.3 = 16.3 minutes, and the average is (66 + 77 + 86) / 3 =
        // 76.33, shown to one decimal as 76.3.
        for (int p = 0; p < 3; ++p)
            EXPECT_EQ(panel(window, p + 1), c.panels[p]);
        // After a refill the first row is current, at position 1.
        EXPECT_EQ(window.SelectedPosition(), 1);
        EXPECT_EQ(window.Entries(), 3);
    }
}

// The average of 66 and 77 is 71.5. With no user name and no group the caption is the bare title,
// and setting only the group adds " (3B)" with no name part.
TEST_F(ScoreWindowTest, AverageKeepsItsDecimalAndCaptionDropsMissingParts)
{
    AddScores(scores, {kIntervals66, kScales77});
    window.Update();
    EXPECT_EQ(panel(window, 3), QStringLiteral("Average score: 71.5"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Score"));
    window.setUserGroup(QStringLiteral("3B"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Score (3B)"));
}

TEST_F(ScoreWindowTest, CommandsFollowTheListAndTheExerciseLock)
{
    struct Case {
        int scoreCount;
        bool locked;
        bool details, formula, print, del;
        QString panel3;
    };
    // With no scores every command is off and panel 3 is blank. With one score only the formula
    // command follows the lock.
    const Case cases[] = {
        {0, false, false, false, false, false, ""},
        {0, true, false, false, false, false, ""},
        {1, false, true, true, true, true, "Average score: 66.0"},
        {1, true, true, false, true, true, "Average score: 66.0"},
    };
    for (const Case& c : cases) {
        // The list is cleared each pass so the count is exactly the case's scoreCount.
        scores.Clear();
        for (int i = 0; i < c.scoreCount; ++i)
            scores.Add(MakeScore(kIntervals66));
        locked = c.locked;
        window.Update();
        EXPECT_EQ(command("Toolbar1_1")->isEnabled(), c.details);
        EXPECT_EQ(command("Toolbar1_2")->isEnabled(), c.formula);
        EXPECT_EQ(command("Toolbar1_5")->isEnabled(), c.print);
        EXPECT_EQ(command("Toolbar1_7")->isEnabled(), c.del);
        EXPECT_EQ(panel(window, 1), QStringLiteral("Total exercises:%1").arg(c.scoreCount));
        EXPECT_EQ(panel(window, 3), c.panel3);
    }
}

// `Add` stamps each score with the group the window holds at that moment, so the first score,
// added before any group is set, keeps an empty group.
TEST_F(ScoreWindowTest, AddedScoresTakeTheUsersGroup)
{
    window.Add(MakeScore(kIntervals66));
    window.setUserGroup(QStringLiteral("3B"));
    window.Add(MakeScore(kScales77));
    ASSERT_EQ(scores.Count(), 2);
    EXPECT_EQ(scores.Score(1)->Group(), QString());
    EXPECT_EQ(scores.Score(2)->Group(), QStringLiteral("3B"));
    EXPECT_EQ(list()->topLevelItemCount(), 2);
    EXPECT_EQ(window.Entries(), 2);
}

TEST_F(ScoreWindowTest, AddingWithoutAScoreListReportsTheError)
{
    // With no score list `Add` cannot store the score, so it reports through an frmError box and
    // the entry count stays 0.
    window.setScores(nullptr);
    ASSERT_EQ(window.Scores(), nullptr) << "no profile is loaded in these tests";
    QString message;
    // The driver's callback runs while the error box is open: it copies the message and accepts
    // the box so `Add` can return.
    ModalDriver<frmError> driver([&](frmError* box) {
        message = box->findChild<QLabel*>(QStringLiteral("lblErr"))->text();
        box->accept();
    });
    window.Add(MakeScore(kIntervals66));
    EXPECT_TRUE(driver.ran());
    EXPECT_EQ(message, QStringLiteral("Error adding score information"));
    EXPECT_EQ(window.Entries(), 0);
}

TEST_F(ScoreWindowTest, DeleteAsksAndRenumbersTheRowsAfter)
{
    struct Case {
        const char* button;
        int count;
        QString secondRow;
        QString panel1;
    };
    // "No" leaves all three rows. "Yes" removes the second row, and the third moves up to take the
    // second row's key "2b".
    const Case cases[] = {
        {"cmdNo", 3, "Scales - Construction", "Total exercises:3"},
        {"cmdYes", 2, "Melodic Intervals - Ear Training", "Total exercises:2"},
    };
    for (const Case& c : cases) {
        scores.Clear();
        AddScores(scores, {kIntervals66, kScales77, kMelodic86});
        window.Update();
        // Row 1 is the scales score, whose name the confirmation question must quote.
        select(1);
        QString question;
        ModalDriver<frmYesNoBox> driver([&](frmYesNoBox* box) {
            question = box->findChild<QLabel*>(QStringLiteral("lblMess"))->text();
            box->findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
        });
        command("Toolbar1_7")->trigger();
        ASSERT_TRUE(driver.ran());
        // Only the start and end of the question are pinned; the text between the name and the
        // date is not checked.
        EXPECT_TRUE(question.startsWith(
            QStringLiteral("Do you want to delete the selected score?\n (Scales - Construction, ")))
            << question.toStdString();
        EXPECT_TRUE(question.endsWith(QStringLiteral(", 5 Jan 2024 09:05:00)")))
            << question.toStdString();
        EXPECT_EQ(scores.Count(), c.count);
        EXPECT_EQ(list()->topLevelItemCount(), c.count);
        EXPECT_EQ(list()->topLevelItem(1)->text(0), c.secondRow);
        EXPECT_EQ(list()->topLevelItem(1)->data(0, Qt::UserRole).toString(), QStringLiteral("2b"));
        EXPECT_EQ(panel(window, 1), c.panel1);
    }
}

TEST_F(ScoreWindowTest, DetailsShowTheSelectedScore)
{
    AddScores(scores, {kIntervals66, kScales77, kMelodic86});
    window.Update();
    // Row 2 is the third score, the melodic intervals one, whose hits are 90.
    select(2);
    QString caption, hits;
    ModalDriver<frmScoreDetails> driver([&](frmScoreDetails* box) {
        caption = box->windowTitle();
        hits = box->findChild<QLineEdit*>(QStringLiteral("txtHits"))->text();
        box->findChild<QPushButton*>(QStringLiteral("cmdExit"))->click();
    });
    command("Toolbar1_1")->trigger();
    EXPECT_TRUE(driver.ran());
    // cmdExit must close the details box and not leave it showing.
    EXPECT_FALSE(driver.leftOpen());
    EXPECT_EQ(caption, QStringLiteral("Melodic Intervals - Ear Training - Details"));
    EXPECT_EQ(hits, QStringLiteral("90"));
}

// Each case loads a single score into a fresh details box through `Value(list, 1)`. The case then
// compares every text field, the formula label and which widgets are enabled.
TEST_F(ScoreWindowTest, DetailsWindowFields)
{
    struct Case {
        ScoreData score;
        QString caption, date, start, minutes, exercises, hits, errors, repeats;
        bool repeatsOn;
        QString formula, perMinute, mark;
        bool deductionOn;
        QString deductions, minNotes, deduction;
    };
    // The ScoreData fields are given by position.
    const ScoreData dictation{
        10, 10, 9, 1, 3, 90, QDateTime({2024, 2, 29}, {23, 59, 59}), QStringLiteral("Notes: 8")};
    const Case cases[] = {
        {kIntervals66, "Intervals - Construction - Details", "5 Jan 2024", "05:34 PM", "5.0", "20",
         "85", "30", "", false, "Score = Hits - Errors / 4 - Deductions", "4", "66", true, "12",
         "10", "2"},
        {kMelodic86, "Melodic Intervals - Ear Training - Details", "6 Jan 2024", "12:00 PM", "1.3",
         "20", "90", "10", "20", true, "Score = Hits - Errors / 4 - Repeats / 8 - Deductions", "15",
         "86", true, "0", "15", "2"},
        // 10 questions in 1.5 minutes: 6.67 a minute; a -1 deduction switches the part off.
        {dictation, "Melodic Dictation - Details", "29 Feb 2024", "11:59 PM", "1.5", "10", "90",
         "10", "30", true, "Score = Hits - Errors / 6 - Repeats / 16", "7", "86", false, "", "",
         ""},
    };
    for (const Case& c : cases) {
        CScores one;
        one.Add(MakeScore(c.score));
        frmScoreDetails details;
        details.Value(one, 1);
        const auto text = [&](const char* name) {
            return details.findChild<QLineEdit*>(QString::fromLatin1(name))->text();
        };
        const auto enabled = [&](const char* name) {
            return details.findChild<QWidget*>(QString::fromLatin1(name))->isEnabled();
        };
        EXPECT_EQ(details.windowTitle(), c.caption);
        // QPlainTextEdit returns line breaks as "\n", so the expected level text has its CR-LF
        // pairs changed to LF before comparing.
        EXPECT_EQ(details.findChild<QPlainTextEdit*>(QStringLiteral("txtLevel"))->toPlainText(),
                  QString(c.score.level).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        EXPECT_EQ(text("txtDate"), c.date);
        EXPECT_EQ(text("txtStart"), c.start);
        EXPECT_EQ(text("txtMinutes"), c.minutes);
        EXPECT_EQ(text("txtExercises"), c.exercises);
        EXPECT_EQ(text("txtHits"), c.hits);
        EXPECT_EQ(text("txtErrors"), c.errors);
        EXPECT_EQ(text("txtRepeats"), c.repeats);
        // The repeats field and its label are enabled together, and only in cases where the score
        // has a repeats value.
        EXPECT_EQ(enabled("txtRepeats"), c.repeatsOn);
        EXPECT_EQ(enabled("lblRepeats"), c.repeatsOn);
        EXPECT_EQ(details.findChild<QLabel*>(QStringLiteral("lblFormula"))->text(), c.formula);
        EXPECT_EQ(text("txtPerMinute"), c.perMinute);
        EXPECT_EQ(text("txtScore"), c.mark);
        // The six deduction widgets switch on and off as one group.
        for (const char* name : {"txtDeductions", "lblDeductions", "txtMinNotes", "lblMinNotes",
                                 "txtDeduction", "lblDeduction"})
            EXPECT_EQ(enabled(name), c.deductionOn) << name;
        EXPECT_EQ(text("txtDeductions"), c.deductions);
        EXPECT_EQ(text("txtMinNotes"), c.minNotes);
        EXPECT_EQ(text("txtDeduction"), c.deduction);
    }
}

TEST_F(ScoreWindowTest, FormulaEditorChangesTheMarksOnlyWhenFinished)
{
    struct Case {
        const char* button;
        QString mark;
    };
    // Without the error term the worked example keeps 85 - 12.
    const Case cases[] = {{"cmdCancel", "66"}, {"cmdClose", "73"}};
    AddScores(scores, {kIntervals66});
    window.Update();
    for (const Case& c : cases) {
        ModalDriver<frmFormula> driver([&](frmFormula* editor) {
            // The driver presses cmdNext before it reaches the errors checkbox, then finishes with
            // the case's button.
            editor->findChild<QPushButton*>(QStringLiteral("cmdNext"))->click();
            editor->findChild<QCheckBox*>(QStringLiteral("chkErrors"))->setChecked(true);
            editor->findChild<QPushButton*>(QString::fromLatin1(c.button))->click();
        });
        command("Toolbar1_2")->trigger();
        EXPECT_TRUE(driver.ran());
        EXPECT_EQ(list()->topLevelItem(0)->text(4), c.mark) << c.button;
    }
}

// A right click on the second row must make that row current and pop up the injected menu. The
// first entry is the default, and the second (Formula) is enabled only when exercises are not
// locked.
TEST_F(ScoreWindowTest, RightClickPopsTheScoreMenuUpOnTheRow)
{
    AddScores(scores, {kIntervals66, kScales77});
    window.Update();
    // The window is shown so the row has a real rectangle to click in.
    window.show();
    QMenu menu;
    for (const char* entry : {"Details", "Formula", "Print Scores", "Delete"})
        menu.addAction(QString::fromLatin1(entry));
    window.setScoreMenu(&menu);
    for (bool lock : {false, true}) {
        locked = lock;
        // Row 0 is reselected each pass, so moving to position 2 shows that the click changed the
        // selection.
        select(0);
        const QRect row = list()->visualItemRect(list()->topLevelItem(1));
        // The event carries both the viewport-local point and its global position, as a real mouse
        // right-click would.
        QContextMenuEvent event(QContextMenuEvent::Mouse, row.center(),
                                list()->viewport()->mapToGlobal(row.center()));
        QApplication::sendEvent(list()->viewport(), &event);
        EXPECT_EQ(window.SelectedPosition(), 2);
        EXPECT_TRUE(menu.isVisible());
        EXPECT_EQ(menu.defaultAction(), menu.actions()[0]);
        EXPECT_EQ(menu.actions()[1]->isEnabled(), !lock);
        menu.hide();
    }
}

TEST_F(ScoreWindowTest, TheCloseBoxOnlyHidesTheWindow)
{
    QMdiArea area;
    // The sub-window owns the frmScore once it is added, so the test does not delete it.
    auto* owned = new frmScore;
    QMdiSubWindow* sub = area.addSubWindow(owned);
    area.show();
    sub->show();
    QSignalSpy hidden(owned, &frmScore::Hidden);
    // Closing the sub-window must emit `Hidden` once and only hide it: the area still lists one
    // sub-window.
    sub->close();
    EXPECT_EQ(hidden.count(), 1);
    EXPECT_FALSE(sub->isVisible());
    EXPECT_EQ(area.subWindowList().size(), 1);
    // Given the size (640, 150), the window is placed at y = 150, full width 640, with height 200.
    owned->ArrangeWPos(QSize(640, 150));
    EXPECT_EQ(sub->geometry(), QRect(0, 150, 640, 200));
}

TEST_F(ScoreWindowTest, PrintCommandAsksOptionsThenPrinter)
{
    struct Case {
        const char* optionsButton;
        bool printerChosen;
        bool printerAsked;
        bool printed;
    };
    // Cancel in the options box stops before the printer step. OK with the printer declined asks
    // but writes nothing. OK with a printer chosen writes the PDF.
    const Case cases[] = {
        {"cmdCancel", true, false, false},
        {"cmdOK", false, true, false},
        {"cmdOK", true, true, true},
    };
    AddScores(scores, {kIntervals66, kMelodic86});
    window.Update();
    QTemporaryDir dir;
    for (const Case& c : cases) {
        // Each case gets its own file name from its button and choice, so a file left by an
        // earlier case cannot pass a later one.
        const QString file = dir.filePath(
            QStringLiteral("%1-%2.pdf").arg(QLatin1String(c.optionsButton)).arg(c.printerChosen));
        bool asked = false;
        // The printer-setup hook takes the place of the printer dialog. It sends output to a PDF
        // file, so that printing can be checked as that file existing.
        window.setPrinterSetup([&](QPrinter& printer, QWidget*) {
            asked = true;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return c.printerChosen;
        });
        bool allChecked = false;
        ModalDriver<frmPrintOpts> options([&](frmPrintOpts* box) {
            // The options box must open with details, level and formula all ticked.
            allChecked = box->Details() && box->Level() && box->Formula();
            box->findChild<QPushButton*>(QString::fromLatin1(c.optionsButton))->click();
        });
        ModalDriver<frmError> noError([](frmError* box) { box->accept(); });
        command("Toolbar1_5")->trigger();
        EXPECT_TRUE(options.ran());
        EXPECT_TRUE(allChecked);
        EXPECT_EQ(asked, c.printerAsked);
        EXPECT_EQ(QFile::exists(file), c.printed) << c.optionsButton;
        // Pending events are processed so that any error box posted late would show up before
        // `noError` is checked.
        QApplication::processEvents();
        EXPECT_FALSE(noError.ran());
    }
}

// Without `setPrinterSetup` the window opens a QPrintDialog. That dialog must not offer a page
// range, and rejecting it must raise no error box.
TEST_F(ScoreWindowTest, CancellingThePrinterDialogPrintsNothing)
{
    // A window with the system printer dialog.
    frmScore fresh;
    AddScores(scores, {kIntervals66});
    fresh.setScores(&scores);
    ModalDriver<frmPrintOpts> options(
        [](frmPrintOpts* box) { box->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click(); });
    bool pageRangeOffered = true;
    ModalDriver<QPrintDialog> printer([&](QPrintDialog* dialog) {
        pageRangeOffered = dialog->testOption(QAbstractPrintDialog::PrintPageRange);
        dialog->reject();
    });
    ModalDriver<frmError> noError([](frmError* box) { box->accept(); });
    fresh.PrintScore();
    QApplication::processEvents();
    EXPECT_TRUE(printer.ran());
    EXPECT_FALSE(pageRangeOffered);
    EXPECT_FALSE(noError.ran());
}

TEST_F(ScoreWindowTest, F1OpensTheWindowsHelpTopic)
{
    // Help pages are looked up in the built help folder, and the search roots are reset to empty
    // at the end.
    SetHelpSearchRoots({QStringLiteral(AURILO_BUILT_HELP_DIR)});
    SetHelpFile();
    frmScoreDetails details;
    frmFormula editor;
    editor.Value(1, scores);
    struct Case {
        QWidget* window;
        QString page;
    };
    const Case cases[] = {{&details, "aureng/006-014/014.htm"},
                          {&editor, "aureng/006-014/011.htm"}};
    for (const Case& c : cases) {
        // Any earlier help window is deleted, so the page checked is the one opened by this case's
        // F1 press.
        delete HelpWindow();
        c.window->show();
        QTest::keyClick(c.window, Qt::Key_F1);
        ASSERT_NE(HelpWindow(), nullptr);
        EXPECT_TRUE(HelpWindow()->CurrentPage().endsWith(c.page))
            << HelpWindow()->CurrentPage().toStdString();
        c.window->hide();
    }
    delete HelpWindow();
    SetHelpSearchRoots({});
}

// Run by hand (--gtest_also_run_disabled_tests) to look at the Spanish windows; under a
// display (QT_QPA_PLATFORM=xcb) the print dialog is the platform's own.
TEST_F(ScoreWindowTest, DISABLED_SpanishScreenshots)
{
    // Both the test's language and the application's are switched to Spanish, and the
    // application's is set back to English at the end.
    lang = Lang::Spanish;
    ApplyInterfaceLanguage(Lang::Spanish);
    AddScores(scores, {kIntervals66, kScales77, kMelodic86});
    window.ChangeLang();
    window.Update();
    window.show();
    select(1);
    EXPECT_TRUE(window.grab().save(QStringLiteral("/tmp/score-window-es.png")));
    ModalDriver<frmScoreDetails> details([](frmScoreDetails* box) {
        EXPECT_TRUE(box->grab().save(QStringLiteral("/tmp/score-details-es.png")));
        box->reject();
    });
    command("Toolbar1_1")->trigger();
    // A standalone print dialog is opened with exec so its platform look can be captured. The
    // driver saves a picture and rejects it.
    QPrinter printer;
    QPrintDialog dialog(&printer, &window);
    ModalDriver<QPrintDialog> print([](QPrintDialog* box) {
        EXPECT_TRUE(box->grab().save(QStringLiteral("/tmp/print-dialog-es.png")));
        box->reject();
    });
    dialog.exec();
    ApplyInterfaceLanguage(Lang::English);
}
