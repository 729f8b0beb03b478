/*
 * Checks that the harmonic-function windows show their controls whole in English and Spanish: the
 * options form, the construction and identification exercises, and the triad and seventh quality
 * dialogs. The fixture installs a manual clock, a switchable language source and a fixed random
 * seed. It keeps every widget it creates in a list of guarded pointers for TearDown to delete.
 * Untidy and FrameFaults return their findings as string lists, so each check expects an empty
 * list. The framed tests play 40 questions each, so that many different labels get laid out.
 */
#include "base/testing/CManualTimeSource.h"
#include "exercises/ExerciseCatalogue.h"
#include "exercises/functions/frmCFCTest.h"
#include "exercises/functions/frmCFITest.h"
#include "exercises/functions/frmCFOptions.h"
#include "exercises/functions/frmSeventh.h"
#include "exercises/functions/frmTriad.h"
#include "exercises/protocol/testing/LayoutChecks.h"
#include "exercises/protocol/testing/MdiFrame.h"
#include "exercises/protocol/testing/ProtocolFakes.h"
#include "generate/CRandomSource.h"
#include "store/CAllExeOpts.h"
#include "text/TextIds.h"
#include "text/TextTable.h"
#include "text/testing/ModalDriver.h"

#include <gtest/gtest.h>

#include <QPointer>

#include <functional>

namespace {

// The family's windows, in English and Spanish, laid out as they first show.
class FunctionLayout : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        CTimeSource::install(&clock);
        // The lambda reads the language member on every call, so a test switches language just by
        // assigning to it before creating windows.
        SetLangSource([this] { return language; });
        LoadAppTitle();
        // A fixed seed makes the drawn questions, and so the labels the framed tests meet, the
        // same on every run.
        CRandomSource::FixSeed(26);
        host.keyboard = &keyboard;
    }
    void TearDown() override
    {
        // A QPointer reads null once its widget has been deleted elsewhere, and deleting a null
        // pointer does nothing.
        for (auto& w : keep)
            delete w.data();
        // Deferred deletions are flushed before the seed, language source and clock are released,
        // reversing the order SetUp installed them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CRandomSource::ReleaseSeed();
        SetLangSource(nullptr);
        CTimeSource::install(nullptr);
    }

    // Level 18 asks every family, so the longest labels come up.
    frmCFOptions* openOptions(int type = TestTypes::HarmonicFunctionConstruction)
    {
        auto* o = new frmCFOptions;
        o->setOptionsStore(&store);
        o->Load();
        o->setTestType(type);
        o->ApplyLevel(18);
        keep << o;
        return o;
    }
    frmCFCTest* makeExercise()
    {
        auto* w = new frmCFCTest(host, &keyboard, openOptions());
        keep << w;
        return w;
    }
    frmCFITest* makeIdentification()
    {
        auto* w = new frmCFITest(host, &keyboard,
                                 openOptions(TestTypes::HarmonicFunctionIdentification));
        keep << w;
        return w;
    }
    // Both quality dialogs as the longest function of their family shows them.
    QList<frmQualityDialog*> askQualities()
    {
        QList<frmQualityDialog*> dialogs{new frmTriad, new frmSeventh};
        for (frmQualityDialog* d : dialogs) {
            keep << d;
            d->Ask(LoadText(TextId::Scale) + QLatin1Char(':'),
                   QStringLiteral("Minor Harmonic Scale Of C Sharp"), LoadText(TextId::VIIDegree));
        }
        return dialogs;
    }

    int language = Lang::English;
    CManualTimeSource clock;
    FakeHost host;
    FakeKeyboard keyboard;
    CAllExeOpts store;
    // Guarded pointers to every widget the fixture created, deleted in TearDown.
    QList<QPointer<QWidget>> keep;
};

TEST_F(FunctionLayout, EveryWindowShowsItsControlsWholeInBothLanguages)
{
    for (int lang : {Lang::English, Lang::Spanish}) {
        language = lang;
        // The options form is opened here with test type 27 rather than the default construction
        // type.
        for (QWidget* w : {static_cast<QWidget*>(openOptions(27)),
                           static_cast<QWidget*>(makeExercise()),
                           static_cast<QWidget*>(makeIdentification())}) {
            // Only the exercise windows go through Load before showing, because openOptions has
            // already loaded the options form.
            if (auto* exercise = qobject_cast<frmExerciseBase*>(w))
                exercise->Load();
            w->show();
            // Each window is checked at the size adjustSize gives it from its own size hint.
            w->adjustSize();
            EXPECT_EQ(Untidy(w), QStringList()) << w->objectName().toStdString() << " lang " << lang;
            w->hide();
        }
        for (frmQualityDialog* d : askQualities()) {
            EXPECT_EQ(Untidy(d), QStringList()) << d->objectName().toStdString() << " lang " << lang;
            // Rejecting closes each dialog before the next language asks them again.
            d->reject();
        }
    }
}

