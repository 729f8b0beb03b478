/*
 * Lets the user pick a chord from a catalogue tree, build it on the current note in the chosen
 * inversion, see it on the staff and hear it. The tree's current-item signal drives Rebuild.
 * Rebuild builds into a local CChord and stores it in m_chord only on success, and Redraw and
 * PlayItem then read m_chord. The inversion radio buttons set m_inversion and rebuild, while
 * enableInversions keeps the usable buttons and m_inversion within the chord's note count. The
 * base class locks the tree and the inversion frame during playback and calls Rebuild again when
 * playback ends.
 */
#include "app/tools/frmCCTool.h"

#include "exercises/protocol/IExerciseKeyboard.h"
#include "exercises/protocol/TreeBranches.h"
#include "notation/CStaffView.h"
#include "text/MessageBoxes.h"
#include "text/TextTable.h"
#include "theory/ChordCatalogue.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Page number handed to the base class through ReferencePage, which opens it when the reference
// link is activated.
constexpr int kReferencePage = 8;
// Captions of the inversion options, indexed by option position, so it must hold kInversionOptions
// entries.
constexpr int kInversionTexts[] = {TextId::RootPosition, TextId::T1stInversion,
                                   TextId::T2ndInversion, TextId::T3rdInversion,
                                   TextId::T4thInversion};
// Group nodes carry their text id, which is never a chord ID.
constexpr int kFirstGroupTag = 1000;
// Chords above this ID (11ths, 13ths and the mixed chords) are offered in root position only.
constexpr int kLastInvertibleID = 20;
// Lower and upper bounds passed to CChord::Range before a built chord is stored.
constexpr int kRangeLow = 55;
constexpr int kRangeHigh = 87;
// Redraw layout: the first note's x, the extra shift before a note with an accidental, and the
// step between notes. kDrawAccidentals is the mode handed to DrawNote.
constexpr int kFirstX = 55;
constexpr int kAccidentalRoom = 5;
constexpr int kSpacing = 30;
constexpr int kDrawAccidentals = 1;

} // namespace

frmCCTool::frmCCTool(IExerciseHost& host, IExerciseKeyboard* keyboard, QWidget* parent)
    : frmToolBase(host, keyboard, parent), m_frame1(new QGroupBox(ToolArea())),
      m_tvChords(new QTreeWidget(m_frame1)), m_fraInv(new QGroupBox(this))
{
    setObjectName(QStringLiteral("frmCCTool"));
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_tvChords->setObjectName(QStringLiteral("tvChords"));
    m_tvChords->setHeaderHidden(true);
    m_fraInv->setObjectName(QStringLiteral("fraInv"));
    (new QVBoxLayout(m_frame1))->addWidget(m_tvChords);
    auto* inversions = new QVBoxLayout(m_fraInv);
    for (int i = 0; i < kInversionOptions; ++i) {
        m_optChord[i] = new QRadioButton(m_fraInv);
        m_optChord[i]->setObjectName(QStringLiteral("optChord_%1").arg(i));
        inversions->addWidget(m_optChord[i]);
        // Option i stands for inversion i + 1, so option 0 is root position.
        connect(m_optChord[i], &QRadioButton::clicked, this, [this, i] { optChord_Click(i); });
    }
    m_optChord[0]->setChecked(true);
    // Until a chord is built, only the first three options (root position, first and second
    // inversion) are usable.
    enableInversions(3);
    auto* area = new QVBoxLayout(ToolArea());
    area->setContentsMargins(0, 0, 0, 0);
    area->addWidget(m_frame1, 1);
    area->addWidget(m_fraInv);
    // The staff is 305 wide with offset 32; the base class adds room below the offset for the
    // height.
    MakeStaff({"Picture1", 305, 32});

    connect(m_tvChords, &QTreeWidget::currentItemChanged, this, [this] { Rebuild(); });
    connect(m_tvChords, &QTreeWidget::itemDoubleClicked, this, [this] { Play(); });
    connect(m_tvChords, &QTreeWidget::itemExpanded, this,
            [](QTreeWidgetItem* item) { FoldOtherBranches(item); });
}

int frmCCTool::CaptionTextId() const
{
    return TextId::ChordConstructionTool;
}

int frmCCTool::ReferenceTextId() const
{
    return TextId::ChordsAtTheAuriloWebSite;
}

int frmCCTool::ReferencePage() const
{
    return kReferencePage;
}

