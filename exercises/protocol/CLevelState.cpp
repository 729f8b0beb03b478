/*
 * Marks level changes as predefined or user defined, and builds the caption that names the level.
 */
#include "exercises/protocol/CLevelState.h"

#include "text/TextTable.h"

void CLevelState::BeginApply(int level)
{
    m_applying = true;
    m_userDefined = false;
    m_level = level;
}

bool CLevelState::UserChange()
{
    // While loading or applying, the change is the window's own: the flag stays as it is and false
    // is returned.
    if (m_applying || m_loading)
        return false;
    m_userDefined = true;
    return true;
}

QString CLevelState::LevelLabel() const
{
    if (m_userDefined)
        return LoadText(kUserDefinedLevelText);
    return LoadText(kPredefinedLevelText) + QStringLiteral(": ") + QString::number(m_level);
}
