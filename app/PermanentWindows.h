#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class CScore;

// How the main window drives a window that lives for the whole run. The window itself lives
// below app/, so whoever creates it fills these hooks; an unset hook is skipped.
struct PermanentWindowHooks {
    // Shown and hidden through its MDI frame when it has one.
    QPointer<QWidget> window;
    // Re-captions the window from the text table.
    std::function<void()> ChangeLang;
    // Puts the window in its default place.
    std::function<void()> ArrangeWPos;
};

struct KeyboardWindowHooks : PermanentWindowHooks {
    // Its cmdMIDI, usable only while no exercise or tool runs.
    std::function<void(bool enabled)> EnableMIDI;
    // The help topic its F1 opens, taken over from a starting exercise (empty: the contents).
    std::function<void(const QString& topic)> SetHelpTopic;
};

// The progress window is made when first asked for; ChangeLang reaches it once it exists.
struct ProgressWindowHooks {
    std::function<void()> Show;
    std::function<void()> ChangeLang;
};

struct ScoreWindowHooks : PermanentWindowHooks {
    std::function<void(const QString& userName, const QString& groupName)> SetUser;
    std::function<void(std::shared_ptr<CScore> score)> Add;
    // The score pop-up menu's entries.
    std::function<void()> Details;
    std::function<void(bool)> EditFormula;
    std::function<void()> PrintScore;
    std::function<void()> Delete;
};
