// The screenshots of the README: the program started over a fresh profile on an X server (run by
// docs/screenshots.sh under Xvfb at 1280x900), one exercise opened from its menu, questions
// answered until one shows what the picture is for, then the exercise window cut from the screen.
// Usage: screenshots <out-dir> <en|es>
#include "app/CMainMenus.h"
#include "app/ProgramIcon.h"
#include "app/Startup.h"
#include "app/frmMain.h"
#include "base/testing/CManualTimeSource.h"
#include "exercises/ExerciseCatalogue.h"
#include "exercises/functions/CFunctionTree.h"
#include "exercises/functions/frmCFITest.h"
#include "exercises/functions/frmQualityDialog.h"
#include "exercises/intervals/IdentificationAnswer.h"
#include "exercises/intervals/frmIITest.h"
#include "exercises/protocol/frmOptionsBase.h"
#include "generate/CRandomSource.h"
#include "midi/IMidiPlatform.h"
#include "midi/testing/CMidiTestPlatform.h"
#include "store/AppPaths.h"
#include "store/CAurSys.h"
#include "store/CPrgOpts.h"
#include "store/CRunState.h"
#include "text/TextTable.h"
#include "text/testing/ModalDriver.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <functional>

namespace {

// A fixed seed given to CRandomSource, so every run draws the same questions and the pictures
// repeat.
constexpr quint32 kSeed = 20261213;
// Longer than any pause or played answer, so each question starts fresh.
constexpr int kStepMs = 5000;
// A cap on the questions answered; once it is reached, the window is pictured as it stands.
constexpr int kMaxQuestions = 200;

void settle()
{
    // Each turn handles events for up to 20 ms and then sleeps 10 ms, so twenty turns take roughly
    // 200 to 600 ms. That lets layout, painting and queued work finish before the next step.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

QPushButton* button(QWidget& w, const char* name)
{
    // nullptr when no child QPushButton has that object name.
    return w.findChild<QPushButton*>(QLatin1String(name));
}

// The interval's name picked from the number and quality lists, then Done.
void identifyInterval(frmIITest& w)
{
    // Tries every number and quality pair and selects the one whose AnswerId equals the question's
    // ID, so the answer given is always the right one.
    const int id = w.Question().ID();
    for (int number = 0; number < IdentificationAnswer::kNumbers; ++number)
        for (int quality = 0; quality < IdentificationAnswer::kQualities; ++quality)
            if (IdentificationAnswer::AnswerId(number, quality) == id)
                w.Select(number, quality);
    button(w, "cmdDone")->click();
}

bool hasFlat(const frmIITest& w)
{
    // An accidental of -1 on either note counts as a flat.
    return w.Question().Note1()->Accidental() == -1 || w.Question().Note2()->Accidental() == -1;
}

void identifyFunction(frmCFITest& w)
{
    // Selects the tree entry tagged with the question's label, which is the right function.
    w.AnswerTree()->SelectTag(w.Question().labelId);
    button(w, "cmdDone")->click();
    // The quality dialog is only answered when the exercise shows one after Done.
    if (frmQualityDialog* dialog = w.QualityDialog()) {
        const int chordId = w.Question().chord.ID();
        // Chord IDs 1..4 map to choices 0..3, and IDs 5, 7, 6, 9 and 8 map to their positions 0..4
        // in the list. For example, ID 7 gives 1 and ID 9 gives 3. Any other ID gives -1.
        const int quality = chordId <= 4 ? chordId - 1 : QList<int>{5, 7, 6, 9, 8}.indexOf(chordId);
        dialog->ChoiceButton(quality)->click();
    }
}

// A key with two or more signs and a chord that needs a sign of its own.
bool keyAndAccidentals(const frmCFITest& w)
{
    const CScale& scale = w.Question().scale;
    // A key signature of 1 counts sharps; any other value counts flats.
    const int signs = scale.KeySignature() == 1 ? scale.Sharps() : scale.Flats();
    const CChord& chord = w.Question().chord;
    bool accidental = false;
    // Chord notes are numbered from 1. The loop is true when any note carries an accidental.
    for (int i = 1; i <= chord.Notes(); ++i)
        accidental = accidental || chord.Note(i)->Accidental() != 0;
    return signs >= 2 && accidental;
}

// One README picture: the base of its file name, the menu action that opens the exercise, and the
// code that fills in the exercise's options window.
struct Shot {
    const char* name;
    const char* menuEntry;
    std::function<void(frmOptionsBase&)> options;
    // Answers the question on show; true once it is the one to picture.
    std::function<bool(QWidget&, bool answer)> step;
};

class Program {
public:
    // The order matters. Paths are set before anything reads them, the manual clock, the test MIDI
    // platform and the fixed seed are installed before start-up, and the system file and options
    // are saved first. The hooks then turn the wizard, the welcome and error reports into no-ops,
    // so start-up finds a configured profile and nothing modal waits for a person.
    Program(const QString& folder, int lang)
    {
        AppPaths::setProgramFolder(folder);
        AppPaths::setWritableFolder(folder);
        RunState().InstallLangSource();
        CTimeSource::install(&m_clock);
        m_midi = std::make_shared<CMidiTestPlatform>();
        m_midi->addOutDevice(QStringLiteral("Synth Port"));
        IMidiPlatform::install(m_midi);
        CRandomSource::FixSeed(kSeed);
        CAurSys().Save(AppPaths::SysFile());
        CPrgOpts opts;
        opts.setLang(lang);
        opts.Save(AppPaths::DefaultOptionsFile());
        CStartup::Hooks hooks;
        // The wizard keys never count as held, and the wizard reports success without showing
        // anything.
        hooks.WizardKeysHeld = [] { return false; };
        hooks.RunWizard = [](CRunState&) { return true; };
        hooks.ShowSystemMessage = [](const QString& m) {
            std::fprintf(stderr, "%s\n", qPrintable(m));
        };
        hooks.ShowWelcome = [](QWidget*) {};
        hooks.ReportSaveError = [](const CError&, const QString&) {};
        m_startup = std::make_unique<CStartup>(hooks);
        // The result of start-up is kept for ok(). The window accessors are only meaningful when
        // it is true.
        m_ok = m_startup->Main();
    }

    bool ok() const { return m_ok; }
    frmMain& main() const { return *m_startup->MainWindow(); }

    QWidget* open(const Shot& shot)
    {
        // The ModalDriver below is in place before the menu action fires, so when the options
        // window appears modally, shot.options fills it in and presses OK.
        RunState().CurrentUserProf()->setEditOpts(true);
        ModalDriver<frmOptionsBase> options([&](frmOptionsBase* o) { shot.options(*o); });
        QAction* entry = main().Menus()->Entry(QLatin1String(shot.menuEntry));
        if (!entry)
            return nullptr;
        entry->trigger();
        settle();
        QWidget* w = main().CurrentExercise();
        // Each turn first asks the step whether the question on show is the one to picture. If it
        // is not, the step answers it, the manual clock moves 5 s so timed pauses end, and events
        // settle. The window is returned even when the cap stops the loop first.
        for (int i = 0; w && i < kMaxQuestions && !shot.step(*w, false); ++i) {
            shot.step(*w, true);
            m_clock.advance(kStepMs);
            settle();
        }
        return w;
    }

private:
    CManualTimeSource m_clock{QDateTime(QDate(2026, 12, 13), QTime(10, 0))};
    std::shared_ptr<CMidiTestPlatform> m_midi;
    std::unique_ptr<CStartup> m_startup;
    bool m_ok = false;
};

// The exercise window's frame as the screen shows it, in as few colours as keep it clean.
bool save(QWidget& exercise, const QString& file)
{
    // Inside the MDI area the exercise sits in a QMdiSubWindow. The frame is grabbed instead, so
    // its title bar shows in the picture.
    QWidget* frame = qobject_cast<QMdiSubWindow*>(exercise.parentWidget());
    QWidget* shown = frame ? frame : &exercise;
    shown->raise();
    settle();
    // The rectangle is in global coordinates because grabWindow with window 0 reads the whole
    // screen.
    const QRect place(shown->mapToGlobal(QPoint(0, 0)), shown->size());
    QImage image = shown->screen()
                       ->grabWindow(0, place.x(), place.y(), place.width(), place.height())
                       .toImage();
    // Converting to an 8-bit palette with threshold dither keeps flat colours flat. For PNG, a
    // quality of 0 means the strongest compression.
    image = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    return image.save(file, "PNG", 0);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("aurilo"));
    InstallProgramIcon();
    // The arguments are checked after QApplication is created, which may already have taken Qt's
    // own options out of argv.
    if (argc < 3) {
        std::fprintf(stderr, "usage: screenshots <out-dir> <en|es>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString language = QString::fromLatin1(argv[2]);
    // The profile lives in a temporary folder that is removed when folder goes out of scope.
    QTemporaryDir folder;
    // Any language argument other than "es" selects English.
    Program program(folder.path(), language == QLatin1String("es") ? Lang::Spanish : Lang::English);
    if (!program.ok())
        return 1;
    program.main().show();
    settle();

    const Shot shots[] = {
        {"interval", "mnuIntervalsItem_4",
         [](frmOptionsBase& o) {
             // Both shots set level 5 or 2, clef 1 and OK. The clef matches the default clef
             // numbering from the catalogue header.
             o.findChild<QSlider*>(QStringLiteral("sldLevel"))->setValue(5);
             o.setClave(1);
             button(o, "cmdOK")->click();
         },
         [](QWidget& w, bool answer) {
             auto& ii = static_cast<frmIITest&>(w);
             if (answer)
                 identifyInterval(ii);
             // The interval shot waits for a question with a flat in it.
             return hasFlat(ii);
         }},
        {"chord", "mnuChordsItemSM3_6",
         [](frmOptionsBase& o) {
             o.findChild<QSlider*>(QStringLiteral("sldLevel"))->setValue(2);
             o.setClave(1);
             button(o, "cmdOK")->click();
         },
         [](QWidget& w, bool answer) {
             auto& cf = static_cast<frmCFITest&>(w);
             if (answer)
                 identifyFunction(cf);
             // The last answer's selection would read as this question's answer.
             cf.AnswerTree()->clearSelection();
             // The chord shot waits for a key with two or more signs and a chord with an
             // accidental.
             return keyAndAccidentals(cf);
         }},
    };
    int failures = 0;
    for (const Shot& shot : shots) {
        QWidget* w = program.open(shot);
        if (!w) {
            std::fprintf(stderr, "%s: no window\n", shot.name);
            ++failures;
            continue;
        }
        auto* frame = qobject_cast<QMdiSubWindow*>(w->parentWidget());
        const QString base = QStringLiteral("%1-%2").arg(QLatin1String(shot.name), language);
        // Each picture that fails to save adds one failure, and the loop goes on with the rest.
        failures += save(*w, out.filePath(base + QStringLiteral(".png"))) ? 0 : 1;
        // Maximised: the main window over the whole screen, the exercise over all of it.
        program.main().setGeometry(program.main().screen()->availableGeometry());
        if (frame)
            frame->showMaximized();
        settle();
        failures += save(*w, out.filePath(base + QStringLiteral("-max.png"))) ? 0 : 1;
        if (frame)
            frame->showNormal();
        // The exercise is closed so the next shot opens from the menu in a fresh state.
        button(*w, "cmdClose")->click();
        settle();
    }
    // The program returns 1 if any shot produced no window or failed to save.
    return failures == 0 ? 0 : 1;
}