TEST_F(FunctionLayout, TheFramedConstructionWindowGrowsToItsLabelsInBothLanguages)
{
    QMdiArea mdi;
    // A fixed 1000 by 800 area gives the frame the same room in both languages.
    mdi.resize(1000, 800);
    mdi.show();
    for (int lang : {Lang::English, Lang::Spanish}) {
        language = lang;
        frmCFCTest* w = makeExercise();
        // The exercise is framed in the area through FrameThenLoad, and the returned frame is what
        // FrameFaults checks.
        QMdiSubWindow* frame = FrameThenLoad(mdi, w);
        // The longest function name of all, and its key.
        for (int i = 0; i < 40; ++i) {
            EXPECT_EQ(FrameFaults(frame) + Untidy(w), QStringList())
                << "lang " << lang << " " << w->Question().labelId;
            // Each round clicks cmdTell, advances the manual clock by 3000 and processes events
            // before the next check, which reports the current question's labelId on failure.
            w->findChild<QPushButton*>(QStringLiteral("cmdTell"))->click();
            clock.advance(3000);
            QCoreApplication::processEvents();
        }
        delete frame;
    }
}

TEST_F(FunctionLayout, TheFramedIdentificationWindowGrowsToItsKeysInBothLanguages)
{
    QMdiArea mdi;
    mdi.resize(1000, 800);
    mdi.show();
    for (int lang : {Lang::English, Lang::Spanish}) {
        language = lang;
        frmCFITest* w = makeIdentification();
        QMdiSubWindow* frame = FrameThenLoad(mdi, w);
        for (int i = 0; i < 40; ++i) {
            EXPECT_EQ(FrameFaults(frame) + Untidy(w), QStringList())
                << "lang " << lang << " " << w->Question().labelId;
            // Any QDialog the driver is handed is accepted at once, so the loop is not left
            // waiting on a modal box after the tell click.
            ModalDriver<QDialog> told([](QDialog* box) { box->accept(); });
            w->findChild<QPushButton*>(QStringLiteral("cmdTell"))->click();
            keyboard.finish();
            QCoreApplication::processEvents();
        }
        delete frame;
    }
}

// Run by hand (--gtest_also_run_disabled_tests) to look at the windows.
TEST_F(FunctionLayout, DISABLED_Screenshots)
{
    QMdiArea mdi;
    mdi.resize(1000, 800);
    mdi.show();
    for (int lang : {Lang::English, Lang::Spanish}) {
        language = lang;
        // The suffix keeps the English and Spanish images apart in /tmp.
        const char* suffix = lang == Lang::English ? "en" : "es";
        frmCFOptions* o = openOptions();
        o->show();
        o->adjustSize();
        EXPECT_TRUE(o->grab().save(QStringLiteral("/tmp/functions-frmCFOptions-%1.png").arg(suffix)));
        o->hide();
        frmCFCTest* w = makeExercise();
        QMdiSubWindow* frame = FrameThenLoad(mdi, w);
        // One note found, as the user sees it halfway.
        CNote first = *w->Question().chord.Note(1);
        w->notNotifyNote(first);
        EXPECT_TRUE(frame->grab().save(QStringLiteral("/tmp/functions-frmCFCTest-%1.png").arg(suffix)));
        delete frame;
        frmCFITest* id = makeIdentification();
        frame = FrameThenLoad(mdi, id);
        EXPECT_TRUE(frame->grab().save(QStringLiteral("/tmp/functions-frmCFITest-%1.png").arg(suffix)));
        delete frame;
        for (frmQualityDialog* d : askQualities()) {
            EXPECT_TRUE(d->grab().save(
                QStringLiteral("/tmp/functions-%1-%2.png").arg(d->objectName(), suffix)));
            d->reject();
        }
    }
}

} // namespace
