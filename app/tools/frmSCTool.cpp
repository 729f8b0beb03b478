/*
 * Lets the user pick a scale from a catalogue tree, build it on the current note in octave 5, draw
 * it after its key signature and play it. Tree selections and entered notes both go through build.
 * build stores the scale in m_scale or clears it, sets the Play button and redraws. NoteDrawMode
 * decides for each note whether its accidental is drawn, and Redraw uses that both for the draw
 * call and for the extra room before the note. While the tool is loaded, the host's note menu has
 * its double sharp and double flat items disabled, and Unloading enables them again.
 */
#include "app/tools/frmSCTool.h"

#include "exercises/protocol/IExerciseHost.h"
#include "exercises/protocol/IExerciseKeyboard.h"
#include "exercises/protocol/TreeBranches.h"
#include "notation/CNoteMenu.h"
#include "notation/CStaffView.h"
#include "text/MessageBoxes.h"
#include "text/TextTable.h"
#include "theory/ScaleCatalogue.h"

#include <QAction>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kReferencePage = 7;
constexpr int kOctave = 5;
// Milliseconds per note, passed to PlayScale together with kShowAllKeys.
constexpr int kNoteMs = 250;
constexpr int kShowAllKeys = 0;
// x at which the key signature starts; DrawKeySignature returns the x where the notes begin.
constexpr int kKeySignatureX = 53;
// The note menu's double sharp and double flat, which no scale of the tool starts on.
constexpr int kDoubleAccidentalItems[] = {3, 4};

// Scale IDs with special drawing rules in NoteDrawMode and spacingFor.
enum ScaleId { HarmonicMinor = 3, MelodicMinor = 4, WholeTones = 5, Chromatic = 23 };
// Values match the 0, 1 and 2 modes described for NoteDrawMode and are handed to DrawNote.
enum DrawMode { KeyGives = 0, SignUnlessNatural = 1, AlwaysSign = 2 };

struct Spacing {
    int altOffset;
    int step;
    int accidentalRoom;
};

Spacing spacingFor(int id)
{
    const bool dense = id == MelodicMinor || id == Chromatic;
    // Melodic minor and chromatic use a tighter layout: step 19 instead of 25, accidental room 9
    // instead of 10, and accidental offset 9 instead of 11.
    return dense ? Spacing{9, 19, 9} : Spacing{11, 25, 10};
}

} // namespace

int frmSCTool::NoteDrawMode(const CScale& scale, int index)
{
    const int id = scale.ID();
    // Note 7 of harmonic minor and notes 6, 7, 9 and 10 of melodic minor always show their sign,
    // natural included.
    if ((id == HarmonicMinor && index == 7) ||
        (id == MelodicMinor && (index == 6 || index == 7 || index == 9 || index == 10)))
        return AlwaysSign;
    if (id == Chromatic || id == WholeTones) {
        if (index == 1)
            return SignUnlessNatural;
        // A note sharing the previous note's letter always shows its sign, so after C, C# gets
        // mode 2. index - 1 is at least 1 here, because index 1 returned above.
        const bool sameLetter = scale.Note(index)->Note() == scale.Note(index - 1)->Note();
        return sameLetter ? AlwaysSign : SignUnlessNatural;
    }
    // Scales in a key with a signature leave signs to it; without one, only non-natural
    // accidentals are drawn.
    return scale.KeySignature() == 0 ? SignUnlessNatural : KeyGives;
}

frmSCTool::frmSCTool(IExerciseHost& host, IExerciseKeyboard* keyboard, QWidget* parent)
    : frmToolBase(host, keyboard, parent), m_twScales(new QTreeWidget(ToolArea()))
{
    setObjectName(QStringLiteral("frmSCTool"));
    m_twScales->setObjectName(QStringLiteral("twScales"));
    m_twScales->setHeaderHidden(true);
    auto* area = new QVBoxLayout(ToolArea());
    area->setContentsMargins(0, 0, 0, 0);
    area->addWidget(m_twScales);
    MakeStaff({"picStaff", 446, 22});

    connect(m_twScales, &QTreeWidget::currentItemChanged, this, [this] {
        // Group nodes give ID 0, so selecting or double-clicking one leaves the current scale as
        // it is.
        if (ChosenID() != 0)
            Rebuild();
    });
    connect(m_twScales, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (ChosenID() != 0)
            Play();
    });
    connect(m_twScales, &QTreeWidget::itemExpanded, this,
            [](QTreeWidgetItem* item) { FoldOtherBranches(item); });
}

