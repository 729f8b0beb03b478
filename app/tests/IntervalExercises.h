/*
 * Builds the four interval exercises as Exercise records for the end-to-end runs. Each record
 * pairs a test type and its menu entry with an options step that adjusts the dialog and presses
 * OK. It then lists answer actions that read the current question from the exercise window and
 * answer it right, answer it wrong, ask to be told, and, for the two ear-training exercises,
 * repeat the question. Every action works only through typed notes, a selection or named buttons,
 * so the window is driven as a user would drive it.
 */
#pragma once

#include "app/tests/ExerciseEndToEnd.h"
#include "exercises/intervals/CIEJudge.h"
#include "exercises/intervals/IEAnswerButtons.h"
#include "exercises/intervals/IdentificationAnswer.h"
#include "exercises/intervals/IntervalList.h"
#include "exercises/intervals/frmICOptions.h"
#include "exercises/intervals/frmICTest.h"
#include "exercises/intervals/frmIEOptions.h"
#include "exercises/intervals/frmIETest.h"
#include "exercises/intervals/frmIIOptions.h"
#include "exercises/intervals/frmIITest.h"
#include "text/frmMessBox.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

// The four interval exercises as the end-to-end runs answer them: right, wrong, told, repeated.
namespace IntervalExercises {

using namespace EndToEnd;

inline void constructRight(frmExerciseBase& w)
{
    // The cast holds only for a construction window, which kConstruction is the only record to
    // pass here; the right answer types the question's second note with its own accidental.
    const CNote& second = *static_cast<frmICTest&>(w).Question().Note2();
    typeNote(w, second.Note(), second.Accidental());
}

inline void constructWrong(frmExerciseBase& w)
{
    // The next letter never names the same note, whatever the accidental.
    const CNote& second = *static_cast<frmICTest&>(w).Question().Note2();
    // Example: a second note with letter 6 gives (6 + 1) % 7 = 0, wrapping to the first letter
    // rather than leaving the seven.
    typeNote(w, (second.Note() + 1) % 7, second.Accidental());
}

// Linear search over every number and quality pair for the one whose AnswerId equals id; when none
// matches it returns {-1, -1}.
inline std::pair<int, int> selectionFor(int id)
{
    for (int number = 0; number < IdentificationAnswer::kNumbers; ++number)
        for (int quality = 0; quality < IdentificationAnswer::kQualities; ++quality)
            if (IdentificationAnswer::AnswerId(number, quality) == id)
                return {number, quality};
    return {-1, -1};
}

inline void identifyRight(frmExerciseBase& w)
{
    auto& ii = static_cast<frmIITest&>(w);
    const auto [number, quality] = selectionFor(ii.Question().ID());
    // The selected pair maps back to the question's ID, and cmdDone submits it.
    ii.Select(number, quality);
    button(w, "cmdDone")->click();
}

inline void identifyWrong(frmExerciseBase& w)
{
    auto& ii = static_cast<frmIITest&>(w);
    const int id = ii.Question().ID();
    const auto [number, quality] = selectionFor(id);
    // The wrong answer keeps the number and swaps the quality: Augmented, or Diminished when the
    // question is already augmented.
    ii.Select(number, quality == IdentificationAnswer::Augmented ? IdentificationAnswer::Diminished
                                                                 : IdentificationAnswer::Augmented);
    // If the swapped pair still yields the question's ID, the next number is taken instead,
    // wrapping at kNumbers and keeping the original quality.
    if (ii.SelectedId() == id)
        ii.Select((number + 1) % IdentificationAnswer::kNumbers, quality);
    button(w, "cmdDone")->click();
}

inline void tellOnStaff(frmExerciseBase& w)
{
    button(w, "cmdTell")->click();
}

// Identification tells the name in a message box.
inline void tellInBox(frmExerciseBase& w)
{
    QString told;
    // The driver is created before the click so it is in place when cmdTell opens the box; it
    // copies lblMess and accepts the box.
    ModalDriver<frmMessBox> box([&](frmMessBox* b) {
        told = b->findChild<QLabel*>(QStringLiteral("lblMess"))->text();
        b->accept();
    });
    const QString name = static_cast<frmIITest&>(w).Question().Name();
    button(w, "cmdTell")->click();
    EXPECT_EQ(told, name);
}

inline const CInterval& heard(frmExerciseBase& w)
{
    return static_cast<frmIETest&>(w).Question();
}

// The button naming the interval heard (compound ones by their simple form), or the next one.
inline void clickInterval(frmExerciseBase& w, int offset)
{
    // Subtracting 1 turns the button's semitone count into an index into kButtons; with offset 1,
    // a count of 12 gives (12 - 1 + 1) % 12 = 0, so the wrong answer wraps to the first button.
    const int index = (CIEJudge::ButtonSemitones(heard(w).Semitones()) - 1 + offset) % 12;
    button(w, IEAnswerButtons::kButtons[index].name)->click();
}

inline void hearRight(frmExerciseBase& w)
{
    clickInterval(w, 0);
}

inline void hearWrong(frmExerciseBase& w)
{
    clickInterval(w, 1);
}

inline void repeatQuestion(frmExerciseBase& w)
{
    button(w, "cmdRepeat")->click();
}

// Construction is the only record that casts the dialog, because it uses frmICOptions' own
// setters; it limits questions to the first three IDs from PerfectIds and asks for descending
// intervals.
inline const Exercise kConstruction{
    TestTypes::IntervalConstruction, "mnuIntervalsItem_2",
    [](frmOptionsBase& o) {
        auto& ic = static_cast<frmICOptions&>(o);
        ic.setClave(2);
        ic.CheckIntervals(IntervalList::PerfectIds().mid(0, 3));
        ic.setAccidentals(2);
        ic.findChild<QRadioButton*>(QStringLiteral("optDesc"))->click();
        checkOk(o);
    },
    constructRight, constructWrong, tellOnStaff};

// Identification's tell action is tellInBox, because its Tell shows the interval's name in a
// message box rather than on the staff.
inline const Exercise kIdentification{
    TestTypes::IntervalIdentification, "mnuIntervalsItem_4",
    [](frmOptionsBase& o) {
        o.findChild<QSlider*>(QStringLiteral("sldLevel"))->setValue(5);
        o.setClave(3);
        checkOk(o);
    },
    identifyRight, identifyWrong, tellInBox};

// The reference checkbox is cleared, and repeatQuestion is given as a fifth action that the
// construction and identification records lack.
inline const Exercise kMelodic{
    TestTypes::MelodicIntervalEarTraining, "mnuIntervalsItemSM2_0",
    [](frmOptionsBase& o) {
        o.findChild<QSlider*>(QStringLiteral("sldLevel"))->setValue(4);
        o.findChild<QRadioButton*>(QStringLiteral("optDesc"))->click();
        o.findChild<QCheckBox*>(QStringLiteral("chkReference"))->setChecked(false);
        checkOk(o);
    },
    hearRight, hearWrong, tellOnStaff, repeatQuestion};

inline const Exercise kHarmonic{
    TestTypes::HarmonicIntervalEarTraining, "mnuIntervalsItemSM2_1",
    [](frmOptionsBase& o) {
        o.findChild<QSlider*>(QStringLiteral("sldLevel"))->setValue(2);
        o.findChild<QSlider*>(QStringLiteral("sldSpeed"))->setValue(20);
        o.setClave(2);
        checkOk(o);
    },
    hearRight, hearWrong, tellOnStaff, repeatQuestion};

} // namespace IntervalExercises
