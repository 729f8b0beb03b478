/*
 * Drives DoTest end to end: it builds an options window through one factory and, when the options
 * go through, an exercise through a second factory that the fake host receives inside its MDI
 * area. The fixture installs a manual clock and English text, and gives the fake host a keyboard
 * and an MDI area. run() keeps the options window in a QPointer and counts the exercises built.
 * The current user profile's edit-options flag, set by editOpts, decides whether the options
 * window is shown first. TearDown closes any exercise still open, flushes deferred deletes and
 * only then undoes the global installs.
 */
#include "exercises/protocol/ExerciseStarter.h"
#include "base/testing/CManualTimeSource.h"
#include "exercises/protocol/testing/ProtocolFakes.h"
#include "store/CAllExeOpts.h"
#include "store/CRunState.h"
#include "store/CUserProf.h"
#include "text/TextTable.h"

#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

#include <memory>

namespace {

class Starter : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestApplication();
        CTimeSource::install(&clock);
        SetLangSource([] { return Lang::English; });
        LoadAppTitle();
        host.keyboard = &keyboard;
        mdi = std::make_unique<QMdiArea>();
        host.mdi = mdi.get();
    }
    void TearDown() override
    {
        if (started)
            started->CloseExercise();
        // Windows queued for deferred deletion are destroyed here, while the MDI area and the
        // installed profile, language and clock still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mdi.reset();
        RunState().SetCurrentUserProf(nullptr);
        SetLangSource(nullptr);
        CTimeSource::install(nullptr);
    }

    frmExerciseBase* run(int type, bool okAfterType = true)
    {
        started = DoTest(
            host,
            [&](QWidget* owner) {
                // Type -1 builds the options window already set to type 2, which is why those
                // cases expect type 2 and key "2"; any other type builds it with -1.
                auto* o = new FakeOptions(owner, type == -1 ? 2 : -1);
                o->setOptionsStore(&store);
                o->okAfterType = okAfterType;
                optionsMade = o;
                return o;
            },
            [&](IExerciseHost& h, IExerciseKeyboard* k, frmOptionsBase* o) {
                ++exercisesMade;
                return new FakeExercise(h, k, o);
            },
            type);
        return started;
    }
    void editOpts(bool on)
    {
        auto profile = std::make_shared<CUserProf>();
        profile->setEditOpts(on);
        RunState().SetCurrentUserProf(profile);
    }

    CManualTimeSource clock;
    FakeHost host;
    FakeKeyboard keyboard;
    std::unique_ptr<QMdiArea> mdi;
    CAllExeOpts store;
    // These QPointers go null once their window is deleted, which the cancel test relies on and
    // TearDown uses to skip an exercise that is already gone.
    QPointer<frmOptionsBase> optionsMade;
    QPointer<frmExerciseBase> started;
    int exercisesMade = 0;
};

TEST_F(Starter, ConfirmedOptionsOpenTheExerciseInTheFrame)
{
    ModalDriver<frmOptionsBase> driver(
        [](frmOptionsBase* o) { o->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click(); });
    frmExerciseBase* w = run(-1);
    EXPECT_TRUE(driver.ran());
    ASSERT_NE(w, nullptr);
    EXPECT_NE(qobject_cast<QMdiSubWindow*>(w->parentWidget()), nullptr);
    EXPECT_EQ(host.started, std::vector<QWidget*>{w});
    EXPECT_EQ(static_cast<FakeExercise*>(w)->asked, 1);
    EXPECT_EQ(w->Options(), optionsMade.data());
    w->CloseExercise();
    // The confirmed options are expected under key "2" once the exercise has closed.
    EXPECT_TRUE(store.Contains(QStringLiteral("2")));
}

TEST_F(Starter, CancelledOptionsStartNothingAndStoreNothing)
{
    ModalDriver<frmOptionsBase> driver([](frmOptionsBase* o) {
        o->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    EXPECT_EQ(run(-1), nullptr);
    EXPECT_EQ(exercisesMade, 0);
    EXPECT_EQ(host.uiChanges, 1);
    EXPECT_EQ(store.Count(), 0);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The cancelled options window is expected to be gone once deferred deletes are flushed.
    EXPECT_TRUE(optionsMade.isNull());
}

TEST_F(Starter, WithoutEditOptsTheStoredOptionsStartAtOnceAndAreNotStored)
{
    editOpts(false);
    // Only the progression window's own OK (its libraries loaded) lets it start and store.
    const struct {
        int type;
        bool okAfterType;
        bool starts;
        bool stored;
    } cases[] = {{-1, true, true, false},
                 {4, true, true, false},
                 {28, true, true, true},
                 {28, false, false, false}};
    for (const auto& c : cases) {
        // The fixture is shared by all cases, so the count is reset here and the store is cleared
        // at the end of each case.
        exercisesMade = 0;
        frmExerciseBase* w = run(c.type, c.okAfterType);
        EXPECT_EQ(w != nullptr, c.starts) << c.type;
        EXPECT_EQ(exercisesMade, c.starts ? 1 : 0) << c.type;
        if (w) {
            EXPECT_EQ(w->TestType(), c.type == -1 ? 2 : c.type);
            w->CloseExercise();
        }
        const int key = c.type == -1 ? 2 : c.type;
        EXPECT_EQ(store.Contains(QString::number(key)), c.stored) << c.type;
        store.Clear();
    }
}

} // namespace
