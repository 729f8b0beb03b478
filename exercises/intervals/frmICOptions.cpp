/*
 * Options window for interval construction. It adds a group of three direction radio buttons to
 * the shared interval-options base and translates between those buttons and the direction number
 * in CIntervalTheoryRecord. The overrides give the base its captions, a level's preset and the
 * direction hooks. Reading, writing and presetting a direction all go through Direction and
 * setDirection, so the mapping between buttons and numbers sits in those two methods.
 */
#include "exercises/intervals/frmICOptions.h"

#include "exercises/ExerciseCatalogue.h"
#include "exercises/intervals/CIntervalTheoryRecord.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kDirectionText = TextId::Direction;
constexpr int kAscendingText = TextId::Ascending;
constexpr int kDescendingText = TextId::Descending;
constexpr int kBothText = TextId::Both;

// The direction words are stored in lower case for use inside sentences.
QString capitalised(int textId)
{
    // LoadText may return an empty string; the check keeps text[0] from indexing past the end.
    QString text = LoadText(textId);
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

} // namespace

frmICOptions::frmICOptions(QWidget* owner)
    : frmIntervalOptionsBase(TestTypes::IntervalConstruction, IntervalLevels::kConstructionLevels,
                             owner)
{
    setObjectName(QStringLiteral("frmICOptions"));
    m_frDirection = new QGroupBox(FamilyArea());
    m_frDirection->setObjectName(QStringLiteral("frDirection"));
    m_optAsc = AddOption(m_frDirection, "optAsc");
    m_optDesc = AddOption(m_frDirection, "optDesc");
    m_optBoth = AddOption(m_frDirection, "optBoth");
    // Ascending starts checked, so Direction has a defined answer before any record is read.
    m_optAsc->setChecked(true);
    OtherLayout()->addWidget(m_frDirection);
    // The stretch keeps the direction group at the top instead of spreading it over spare height.
    OtherLayout()->addStretch(1);
}

void frmICOptions::CaptionFamily()
{
    // The base's captions are set first, then the direction group's.
    frmIntervalOptionsBase::CaptionFamily();
    m_frDirection->setTitle(LoadText(kDirectionText) + QLatin1Char(':'));
    m_optAsc->setText(capitalised(kAscendingText));
    m_optDesc->setText(capitalised(kDescendingText));
    // Both is used exactly as loaded, unlike the two direction words.
    m_optBoth->setText(LoadText(kBothText));
}

qint32 frmICOptions::Direction() const
{
    // Ascending is tested first, then descending; any other state, including no checked button,
    // reports both.
    if (m_optAsc->isChecked())
        return CIntervalTheoryRecord::kAscending;
    if (m_optDesc->isChecked())
        return CIntervalTheoryRecord::kDescending;
    return CIntervalTheoryRecord::kBoth;
}

void frmICOptions::setDirection(qint32 direction)
{
    // DirectionFromStored maps the stored number first, and any result other than ascending or
    // descending selects the both button.
    switch (CIntervalTheoryRecord::DirectionFromStored(direction)) {
    case CIntervalTheoryRecord::kAscending:
        m_optAsc->setChecked(true);
        break;
    case CIntervalTheoryRecord::kDescending:
        m_optDesc->setChecked(true);
        break;
    default:
        m_optBoth->setChecked(true);
        break;
    }
}

// A level's preset comes from the construction table of IntervalLevels.
IntervalLevel frmICOptions::Preset(int level) const
{
    return IntervalLevels::Construction(level);
}

void frmICOptions::ReadDirection(const CIntervalTheoryRecord& record)
{
    setDirection(record.direction);
}

void frmICOptions::WriteDirection(CIntervalTheoryRecord& record) const
{
    record.direction = Direction();
}

void frmICOptions::ApplyPresetDirection(qint32 direction)
{
    setDirection(direction);
}