int frmSCTool::CaptionTextId() const
{
    return TextId::ScaleConstructor;
}

int frmSCTool::ReferenceTextId() const
{
    return TextId::ScalesAtTheAuriloWebSite;
}

int frmSCTool::ReferencePage() const
{
    return kReferencePage;
}

void frmSCTool::CaptionTool()
{
    m_twScales->setAccessibleName(LoadText(TextId::Scales));
    // ShowCatalogue reuses existing items, so retitling after a language change keeps the current
    // selection.
    ShowCatalogue(m_twScales, ScaleTree(true, true, true, true, true));
}

void frmSCTool::FillTool()
{
    ShowCatalogue(m_twScales, ScaleTree(true, true, true, true, true));
    if (QTreeWidgetItem* first = m_twScales->topLevelItem(0)) {
        const QSignalBlocker blocker(m_twScales);
        first->setExpanded(true);
        if (first->childCount() > 0)
            m_twScales->setCurrentItem(first->child(0));
    }
    // Double accidentals stay off in the host's note menu while the tool is loaded.
    enableDoubleAccidentals(false);
}

int frmSCTool::ChosenID() const
{
    const QTreeWidgetItem* item = m_twScales->currentItem();
    return item ? item->data(0, Qt::UserRole).toInt() : 0;
}

void frmSCTool::notNotifyNote(CNote& note)
{
    CurrentNote() = note;
    // The note is stored before building, so it stays current even when the build fails and the
    // message is shown.
    if (!build())
        ShowMessage(LoadText(TextId::ThisScaleIsNotSupportedStarting), QString(), this);
}

void frmSCTool::Rebuild()
{
    if (!build())
        ShowMessage(LoadText(TextId::ThisScaleIsNotSupportedStarting), QString(), this);
}

// False when the chosen node is a group or the scale cannot start on the current note.
bool frmSCTool::build()
{
    const int id = ChosenID();
    CScale scale;
    const CNote& tonic = CurrentNote();
    // Value is not called on a group node. The scale starts on the current note's letter and
    // accidental in octave 5, and the entered octave is ignored.
    const bool built = id != 0 && scale.Value(id, tonic.Note(), tonic.Accidental(), kOctave);
    if (built)
        m_scale = scale;
    else
        m_scale.reset();
    // Play is usable only while a scale is stored; Redraw clears the staff when none is.
    PlayButton()->setEnabled(built);
    NotifyStatus(QString());
    Redraw();
    return built;
}

void frmSCTool::Redraw()
{
    Staff()->Clear();
    if (!m_scale)
        return;
    const Spacing spacing = spacingFor(m_scale->ID());
    CNotation& notation = Staff()->Notation();
    notation.setAltOffset(spacing.altOffset);
    int x = notation.DrawKeySignature(*m_scale, kKeySignatureX);
    for (int i = 1; i <= m_scale->Notes(); ++i) {
        const CNote& note = *m_scale->Note(i);
        const int mode = NoteDrawMode(*m_scale, i);
        // Room is added only when a sign will be drawn. Example: in the normal spacing, a sharp
        // note in mode 1 is drawn 10 further right, and the next note starts 25 after it.
        if (mode == AlwaysSign || (mode == SignUnlessNatural && note.Accidental() != 0))
            x += spacing.accidentalRoom;
        notation.DrawNote(note, x, mode);
        x += spacing.step;
    }
}

void frmSCTool::PlayItem()
{
    if (!m_scale)
        return;
    NotifyStatus(LoadText(TextId::PlayingScale));
    Keyboard()->setKBMode(IExerciseKeyboard::kModeSilent);
    Keyboard()->PlayScale(&*m_scale, kShowAllKeys, kNoteMs);
}

QWidget* frmSCTool::ChoiceControl() const
{
    return m_twScales;
}

void frmSCTool::Unloading()
{
    // Called from the base class's unload; it restores the menu items FillTool disabled.
    enableDoubleAccidentals(true);
}

void frmSCTool::enableDoubleAccidentals(bool enabled)
{
    CNoteMenu* menu = Host().NoteMenu();
    // Without a note menu, or for a missing item, nothing changes.
    if (!menu)
        return;
    for (int index : kDoubleAccidentalItems) {
        if (QAction* item = menu->Item(index))
            item->setEnabled(enabled);
    }
}
