/*
 * Checks the layout of the chord options and exercise windows in English and in Spanish, with
 * Untidy returning an empty list when nothing is wrong. Each window comes from a factory in
 * windowsToShow that is called only after the language is set, so its captions are built in that
 * language. The first test shows each window, sizes it to its content and checks it. The second
 * frames exercise windows in an MDI area and adds the frame's faults to the widget's. A disabled
 * test saves grabs of the same windows, plus a told answer, to /tmp.
 */
#include "exercises/ExerciseCatalogue.h"
#include "exercises/chords/frmCCTest.h"
#include "exercises/chords/frmCITest.h"
#include "exercises/chords/tests/ChordWindowFixture.h"
#include "exercises/protocol/testing/LayoutChecks.h"
#include "exercises/protocol/testing/MdiFrame.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidget>

#include <functional>

namespace {

// Every window of the family, list and tree forms, in English and Spanish.
class ChordLayout : public ChordWindowTest<frmCCTest> {
protected:
    // The window is built by open only when the test calls it, so it takes whatever language is
    // current at that moment; name labels failure messages and screenshot files.
    struct Shown {
        QString name;
        std::function<QWidget*()> open;
    };

    // Loads the fixture's store first and switches the type afterwards; the window goes into keep
    // so TearDown deletes it.
    frmCCOptions* openOptions(int type)
    {
        auto* o = new frmCCOptions;
        o->setOptionsStore(&store);
        o->Load();
        o->setTestType(type);
        keep << o;
        return o;
    }
    frmExerciseBase* makeExercise(int type)
    {
        frmCCOptions* o = openOptions(type);
        // Construction types get frmCCTest and identification types frmCITest, both over the same
        // options window; callers decide whether the exercise goes into keep.
        if (ChordKinds::IsConstruction(type))
            return new frmCCTest(host, &keyboard, o);
        return new frmCITest(host, &keyboard, o);
    }
    // Options in list and tree form; construction and identification, the latter both forms.
    std::vector<Shown> windowsToShow()
    {
        std::vector<Shown> shown;
        // Two options windows, one per type, named like "frmCCOptions-<type>".
        for (int type : {TestTypes::SeventhConstruction, TestTypes::MixedChordConstruction})
            shown.push_back({QStringLiteral("frmCCOptions-%1").arg(type), [this, type] {
                                 return static_cast<QWidget*>(openOptions(type));
                             }});
        // One construction and two identification exercises, named by class and type, each loaded
        // before it is returned.
        for (int type : {TestTypes::NinthConstruction, TestTypes::SeventhIdentification,
                         TestTypes::MixedChordIdentification})
            shown.push_back({QStringLiteral("%1-%2").arg(
                                 QLatin1String(ChordKinds::IsConstruction(type) ? "frmCCTest"
                                                                                : "frmCITest"))
                                 .arg(type),
                             [this, type] {
                                 frmExerciseBase* w = makeExercise(type);
                                 w->Load();
                                 keep << w;
                                 return static_cast<QWidget*>(w);
                             }});
        return shown;
    }
    void TearDown() override
    {
        // A QPointer turns null once its widget is destroyed elsewhere, and deleting null does
        // nothing, so windows already gone are skipped.
        for (auto& w : keep)
            delete w.data();
        ChordWindowTest::TearDown();
    }

    // Every window built for a test, deleted in TearDown.
    QList<QPointer<QWidget>> keep;
};

TEST_F(ChordLayout, EveryWindowShowsItsControlsWholeInBothLanguages)
{
    for (int lang : {Lang::English, Lang::Spanish}) {
        // Set before windowsToShow is called, so every window in this pass is built in this
        // language.
        language = lang;
        for (const Shown& s : windowsToShow()) {
            QWidget* w = s.open();
            w->show();
            w->adjustSize();
            // The failure message carries the window's name and the language, so a fault points to
            // one window in one language.
            EXPECT_EQ(Untidy(w), QStringList()) << s.name.toStdString() << " lang " << lang;
            w->hide();
        }
    }
}

TEST_F(ChordLayout, FramedExerciseWindowsGrowToTheirCaptionsInBothLanguages)
{
    QMdiArea mdi;
    mdi.resize(1000, 800);
    mdi.show();
    for (int lang : {Lang::English, Lang::Spanish}) {
        language = lang;
        for (int type : {TestTypes::TriadConstruction, TestTypes::EleventhThirteenthIdentification}) {
            // Each type is framed in the 1000 by 800 area, and the frame's faults are joined to
            // the inner widget's so that one comparison covers both.
            QMdiSubWindow* frame = FrameThenLoad(mdi, makeExercise(type));
            EXPECT_EQ(FrameFaults(frame) + Untidy(frame->widget()), QStringList())
                << type << " lang " << lang;
            delete frame;
        }
    }
}

// Run by hand (--gtest_also_run_disabled_tests) to look at the windows.
TEST_F(ChordLayout, DISABLED_Screenshots)
{
    for (int lang : {Lang::English, Lang::Spanish}) {
        language = lang;
        for (const Shown& s : windowsToShow()) {
            QWidget* w = s.open();
            w->show();
            w->adjustSize();
            // For example "/tmp/chords-frmCITest-<type>-es.png" for a Spanish identification
            // window.
            const QString path = QStringLiteral("/tmp/chords-%1-%2.png")
                                     .arg(s.name, QLatin1String(lang == Lang::English ? "en" : "es"));
            EXPECT_TRUE(w->grab().save(path)) << path.toStdString();
            w->hide();
        }
        // The widest chords, told: seven notes with their accidentals.
        frmExerciseBase* told = makeExercise(TestTypes::EleventhThirteenthConstruction);
        told->Load();
        keep << told;
        told->show();
        // Telling the answer fills the staff with the whole chord, so the grab shows the widest
        // notes the window must hold.
        told->findChild<QPushButton*>(QStringLiteral("cmdTell"))->click();
        EXPECT_TRUE(told->grab().save(QStringLiteral("/tmp/chords-told-%1.png")
                                          .arg(QLatin1String(lang == Lang::English ? "en" : "es"))));
    }
}

} // namespace
