/*
 * A group box of five inversion check boxes. Box i stands for inversion i + 1 (root position
 * first), with names and texts taken from parallel tables. Caption loads the texts, and Enable
 * asks the chord family which boxes may be used. userChanged is driven by QCheckBox::clicked,
 * which fires only on user interaction, so setChecks and CheckOnly never emit it.
 */
#include "exercises/chords/CInversionBoxes.h"

#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace {

constexpr int kFrameText = TextId::Inversions;
// Indexed like kBoxNames and the boxes: entry i is inversion i + 1.
constexpr std::array<int, ChordKinds::kInversions> kBoxTexts{
    TextId::RootPosition, TextId::First, TextId::Second, TextId::Third, TextId::Fourth};
constexpr std::array<const char*, ChordKinds::kInversions> kBoxNames{"chkRoot", "chk1", "chk2",
                                                                     "chk3", "chk4"};

} // namespace

CInversionBoxes::CInversionBoxes(QWidget* parent) : QGroupBox(parent)
{
    setObjectName(QStringLiteral("Frame1"));
    auto* layout = new QVBoxLayout(this);
    for (const char* name : kBoxNames) {
        auto* box = new QCheckBox(this);
        box->setObjectName(QLatin1String(name));
        layout->addWidget(box);
        // clicked is not emitted by setChecked, so only the user's clicks reach userChanged.
        connect(box, &QCheckBox::clicked, this, &CInversionBoxes::userChanged);
        m_boxes << box;
    }
    layout->addStretch(1);
}

void CInversionBoxes::Caption()
{
    setTitle(LoadText(kFrameText) + QLatin1Char(':'));
    for (int i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setText(LoadText(kBoxTexts[i]));
}

void CInversionBoxes::Enable(ChordKinds::Kind kind)
{
    // A disabled box keeps its check state; Inversions in the record filters inversions 4 and 5
    // separately.
    for (int i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setEnabled(ChordKinds::InversionEnabled(kind, i + 1));
}

std::array<bool, ChordKinds::kInversions> CInversionBoxes::Checks() const
{
    // Zero-initialised, so any slot without a box reads false.
    std::array<bool, ChordKinds::kInversions> checks{};
    for (int i = 0; i < m_boxes.size(); ++i)
        checks[i] = m_boxes[i]->isChecked();
    return checks;
}

void CInversionBoxes::setChecks(const std::array<bool, ChordKinds::kInversions>& checks)
{
    for (int i = 0; i < m_boxes.size(); ++i)
        m_boxes[i]->setChecked(checks[i]);
}

void CInversionBoxes::CheckOnly(const QList<qint32>& inversions)
{
    // Root position is always checked. Entries map as inversion n to box n - 1, e.g. {3} checks
    // root and chk2 and clears chk1, chk3 and chk4.
    m_boxes[0]->setChecked(true);
    for (int i = 1; i < m_boxes.size(); ++i)
        m_boxes[i]->setChecked(inversions.contains(i + 1));
}

QCheckBox* CInversionBoxes::Box(int inversion) const
{
    // Returns nullptr for inversions outside 1..5.
    return inversion >= 1 && inversion <= m_boxes.size() ? m_boxes[inversion - 1] : nullptr;
}
