#pragma once

#include "text/TextIds.h"

#include <QString>

// The difficulty level of an options window: the slider position, whether the user's own
// choices replace the level's, and the guards that tell the user's changes from the window's.
class CLevelState {
public:
    static constexpr int kPredefinedLevelText = TextId::PredefinedLevel;
    static constexpr int kUserDefinedLevelText = TextId::UserDefinedLevel;

    int Level() const { return m_level; }
    void setLevel(int level) { m_level = level; }
    bool UserDefined() const { return m_userDefined; }
    void setUserDefined(bool userDefined) { m_userDefined = userDefined; }

    // While the stored options are set, changes are the window's own, not the user's.
    void BeginLoading() { m_loading = true; }
    void EndLoading() { m_loading = false; }
    bool Loading() const { return m_loading; }

    // Applying a level makes it predefined; changes made meanwhile are the level's.
    void BeginApply(int level);
    void EndApply() { m_applying = false; }
    bool Applying() const { return m_applying; }

    // A slider change applies its level, except while a stored user-defined selection is
    // being loaded (the stored slider position must not overwrite it).
    bool SliderApplies() const { return !(m_loading && m_userDefined); }

    // A change to the family controls; makes the level user defined unless the window itself
    // made it. True when the level became (or stays) user defined by it.
    bool UserChange();

    // "Predefined level: N" or "User defined level", in the current language.
    QString LevelLabel() const;

private:
    int m_level = 1;
    bool m_userDefined = false;
    bool m_loading = false;
    bool m_applying = false;
};
