/*
 * Opens every options and exercise window of the interval family in English and Spanish and checks
 * the shown windows for layout faults with Untidy. Exercise windows placed in an MDI area must
 * also pass FrameFaults, and a disabled test saves screenshots of both kinds. Each options window
 * gets the fixture's store and is loaded before use, and each exercise window is built over such
 * an options window. Windows opened through openOptions and openExercise are kept in a list of
 * QPointers and deleted in TearDown.
 */
#include "exercises/intervals/frmICOptions.h"
#include "exercises/intervals/frmICTest.h"
#include "exercises/intervals/frmIIOptions.h"
#include "exercises/intervals/frmIITest.h"
#include "exercises/intervals/tests/IntervalFakes.h"
#include "exercises/protocol/testing/LayoutChecks.h"
#include "exercises/protocol/testing/MdiFrame.h"

#include <functional>

namespace {

// Every window of the family, in English and Spanish, laid out as it first shows.
class IntervalLayout : public IntervalWindowTest<frmICOptions, frmICTest> {
protected:
    // Pairs a window's name, used in failure messages, with a factory that opens it loaded.
    struct Shown {
        const char* name;
        std::function<QWidget*()> open;
    };

    // Builds the windows anew on each call, so each language pass opens new windows after
    // setLanguage.
    std::vector<Shown> windowsToShow()
    {
        return {
            {"frmICOptions", [this] { return openOptions(new frmICOptions); }},
            {"frmIIOptions", [this] { return openOptions(new frmIIOptions); }},
            {"frmICTest",
             [this] {
                 auto* o = openOptions(new frmICOptions);
                 return openExercise(new frmICTest(host, &keyboard, o));
             }},
            {"frmIITest",
             [this] {
                 auto* o = openOptions(new frmIIOptions);
                 return openExercise(new frmIITest(host, &keyboard, o));
             }},
        };
    }
    // Exercise factories that skip the Load step and the keep list of openExercise; FrameThenLoad
    // receives them as built.
    struct Framed {
        const char* name;
        std::function<frmExerciseBase*()> make;
    };

    std::vector<Framed> exercisesToFrame()
    {
        return {
            {"frmICTest",
             [this] { return new frmICTest(host, &keyboard, openOptions(new frmICOptions)); }},
            {"frmIITest",
             [this] { return new frmIITest(host, &keyboard, openOptions(new frmIIOptions)); }},
        };
    }
    // Attaches the fixture store before Load so the options read from it, then keeps the window
    // for teardown.
    template <class T> T* openOptions(T* o)
    {
        o->setOptionsStore(&store);
        o->Load();
        keep << o;
        return o;
    }
    QWidget* openExercise(frmExerciseBase* w)
    {
        w->Load();
        keep << w;
        return w;
    }
    void TearDown() override
    {
        // A QPointer reads null once its window has been deleted, for example with its MDI frame,
        // and deleting null does nothing.
        for (auto& w : keep)
            delete w.data();
        IntervalWindowTest::TearDown();
    }

    QList<QPointer<QWidget>> keep;
};

TEST_F(IntervalLayout, EveryWindowShowsItsControlsWholeInBothLanguages)
{
    for (int lang : {Lang::English, Lang::Spanish}) {
        setLanguage(lang);
        for (const Shown& s : windowsToShow()) {
            QWidget* w = s.open();
            w->show();
            w->adjustSize();
            EXPECT_EQ(Untidy(w), QStringList()) << s.name << " lang " << lang;
            w->hide();
        }
    }
}

TEST_F(IntervalLayout, FramedExerciseWindowsGrowToTheirCaptionsInBothLanguages)
{
    // A 1000x800 MDI area hosts each framed exercise in turn.
    QMdiArea mdi;
    mdi.resize(1000, 800);
    mdi.show();
    for (int lang : {Lang::English, Lang::Spanish}) {
        setLanguage(lang);
        for (const Framed& f : exercisesToFrame()) {
            frmExerciseBase* w = f.make();
            QMdiSubWindow* frame = FrameThenLoad(mdi, w);
            EXPECT_EQ(FrameFaults(frame) + Untidy(w), QStringList()) << f.name << " lang " << lang;
            // Deleting the subwindow also deletes the exercise widget it holds.
            delete frame;
        }
    }
}

// Run by hand (--gtest_also_run_disabled_tests) to look at the windows.
TEST_F(IntervalLayout, DISABLED_Screenshots)
{
    for (int lang : {Lang::English, Lang::Spanish}) {
        setLanguage(lang);
        for (const Shown& s : windowsToShow()) {
            QWidget* w = s.open();
            w->show();
            w->adjustSize();
            // Files are named by window and language code, one per window and language.
            const QString path = QStringLiteral("/tmp/intervals-%1-%2.png")
                                     .arg(QLatin1String(s.name))
                                     .arg(lang == Lang::English ? "en" : "es");
            EXPECT_TRUE(w->grab().save(path)) << path.toStdString();
            w->hide();
        }
        QMdiArea mdi;
        mdi.resize(1000, 800);
        mdi.show();
        for (const Framed& f : exercisesToFrame()) {
            QMdiSubWindow* frame = FrameThenLoad(mdi, f.make());
            const QString path = QStringLiteral("/tmp/intervals-framed-%1-%2.png")
                                     .arg(QLatin1String(f.name))
                                     .arg(lang == Lang::English ? "en" : "es");
            EXPECT_TRUE(frame->grab().save(path)) << path.toStdString();
            delete frame;
        }
    }
}

} // namespace
