/*
 * Shows a right answer's text for kShownMs and lays a green tint over the widget that gave the
 * answer. Acknowledge first ends any earlier acknowledgement, makes the single-shot timer on first
 * use, adds the tint and starts the timer. While the timer runs, Defer keeps one text, and expire
 * shows it once the tint is gone. End stops the timer and drops both the waiting text and the
 * tint.
 */
#include "exercises/protocol/CAnswerFeedback.h"

#include "base/CTimeSource.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

#include <utility>

namespace {

// A green wash with a frame over the answer; clicks go through to it.
class CAnswerTint : public QWidget {
public:
    // A child of target sized to its rect when made; because it is a child, it is destroyed along
    // with target.
    explicit CAnswerTint(QWidget* target) : QWidget(target)
    {
        setObjectName(QLatin1String(CAnswerFeedback::kTintName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(target->rect());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QColor green(0x2e, 0x9d, 0x4b);
        QColor wash = green;
        wash.setAlpha(60);
        painter.setPen(QPen(green, 2));
        painter.setBrush(wash);
        // Inset by one pixel so the 2-pixel frame falls inside the widget.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
    }
};

} // namespace

CAnswerFeedback::CAnswerFeedback(std::function<void(const QString&)> show) : m_show(std::move(show))
{
}

CAnswerFeedback::~CAnswerFeedback()
{
    removeTint();
}

void CAnswerFeedback::Acknowledge(const QString& text, QWidget* target)
{
    // Ends the earlier acknowledgement first, so text deferred for that one is dropped, not shown
    // after this one.
    End();
    if (!m_timer) {
        m_timer = CTimeSource::current().createTimer();
        m_timer->setSingleShot(true);
        // The timer is kept for reuse, so this callback is set only once.
        m_timer->onTimeout = [this] { expire(); };
    }
    if (target) {
        m_tint = new CAnswerTint(target);
        m_tint->show();
        m_tint->raise();
    }
    m_show(text);
    m_timer->start(kShownMs);
}

bool CAnswerFeedback::Defer(const QString& text)
{
    if (!Acknowledging())
        return false;
    m_deferred = text;
    return true;
}

void CAnswerFeedback::End()
{
    if (m_timer)
        m_timer->stop();
    m_deferred.reset();
    removeTint();
}

bool CAnswerFeedback::Acknowledging() const
{
    return m_timer && m_timer->isActive();
}

void CAnswerFeedback::expire()
{
    removeTint();
    // The deferred text is cleared before it is shown, so it is shown only once.
    if (auto text = std::exchange(m_deferred, std::nullopt))
        m_show(*text);
}

void CAnswerFeedback::removeTint()
{
    // m_tint is a QPointer, so it is null once target has destroyed the tint, and the delete does
    // nothing.
    delete m_tint.data();
}