void frmCCTool::CaptionTool()
{
    m_frame1->setTitle(LoadText(TextId::Chords) + QLatin1Char(':'));
    m_tvChords->setAccessibleName(LoadText(TextId::Chords));
    m_fraInv->setTitle(LoadText(TextId::Inversions) + QLatin1Char(':'));
    for (int i = 0; i < kInversionOptions; ++i)
        m_optChord[i]->setText(QLatin1Char('&') + LoadText(kInversionTexts[i]));
    ShowCatalogue(m_tvChords, ChordTreeFull());
}

void frmCCTool::FillTool()
{
    ShowCatalogue(m_tvChords, ChordTreeFull());
    QTreeWidgetItem* first = m_tvChords->topLevelItem(0);
    if (!first)
        return;
    // Blocked so the selection made here triggers neither Rebuild nor branch folding; Load calls
    // Rebuild once filling is done.
    const QSignalBlocker blocker(m_tvChords);
    first->setExpanded(true);
    if (first->childCount() > 0)
        m_tvChords->setCurrentItem(first->child(0));
}

int frmCCTool::ChosenID() const
{
    const QTreeWidgetItem* item = m_tvChords->currentItem();
    const int tag = item ? item->data(0, Qt::UserRole).toInt() : 0;
    // Tags of 1000 and up belong to group nodes, and zero or negative tags mean no chord, so both
    // give 0. Example: tag 7 gives 7, tag 1003 gives 0.
    return tag > 0 && tag < kFirstGroupTag ? tag : 0;
}

void frmCCTool::notNotifyNote(CNote& note)
{
    // Notes are ignored while a group is chosen.
    if (ChosenID() == 0)
        return;
    CurrentNote() = note;
    Rebuild();
}

void frmCCTool::Rebuild()
{
    const int id = ChosenID();
    if (id == 0)
        return;
    const CNote& root = CurrentNote();
    CChord chord;
    // Built first in root position to learn the note count, which sets how many inversion options
    // are usable.
    bool built = chord.Value(id, root.Note(), root.Accidental(), root.Octave());
    if (built)
        enableInversions(id <= kLastInvertibleID ? chord.Notes() : 1);
    // m_inversion is read after enableInversions, so an inversion the chord lacks is never
    // attempted.
    if (built && m_inversion > 1)
        built = chord.Value(id, root.Note(), root.Accidental(), root.Octave(), m_inversion);
    if (!built) {
        // Clearing the chord makes Redraw leave the staff empty and PlayItem do nothing.
        m_chord.reset();
        PlayButton()->setEnabled(false);
        Redraw();
        ShowMessage(LoadText(TextId::ThisChordIsNotSupportedStarting), QString(), this);
        return;
    }
    chord.Range(kRangeLow, kRangeHigh);
    m_chord = chord;
    PlayButton()->setEnabled(true);
    Redraw();
}

// Options beyond the chord's notes are disabled; a disabled choice falls back to root position.
void frmCCTool::enableInversions(int count)
{
    for (int i = 0; i < kInversionOptions; ++i)
        m_optChord[i]->setEnabled(i < count);
    // m_inversion is the option index plus 1, so it may equal count. With count 3 the second
    // inversion (3) stays and the third (4) resets.
    if (m_inversion > count) {
        m_optChord[0]->setChecked(true);
        m_inversion = 1;
    }
}

void frmCCTool::optChord_Click(int index)
{
    m_inversion = index + 1;
    Rebuild();
}

void frmCCTool::Redraw()
{
    Staff()->Clear();
    if (!m_chord)
        return;
    int x = kFirstX;
    for (int i = 1; i <= m_chord->Notes(); ++i) {
        const CNote& note = *m_chord->Note(i);
        // Example: C, F#, A land at x 55, 90 and 120; the sharp adds 5 before the F#.
        if (note.Accidental() != 0)
            x += kAccidentalRoom;
        Staff()->Notation().DrawNote(note, x, kDrawAccidentals);
        x += kSpacing;
    }
}

void frmCCTool::PlayItem()
{
    // Returning without a chord leaves the keyboard idle, so Play in the base class unlocks the
    // window at once.
    if (ChosenID() == 0 || !m_chord)
        return;
    Keyboard()->setKBMode(IExerciseKeyboard::kModeSilent);
    NotifyStatus(LoadText(TextId::PlayingChord));
    Keyboard()->PlayChord(&*m_chord);
}

QWidget* frmCCTool::ChoiceControl() const
{
    // The tree is disabled while playing and gets focus back when playback ends.
    return m_tvChords;
}

QList<QWidget*> frmCCTool::PlaybackLocked() const
{
    // The inversion choices are disabled while a chord plays, along with the controls the base
    // class adds.
    return {m_fraInv};
}
