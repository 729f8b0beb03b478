#pragma once

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class CTimer;
class QWidget;

// A right answer acknowledged for a moment on the time source: its text holds the status panel
// and the answer (the pressed button, or the staff the notes went to) is tinted; the standing
// texts asked for meanwhile wait, then take the panel when the moment is over.
class CAnswerFeedback {
public:
    static constexpr int kShownMs = 1000;
    // The tint laid over the answer, found by this name.
    static constexpr const char* kTintName = "answerTint";

    // show puts a text in the status panel.
    explicit CAnswerFeedback(std::function<void(const QString&)> show);
    ~CAnswerFeedback();

    // Shows text and tints target (none: the text alone) for kShownMs.
    void Acknowledge(const QString& text, QWidget* target);
    // A standing text (prompt, playing) keeps until the acknowledgement is over; false when
    // none is being shown, so the caller shows it now.
    bool Defer(const QString& text);
    // Another text takes the panel now: the acknowledgement ends without showing what waited.
    void End();
    bool Acknowledging() const;

private:
    void expire();
    void removeTint();

    std::function<void(const QString&)> m_show;
    std::unique_ptr<CTimer> m_timer;
    QPointer<QWidget> m_tint;
    std::optional<QString> m_deferred;
};
