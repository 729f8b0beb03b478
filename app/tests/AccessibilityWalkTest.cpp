#include "app/MainMenuTable.h"
#include "app/frmAbout.h"
#include "app/frmBienvenido.h"
#include "app/frmInitWiz.h"
#include "app/frmNavigator.h"
#include "app/help/HelpFiles.h"
#include "app/help/ShowHelp.h"
#include "app/help/frmHelp.h"
#include "app/tests/ExerciseEndToEnd.h"
#include "exercises/progressions/frmAnalysis.h"
#include "exercises/progressions/frmHPETest.h"
#include "exercises/progressions/tests/ProgressionFixtures.h"
#include "exercises/protocol/SystemMessage.h"
#include "midi/keyboard/frmKeyboard.h"
#include "midi/piano/CKbdView.h"
#include "notation/CStaffView.h"
#include "text/MessageBoxes.h"
#include "text/frmError.h"
#include "text/frmMessBox.h"
#include "text/frmYesNoBox.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <map>
#include <set>

namespace {

using namespace EndToEnd;

QString accessibleName(QWidget* w)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
    return face ? face->text(QAccessible::Name).trimmed() : QString();
}

QString withoutDecoration(QString text)
{
    text.remove(u'&');
    if (text.endsWith(QLatin1String("...")))
        text.chop(3);
    return text.trimmed();
}

// Parts that Qt builds inside a compound control (a spin box's editor, a combo's list, a tab
// bar's scroll arrows, scroll bars): the compound itself is what the user reaches and hears.
bool insideCompound(const QWidget* w, const QWidget* window)
{
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p) ||
            qobject_cast<const QTabBar*>(p) || qobject_cast<const QScrollBar*>(p) ||
            qobject_cast<const QMdiArea*>(p))
            return true;
    // A view's viewport is heard and reached as the view.
    if (auto* view = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
        view && view->viewport() == w)
        return true;
    return qobject_cast<const QScrollBar*>(w) || w->objectName().startsWith(QLatin1String("qt_"));
}

// A text as a name carries it: no access key, dots or closing colon.
QString plain(const QString& text)
{
    QString bare = withoutDecoration(text);
    if (bare.endsWith(u':'))
        bare.chop(1);
    return bare.trimmed();
}

// The program's English texts that no Spanish text repeats: a Spanish window shows none.
const std::set<QString>& englishOnly()
{
    static const std::set<QString> texts = [] {
        std::set<QString> english, spanish, only;
        for (int id : AllTextIds())
            (id < Lang::Spanish + 1000 ? english : spanish).insert(plain(RawText(id)));
        for (const QString& text : english)
            if (!spanish.count(text))
                only.insert(text);
        return only;
    }();
    return texts;
}

// The staff and the piano are painted by the program: a screen reader hears only their names.
bool drawnByUs(const QWidget* w)
{
    return qobject_cast<const CStaffView*>(w) || qobject_cast<const CKbdView*>(w);
}

// A label under a pointing hand is clicked like a link.
bool clickable(const QWidget* w)
{
    return qobject_cast<const QLabel*>(w) && w->cursor().shape() == Qt::PointingHandCursor;
}

// A control by its object name, a toolbar button by its action's, anything else by its parent's.
QString label(const QWidget* w)
{
    QString name = w->objectName();
    if (auto* tool = qobject_cast<const QToolButton*>(w);
        name.isEmpty() && tool && tool->defaultAction())
        name = tool->defaultAction()->objectName();
    if (name.isEmpty() && w->parentWidget())
        name = w->parentWidget()->objectName() + QLatin1String("/?");
    return name + QLatin1String(" (") + QLatin1String(w->metaObject()->className()) + u')';
}

