/*
 * Shows the five inversion answers as radio buttons in an exclusive button group whose ids are the
 * inversion numbers 1..5. The chosen inversion is kept in m_chosen. A user click updates it
 * through idClicked, and code updates it through Choose or EnableOnly.
 */
#include "exercises/chords/CInversionOptions.h"

#include "exercises/chords/ChordKinds.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kCaptions[ChordKinds::kInversions] = {
    TextId::RootPosition, TextId::T1stInversion, TextId::T2ndInversion, TextId::T3rdInversion,
    TextId::T4thInversion};

} // namespace

CInversionOptions::CInversionOptions(const QString& prefix, QWidget* parent)
    : QWidget(parent), m_group(new QButtonGroup(this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    for (int inversion = 1; inversion <= ChordKinds::kInversions; ++inversion) {
        auto* option = new QRadioButton(this);
        // Names count from 0 while button ids count from 1, e.g. prefix p and inversion 3 give
        // p_2.
        option->setObjectName(prefix + QLatin1Char('_') + QString::number(inversion - 1));
        m_group->addButton(option, inversion);
        column->addWidget(option);
        m_options << option;
    }
    // idClicked fires only on user clicks, so Choose sets m_chosen itself.
    connect(m_group, &QButtonGroup::idClicked, this, [this](int inversion) { m_chosen = inversion; });
}

void CInversionOptions::Caption()
{
    for (int i = 0; i < m_options.size(); ++i)
        m_options[i]->setText(QLatin1Char('&') + LoadText(kCaptions[i]));
}

void CInversionOptions::EnableOnly(const QList<qint32>& inversions)
{
    // With an empty list every option is disabled and the previous choice stays in m_chosen.
    for (int i = 0; i < m_options.size(); ++i)
        m_options[i]->setEnabled(inversions.contains(i + 1));
    if (!inversions.isEmpty())
        Choose(*std::min_element(inversions.begin(), inversions.end()));
}

void CInversionOptions::Choose(int inversion)
{
    // Inversions out of range or disabled are ignored, leaving the choice unchanged.
    if (inversion < 1 || inversion > m_options.size() || !m_options[inversion - 1]->isEnabled())
        return;
    m_options[inversion - 1]->setChecked(true);
    m_chosen = inversion;
}
