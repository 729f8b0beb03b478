/*
 * Builds an interval upward from the current note, moved to octave 5, using the type chosen in a
 * list, and draws both notes. It also offers inversion, a semitone count and playback. FillTool
 * fills the list from kListOrder and stores each interval ID in the item's user data. The list's
 * current-row signal drives Rebuild, which recreates both notes of m_interval before asking it for
 * the chosen value. The inversion and semitone buttons work on m_interval as last built, and
 * Rebuild enables them, together with Play, only when the build succeeded.
 */
#include "app/tools/frmICTool.h"

#include "exercises/protocol/IExerciseKeyboard.h"
#include "notation/CStaffView.h"
#include "text/MessageBoxes.h"
#include "text/TextTable.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// The list's interval IDs, in the order offered.
constexpr int kListOrder[] = {2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 16, 15, 17, 19, 18, 20};
// Direction argument for CInterval::Value, so the second note is built above the first.
constexpr int kUpward = 1;
constexpr int kReferencePage = 6;
// Drawn notes show every accidental but the natural.
constexpr int kDrawAccidentals = 1;

} // namespace

frmICTool::frmICTool(IExerciseHost& host, IExerciseKeyboard* keyboard, QWidget* parent)
    : frmToolBase(host, keyboard, parent), m_frame1(new QGroupBox(ToolArea())),
      m_lwIntervals(new QListWidget(m_frame1)), m_cmdInversion(new QPushButton(this)),
      m_cmdSemitones(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmICTool"));
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_lwIntervals->setObjectName(QStringLiteral("lwIntervals"));
    m_cmdInversion->setObjectName(QStringLiteral("cmdInversion"));
    m_cmdSemitones->setObjectName(QStringLiteral("cmdSemitones"));
    (new QVBoxLayout(m_frame1))->addWidget(m_lwIntervals);
    auto* area = new QVBoxLayout(ToolArea());
    area->setContentsMargins(0, 0, 0, 0);
    area->addWidget(m_frame1);
    // Inserted at positions 1 and 2, so Inversion and then Semitones follow the first entry of the
    // column.
    ButtonColumn()->insertWidget(1, m_cmdInversion);
    ButtonColumn()->insertWidget(2, m_cmdSemitones);
    MakeStaff({"Picture1", 176, 22});

    connect(m_lwIntervals, &QListWidget::currentRowChanged, this, [this] { Rebuild(); });
    connect(m_lwIntervals, &QListWidget::itemDoubleClicked, this, [this] { Play(); });
    connect(m_cmdInversion, &QPushButton::clicked, this, &frmICTool::cmdInversion_Click);
    connect(m_cmdSemitones, &QPushButton::clicked, this, &frmICTool::cmdSemitones_Click);
}

int frmICTool::CaptionTextId() const
{
    return TextId::IntervalConstructor;
}

int frmICTool::ReferenceTextId() const
{
    return TextId::IntervalsAtTheAuriloWebSite;
}

int frmICTool::ReferencePage() const
{
    return kReferencePage;
}

void frmICTool::CaptionTool()
{
    m_frame1->setTitle(LoadText(TextId::Intervals) + QLatin1Char(':'));
    m_lwIntervals->setAccessibleName(LoadText(TextId::Intervals));
    m_cmdInversion->setText(QLatin1Char('&') + LoadText(TextId::Invert));
    m_cmdSemitones->setText(QLatin1Char('&') + LoadText(TextId::Semitones));
    // Rows are in kListOrder order as FillTool made them, so row r is retitled with the name of
    // kListOrder[r].
    for (int row = 0; row < m_lwIntervals->count(); ++row)
        m_lwIntervals->item(row)->setText(m_interval.Name(kListOrder[row]));
}

void frmICTool::FillTool()
{
    // Blocked so the clearing and the first selection do not fire Rebuild; Load rebuilds after
    // FillTool.
    const QSignalBlocker blocker(m_lwIntervals);
    m_lwIntervals->clear();
    for (int id : kListOrder) {
        auto* item = new QListWidgetItem(m_interval.Name(id), m_lwIntervals);
        item->setData(Qt::UserRole, id);
    }
    m_lwIntervals->setCurrentRow(0);
}

int frmICTool::ChosenID() const
{
    const QListWidgetItem* item = m_lwIntervals->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void frmICTool::notNotifyNote(CNote& note)
{
    CurrentNote() = note;
    Rebuild();
}

void frmICTool::Rebuild()
{
    CNote first = CurrentNote();
    // The first note is always placed in octave 5, whatever octave was entered.
    first.setOctave(5);
    m_interval.setNote1(std::make_shared<CNote>(first));
    // A fresh second note is given each time, so Value computes it from the first.
    m_interval.setNote2(std::make_shared<CNote>());
    // With no selection Value is not called, and the error message below is skipped.
    const bool built = ChosenID() > 0 && m_interval.Value(ChosenID(), kUpward);
    enableCommands(built);
    Redraw();
    NotifyStatus(QString());
    if (!built && ChosenID() > 0)
        ShowMessage(LoadText(TextId::ThisIntervalWouldRequireTriple), QString(), this);
}

void frmICTool::enableCommands(bool enabled)
{
    for (QWidget* w : {static_cast<QWidget*>(PlayButton()), static_cast<QWidget*>(m_cmdSemitones),
                       static_cast<QWidget*>(m_cmdInversion)})
        w->setEnabled(enabled);
}

void frmICTool::Redraw()
{
    Staff()->Clear();
    // An interval whose build failed is not valid, so the staff stays empty.
    if (!m_interval.Valid())
        return;
    Staff()->Notation().DrawNote(*m_interval.Note1(), kFirstNoteX, kDrawAccidentals);
    Staff()->Notation().DrawNote(*m_interval.Note2(), kSecondNoteX, kDrawAccidentals);
}

void frmICTool::cmdInversion_Click()
{
    // After inversion the first note becomes the current note and the list moves to the row of the
    // new ID. The Rebuild below then recreates the inverted interval upward from that note.
    m_interval.Invert();
    CurrentNote() = *m_interval.Note1();
    const int id = m_interval.ID();
    for (int row = 0; row < m_lwIntervals->count(); ++row) {
        if (m_lwIntervals->item(row)->data(Qt::UserRole).toInt() == id) {
            // Blocked so the row change does not start a second Rebuild ahead of the one below.
            const QSignalBlocker blocker(m_lwIntervals);
            m_lwIntervals->setCurrentRow(row);
        }
    }
    Rebuild();
}

void frmICTool::cmdSemitones_Click()
{
    // Shows the count followed by the SemitoneS text, titled with the Semitones caption.
    ShowMessage(QString::number(m_interval.Semitones()) + QLatin1Char(' ') +
                    LoadText(TextId::SemitoneS),
                LoadText(TextId::Semitones), this);
}

void frmICTool::PlayItem()
{
    NotifyStatus(LoadText(TextId::PlayingInterval));
    Keyboard()->setKBMode(IExerciseKeyboard::kModeSilent);
    // Notes are held while the interval plays; the base class releases the hold when the sequence
    // ends or the window unloads.
    Keyboard()->setHoldNotes(true);
    Keyboard()->PlayInterval(&m_interval);
}

QWidget* frmICTool::ChoiceControl() const
{
    // The group box is returned rather than the list, so disabling it during playback also
    // disables the list inside it.
    return m_frame1;
}

QList<QWidget*> frmICTool::PlaybackLocked() const
{
    return {m_cmdInversion, m_cmdSemitones};
}