// The program started over a fresh profile; walk() opens every kind of window it has and
// looks, in each, at every visible control the user can act on.
class AccessibilityWalk : public ExerciseEndToEnd {
protected:
    void SetUp() override
    {
        ExerciseEndToEnd::SetUp();
        ProgressionFixtures::Library(QDir(AppPaths::ProgramFolder()), QStringLiteral("Cadences"), 4,
                                     {{1, 1}, {4, 1}, {5, 1}, {1, 1}});
        QDir(help.path()).mkpath(QStringLiteral("aureng"));
        QDir(help.path()).mkpath(QStringLiteral("auresp"));
        for (const char* file : {"aureng/index.htm", "auresp/index.htm"})
            QFile(QDir(help.path()).filePath(QLatin1String(file))).open(QIODevice::WriteOnly);
        SetHelpSearchRoots({help.path()});
    }
    void TearDown() override
    {
        delete HelpWindow();
        SetHelpSearchRoots({});
        ExerciseEndToEnd::TearDown();
    }

    void restartIn(int lang)
    {
        main().close();
        startup.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A new user: the profile written at shutdown would bring its language back.
        QFile::remove(RunState().UserProfileFile());
        resetRunState();
        writeOptions(AppPaths::DefaultOptionsFile(), lang);
        language = lang == Lang::Spanish ? QStringLiteral("[es] ") : QStringLiteral("[en] ");
        ASSERT_TRUE(run());
        RunState().CurrentUserProf()->setEditOpts(true);
    }

    // Every entry of the main window's menus, pop-ups included, as a keyboard user finds it.
    std::set<QString> menuCaptions() const
    {
        std::set<QString> captions;
        for (QMenu* menu : main().findChildren<QMenu*>())
            for (QAction* action : menu->actions())
                if (!action->isSeparator() && action->isVisible() && !action->text().isEmpty())
                    captions.insert(withoutDecoration(action->text()));
        return captions;
    }

    // Pointer-only controls whose command the keyboard finds elsewhere: the index button only
    // drops the navigator down, whose exercises are all menu entries; the about box's picture
    // opens the page its link opens; Escape closes the navigator as its Close label does.
    static bool otherwiseReached(QWidget* w)
    {
        auto* tool = qobject_cast<QToolButton*>(w);
        if (tool && tool->defaultAction() &&
            tool->defaultAction()->objectName() == QLatin1String("Toolbar1Button_1"))
            return true;
        return w->objectName() == QLatin1String("imgLogo") ||
               w->objectName() == QLatin1String("lblClose");
    }

    bool reachable(QWidget* w, const std::set<QString>& menus) const
    {
        if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            return true;
        if (w->focusProxy() && (w->focusProxy()->focusPolicy() & Qt::TabFocus) == Qt::TabFocus)
            return true;
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (button && !button->shortcut().isEmpty())
            return true;
        // A toolbar button repeats a menu entry or has a shortcut of its own.
        if (auto* tool = qobject_cast<QToolButton*>(w); tool && tool->defaultAction()) {
            QAction* action = tool->defaultAction();
            return !action->shortcut().isEmpty() ||
                   menus.count(withoutDecoration(action->text())) > 0;
        }
        return false;
    }

