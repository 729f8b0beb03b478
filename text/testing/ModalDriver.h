#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>
#include <ostream>

// Lets test failures print texts readably.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// One QApplication for a whole test program; widget tests call this first. It is never
// destroyed: tearing it down among the exit-time statics of Qt itself crashes.
inline QApplication& TestApplication()
{
    static int argc = 1;
    static char name[] = "aurilo_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Acts on the next modal Box once its exec() has shown it, polling on zero-interval timer
// ticks (never the clock). A box the action leaves open is rejected so the test cannot hang.
template <class Box> class ModalDriver {
public:
    explicit ModalDriver(std::function<void(Box*)> action) : m_action(std::move(action))
    {
        m_timer = std::make_unique<QTimer>();
        m_timer->setInterval(0);
        QObject::connect(m_timer.get(), &QTimer::timeout, [this] { tick(); });
        m_timer->start();
    }

    bool ran() const { return m_ran; }
    bool leftOpen() const { return m_leftOpen; }

private:
    static constexpr int kTickLimit = 500;

    void tick()
    {
        if (++m_ticks > kTickLimit) {
            m_timer->stop();
            return;
        }
        if (!m_ran) {
            auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            m_ran = true;
            m_box = box;
            m_ticks = 0;
            m_action(box);
            return;
        }
        if (m_box && m_box->isVisible()) {
            m_leftOpen = true;
            m_box->reject();
        }
        m_timer->stop();
    }

    std::function<void(Box*)> m_action;
    std::unique_ptr<QTimer> m_timer;
    QPointer<Box> m_box;
    int m_ticks = 0;
    bool m_ran = false;
    bool m_leftOpen = false;
};
