/*
 * Opens every key-signature and scale window, first in English and then in Spanish, and checks its
 * layout with the shared layout checks. Options windows stand alone: each is shown and then fitted
 * to its own size. Exercise windows are each framed in a 1000 by 800 MDI area through
 * FrameThenLoad. Every options object made by options<T> is loaded from the fixture's store and
 * held in keep until TearDown, so it lasts longer than the framed exercise built on it. A disabled
 * test saves pictures of the same windows, with the exercises taken once for each clef from 1 to
 * 7.
 */
#include "exercises/keysignatures/frmKSCTest.h"
#include "exercises/keysignatures/frmKSITest.h"
#include "exercises/keysignatures/frmKSOptions.h"
#include "exercises/protocol/testing/ExerciseWindowTest.h"
#include "exercises/protocol/testing/LayoutChecks.h"
#include "exercises/protocol/testing/MdiFrame.h"
#include "exercises/scales/frmSCTest.h"
#include "exercises/scales/frmSEOptions.h"
#include "exercises/scales/frmSETest.h"
#include "exercises/scales/frmSITest.h"
#include "exercises/scales/frmSOptions.h"

#include <functional>
#include <vector>

namespace {

// Every window of the key-signature and scale families, in English and Spanish, laid out as it
// first shows.
class ScaleLayout : public ExerciseWindowTest<frmSOptions, frmSCTest> {
protected:
    // Pairs a caption, used in failure messages and file names, with a factory that builds a new
    // window each time it is called, so every language gets fresh windows.
    struct Shown {
        const char* name;
        std::function<QWidget*()> open;
    };

    // A type of -1 keeps whatever test type Load read, which is how the ear-training options are
    // made here. Each object goes into keep so that TearDown deletes it.
    template <class TOptions> TOptions* options(int type)
    {
        auto* o = new TOptions;
        o->setOptionsStore(&store);
        o->Load();
        if (type != -1)
            o->setTestType(type);
        keep << o;
        return o;
    }
    // Returns a factory rather than a window, so the options and the exercise are made only when
    // it is called, after setLanguage has run for that pass.
    template <class TExercise, class TOptions> std::function<frmExerciseBase*()> exercise(int type)
    {
        return [this, type] { return new TExercise(host, &keyboard, options<TOptions>(type)); };
    }
    std::vector<std::pair<const char*, std::function<frmExerciseBase*()>>> exercises()
    {
        // Types 5 to 8 are the catalogue numbers of these four exercises; frmSETest passes -1, so
        // its options keep the loaded type.
        return {{"frmKSCTest", exercise<frmKSCTest, frmKSOptions>(5)},
                {"frmKSITest", exercise<frmKSITest, frmKSOptions>(6)},
                {"frmSCTest", exercise<frmSCTest, frmSOptions>(7)},
                {"frmSITest", exercise<frmSITest, frmSOptions>(8)},
                {"frmSETest", exercise<frmSETest, frmSEOptions>(-1)}};
    }
    std::vector<Shown> optionWindows()
    {
        return {{"frmKSOptions 5", [this] { return options<frmKSOptions>(5); }},
                {"frmSOptions 7", [this] { return options<frmSOptions>(7); }},
                {"frmSOptions 8", [this] { return options<frmSOptions>(8); }},
                {"frmSEOptions", [this] { return options<frmSEOptions>(-1); }}};
    }
    // Deletes the kept windows first and then lets the base fixture tear down. Because keep holds
    // them through QPointer, a window already destroyed reads as null, and deleting null does
    // nothing.
    void TearDown() override
    {
        for (auto& w : keep)
            delete w.data();
        ExerciseWindowTest::TearDown();
    }

    QList<QPointer<QWidget>> keep;
};

TEST_F(ScaleLayout, OptionWindowsShowTheirControlsWholeInBothLanguages)
{
    for (int lang : {Lang::English, Lang::Spanish}) {
        setLanguage(lang);
        for (const Shown& s : optionWindows()) {
            QWidget* w = s.open();
            w->show();
            // Adjusting after show lets the visible layout settle at its preferred size before
            // Untidy measures it; an empty list from Untidy is a pass.
            w->adjustSize();
            EXPECT_EQ(Untidy(w), QStringList()) << s.name << " lang " << lang;
            // Only hidden here; the object stays alive in keep until TearDown.
            w->hide();
        }
    }
}

TEST_F(ScaleLayout, FramedExerciseWindowsGrowToTheirCaptionsInBothLanguages)
{
    QMdiArea mdi;
    mdi.resize(1000, 800);
    mdi.show();
    for (int lang : {Lang::English, Lang::Spanish}) {
        setLanguage(lang);
        for (const auto& [name, make] : exercises()) {
            frmExerciseBase* w = make();
            // The faults of the frame and those of the window are joined into one list, so a
            // single empty list means both checks passed.
            QMdiSubWindow* frame = FrameThenLoad(mdi, w);
            EXPECT_EQ(FrameFaults(frame) + Untidy(w), QStringList()) << name << " lang " << lang;
            // Leaves one frame at a time in the area before the next window is opened.
            delete frame;
        }
    }
}

// Run by hand (--gtest_also_run_disabled_tests) to look at the windows.
TEST_F(ScaleLayout, DISABLED_Screenshots)
{
    for (int lang : {Lang::English, Lang::Spanish}) {
        setLanguage(lang);
        // Gives names such as /tmp/scales-frmSOptions 7-es.png.
        const char* suffix = lang == Lang::English ? "en" : "es";
        for (const Shown& s : optionWindows()) {
            QWidget* w = s.open();
            w->show();
            w->adjustSize();
            const QString path =
                QStringLiteral("/tmp/scales-%1-%2.png").arg(QLatin1String(s.name), QLatin1String(suffix));
            EXPECT_TRUE(w->grab().save(path)) << path.toStdString();
            w->hide();
        }
        QMdiArea mdi;
        mdi.resize(1000, 800);
        mdi.show();
        // setClave runs on the options before framing, so each of the seven clefs is drawn into
        // its own picture.
        for (int clef = 1; clef <= 7; ++clef)
            for (const auto& [name, make] : exercises()) {
                frmExerciseBase* w = make();
                w->Options()->setClave(clef);
                QMdiSubWindow* frame = FrameThenLoad(mdi, w);
                const QString path = QStringLiteral("/tmp/scales-framed-%1-clef%2-%3.png")
                                         .arg(QLatin1String(name))
                                         .arg(clef)
                                         .arg(QLatin1String(suffix));
                EXPECT_TRUE(frame->grab().save(path)) << path.toStdString();
                delete frame;
            }
    }
}

} // namespace