    // Looks at window's visible controls; windows inside the main window's area are looked
    // at on their own.
    void audit(QWidget* window, const QString& kind)
    {
        ASSERT_NE(window, nullptr) << kind.toStdString();
        const QString where = language + kind + u'/' + window->objectName();
        ++looked[kind];
        const std::set<QString> menus = menuCaptions();
        for (QWidget* w : window->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window) || w->isWindow() || insideCompound(w, window))
                continue;
            if (w->focusPolicy() == Qt::NoFocus && !qobject_cast<QAbstractButton*>(w) &&
                !drawnByUs(w) && !clickable(w))
                continue;
            const QString control = where + u'/' + label(w);
            const QString name = accessibleName(w);
            if (name.isEmpty())
                report(kind, control + QLatin1String(": no accessible name"));
            else if (CurrentLang() == Lang::Spanish && englishOnly().count(plain(name)))
                report(kind, control + QLatin1String(": named in English: ") + name);
            // The staff takes no focus: notes typed anywhere in its window reach it.
            const bool mustBeReached = w->focusPolicy() != Qt::NoFocus || !drawnByUs(w);
            if (mustBeReached && !reachable(w, menus) && !otherwiseReached(w))
                report(kind, control + QLatin1String(": not reachable from the keyboard"));
        }
    }

    // A window with tabs is looked at on each of its pages.
    void auditPages(QWidget* window, const QString& kind)
    {
        const auto tabs = window->findChildren<QTabWidget*>();
        if (tabs.isEmpty())
            return audit(window, kind);
        for (QTabWidget* tab : tabs)
            for (int page = 0; page < tab->count(); ++page) {
                tab->setCurrentIndex(page);
                audit(window, kind);
            }
    }

    void report(const QString& kind, const QString& failure)
    {
        if (failures.insert(failure).second)
            ++failed[kind];
    }

    template <class Box> void auditModal(const QString& kind, const std::function<void()>& open)
    {
        ModalDriver<Box> driver([&](Box* box) {
            auditPages(box, kind);
            box->reject();
        });
        open();
        EXPECT_TRUE(driver.ran()) << kind.toStdString();
    }

    QWidget* mdiWindow(const char* name) const
    {
        for (QMdiSubWindow* frame : main().mdiArea()->subWindowList())
            if (frame->widget() && frame->widget()->objectName() == QLatin1String(name))
                return frame->widget();
        return nullptr;
    }

    void closeExercise()
    {
        if (QWidget* w = main().CurrentExercise())
            button(*w, "cmdClose")->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void walkExercises()
    {
        for (int type = TestTypes::First; type <= TestTypes::Last; ++type) {
            SCOPED_TRACE(type);
            ASSERT_TRUE(ExerciseRegistry().Has(type));
            bool optionsShown = false;
            ModalDriver<frmOptionsBase> options([&](frmOptionsBase* o) {
                optionsShown = true;
                audit(o, QStringLiteral("exercise options"));
                checkOk(*o);
            });
            main().Action(type);
            EXPECT_TRUE(optionsShown);
            clock.advance(CQuestionCycle::kEarTrainingPauseMs);
            auto* exercise = main().CurrentExercise();
            EXPECT_NE(exercise, nullptr) << "the exercise opens";
            if (exercise) {
                audit(exercise, QStringLiteral("exercise"));
                // The answer shown is another state of the same window.
                // Identification tells the answer in a box.
                ModalDriver<QDialog> told([this](QDialog* box) {
                    audit(box, QStringLiteral("message box"));
                    box->accept();
                });
                button(*exercise, "cmdTell")->click();
                clock.advance(kStepMs);
                audit(exercise, QStringLiteral("exercise"));
            }
            closeExercise();
        }
    }

    // The progression exercise asks for each chord's analysis in a dialog of its own.
    void walkAnalysis()
    {
        ModalDriver<frmOptionsBase> options([](frmOptionsBase* o) { checkOk(*o); });
        main().Action(TestTypes::HarmonicProgressionEarTraining);
        auto* w = qobject_cast<frmHPETest*>(main().CurrentExercise());
        ASSERT_NE(w, nullptr);
        for (int i = 0; i < 600 && w->CurrentState() != frmHPETest::State::Waiting; ++i)
            clock.advance(100);
        ASSERT_EQ(w->CurrentState(), frmHPETest::State::Waiting);
        auditModal<frmAnalysis>(QStringLiteral("analysis dialog"),
                                [w] { w->ChordButton(1)->click(); });
        closeExercise();
    }

    // First-run windows: the wizard's three pages (last: its language page sets the language)
    // and the welcome box.
    void walkFirstRun()
    {
        frmBienvenido welcome(&main());
        welcome.show();
        audit(&welcome, QStringLiteral("welcome box"));
        welcome.close();
        frmInitWiz wizard(RunState());
        wizard.show();
        for (int page = 0; page < 3; ++page) {
            if (page > 0)
                button(wizard, "cmdNext")->click();
            audit(&wizard, QStringLiteral("wizard"));
        }
        wizard.close();
    }

    void walkTools()
    {
        for (ToolKind kind : {ToolKind::Interval, ToolKind::Scale, ToolKind::Chord}) {
            main().OpenTool(kind);
            QWidget* tool = main().CurrentTool();
            audit(tool, QStringLiteral("tool"));
            if (tool)
                button(*tool, "cmdExit")->click();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void walkBoxes()
    {
        auditModal<QMessageBox>(QStringLiteral("message box"),
                                [] { SystemMessage(QStringLiteral("x")); });
        auditModal<frmMessBox>(QStringLiteral("message box"),
                               [] { ShowMessage(QStringLiteral("x")); });
        auditModal<frmYesNoBox>(QStringLiteral("message box"),
                                [] { AskYesNo(QStringLiteral("x")); });
        auditModal<frmError>(QStringLiteral("message box"), [] {
            ShowErr(1188, QStringLiteral("frmKeyboard"), QStringLiteral("x"));
        });
        auditModal<QDialog>(QStringLiteral("options dialog"), [this] {
            main().Menus()->Entry(QStringLiteral("mnuViewItem_8"))->trigger();
        });
        auditModal<frmAbout>(QStringLiteral("about box"), [this] {
            main().Menus()->Entry(QStringLiteral("mnuHelpItem_4"))->trigger();
        });
    }

    // Every window in the current language.
    void walk()
    {
        audit(&main(), QStringLiteral("main"));
        audit(startup->KeyboardWindow(), QStringLiteral("keyboard"));
        audit(&score(), QStringLiteral("score"));
        main().Navigator()->show();
        audit(main().Navigator(), QStringLiteral("navigator"));
        main().Navigator()->hide();

        walkExercises();
        walkAnalysis();
        walkTools();

        main().Menus()->Entry(QStringLiteral("mnuViewItem_2"))->trigger();
        audit(mdiWindow("frmProgress"), QStringLiteral("progress"));

        // The score window's dialogs need a row: the last exercise left one.
        auto* list = score().findChild<QTreeWidget*>(QStringLiteral("lwScores"));
        ASSERT_GT(list->topLevelItemCount(), 0);
        list->setCurrentItem(list->topLevelItem(0));
        // Details, formula and print options.
        for (const char* entry : {"mnuScoreItem_0", "mnuScoreItem_1", "mnuScoreItem_3"})
            auditModal<QDialog>(QStringLiteral("score dialog"), [this, entry] {
                main().Menus()->Entry(QLatin1String(entry))->trigger();
            });

        walkBoxes();
        main().Menus()->Entry(QStringLiteral("mnuHelpItem_0"))->trigger();
        audit(HelpWindow(), QStringLiteral("help"));
        delete HelpWindow();
        walkFirstRun();
    }

    QString summary() const
    {
        QStringList lines;
        for (const auto& [kind, count] : looked)
            lines << QStringLiteral("%1: %2 windows looked at, %3 findings")
                         .arg(kind)
                         .arg(count)
                         .arg(failed.count(kind) ? failed.at(kind) : 0);
        for (const QString& failure : failures)
            lines << failure;
        return lines.join(u'\n');
    }

    QTemporaryDir help;
    QString language;
    std::map<QString, int> looked;
    std::map<QString, int> failed;
    std::set<QString> failures;
};

TEST_F(AccessibilityWalk, EveryControlOfEveryWindowIsNamedAndReachableInBothLanguages)
{
    for (int lang : {Lang::English, Lang::Spanish}) {
        SCOPED_TRACE(lang);
        restartIn(lang);
        walk();
    }
    for (const char* kind :
         {"main", "keyboard", "score", "navigator", "exercise options", "exercise", "tool",
          "progress", "score dialog", "message box", "options dialog", "about box", "help",
          "analysis dialog", "welcome box", "wizard"})
        EXPECT_TRUE(looked.count(QLatin1String(kind))) << kind;
    EXPECT_EQ(looked[QStringLiteral("exercise")], 2 * 2 * TestTypes::Count);
    EXPECT_EQ(CurrentLang(), Lang::Spanish) << "the second walk was in Spanish";
    EXPECT_TRUE(failures.empty()) << summary().toStdString();
}

} // namespace
