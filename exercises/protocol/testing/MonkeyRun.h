#pragma once

#include "exercises/protocol/CExerciseCounters.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <deque>
#include <exception>
#include <functional>
#include <random>
#include <string_view>
#include <vector>

// The counters as they stand at one moment.
struct CounterSnapshot {
    qint32 questions = 0, hits = 0, errors = 0, repeats = 0, pending = 0;
    qint32 errorsInQuestion = 0, repeatsInQuestion = 0;

    static CounterSnapshot Of(const CExerciseCounters& c)
    {
        return {c.Questions(),        c.Hits(),    c.Errors(),
                c.Repeats(),          c.Pending(), c.ErrorsInQuestion(),
                c.RepeatsInQuestion()};
    }
    QString Text() const
    {
        return QStringLiteral("Q%1 H%2 E%3 R%4 P%5 EQ%6 RQ%7")
            .arg(questions)
            .arg(hits)
            .arg(errors)
            .arg(repeats)
            .arg(pending)
            .arg(errorsInQuestion)
            .arg(repeatsInQuestion);
    }
};

// What the counters keep at every moment and from one user action to the next.
inline QStringList CounterFaults(const CounterSnapshot& before, const CounterSnapshot& now)
{
    QStringList faults;
    for (const qint32 value : {now.questions, now.hits, now.errors, now.repeats, now.pending,
                               now.errorsInQuestion, now.repeatsInQuestion})
        if (value < 0)
            faults << QStringLiteral("a counter went negative");
    if (now.pending != 0 && now.pending != 1)
        faults << QStringLiteral("pending is neither 0 nor 1");
    if (now.hits > now.questions + now.pending)
        faults << QStringLiteral("more hits than questions");
    if (now.questions < before.questions || now.hits < before.hits ||
        now.repeats < before.repeats ||
        now.errors + now.errorsInQuestion < before.errors + before.errorsInQuestion)
        faults << QStringLiteral("a total went down");
    if (now.questions > before.questions + 1)
        faults << QStringLiteral("one action counted two questions");
    if (now.hits > before.hits + 1)
        faults << QStringLiteral("one action counted two hits");
    return faults;
}

// Accepts every modal dialog once its exec() shows it (the told name, the end of a timed
// exercise), so that no run waits on one. Made once the application exists. whileOpen is what
// goes on while the user reads the box: the program's timers run on, keys may come from a MIDI
// keyboard; a box that opens meanwhile is accepted too, and counted as nested.
class ModalAcceptor {
public:
    explicit ModalAcceptor(std::function<void()> whileOpen = nullptr)
        : m_whileOpen(std::move(whileOpen))
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start();
    }
    int accepted = 0;
    int nested = 0;

private:
    void tick()
    {
        QPointer<QDialog> box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        ++accepted;
        if (m_whileOpen) {
            // This timer does not fire again before its slot returns: boxes opened meanwhile
            // need one of their own.
            ModalAcceptor inner;
            m_whileOpen();
            nested += inner.accepted;
        }
        if (box && box->isVisible())
            box->accept();
    }

    std::function<void()> m_whileOpen;
    QTimer m_timer;
};

// One exercise family under a run: it opens windows with options of its choice, offers the
// user's actions and knows the rules its windows keep.
class MonkeySubject {
public:
    struct Action {
        const char* name;
        int weight;
        std::function<void()> run;
    };

    virtual ~MonkeySubject() = default;
    virtual void Open() = 0;
    // The window began to close, or is gone.
    virtual bool Closing() const = 0;
    // None once the window is gone.
    virtual const CExerciseCounters* Counters() const = 0;
    // What the user can do now; cmdClose only near the end of the window's life.
    virtual std::vector<Action> Actions(bool nearEnd) = 0;
    // The family's own rules after an action.
    virtual QStringList Faults(const CounterSnapshot& before, const CounterSnapshot& now) = 0;
    // Twenty seconds without input, then what must be ready for the answer.
    virtual void Wait() = 0;
    virtual QStringList ReadyFaults() = 0;
    virtual void AnswerRight() = 0;
    // Ends the window's life in a way of the subject's choice.
    virtual void Close() = 0;
    // Right after the window closed (counters as they were at the close), then once it is gone.
    virtual QStringList CloseFaults(const CounterSnapshot& before,
                                    const CounterSnapshot* atClose) = 0;
    virtual QStringList GoneFaults() = 0;
};

// A seeded run of random user actions over windows of one subject, checking its rules after
// every action and stopping at the first broken one with the trail of the last actions.
class MonkeyRun {
public:
    static constexpr int kMinLife = 60;
    static constexpr int kMaxLife = 500;
    static constexpr size_t kTrail = 25;
    static constexpr int kWaitPercent = 3;

    explicit MonkeyRun(quint32 seed) : m_seed(seed), m_rng(seed) {}

    // lo..hi, both included.
    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    bool Chance(int percent) { return Between(1, 100) <= percent; }
    // Adds detail to the current step of the trail.
    void Note(const QString& what)
    {
        if (!m_trail.empty())
            m_trail.back() += QStringLiteral(" ") + what;
    }

    // Runs actions over windows of subject until count actions were taken. Now and then the
    // user waits, and then answers right: the window must be ready and take the answer.
    void Drive(MonkeySubject& subject, int count)
    {
        int taken = 0;
        while (taken < count && !::testing::Test::HasFailure()) {
            step(QStringLiteral("open"));
            subject.Open();
            const int life = Between(kMinLife, kMaxLife);
            for (int i = 0; i < life && taken < count && !subject.Closing(); ++i, ++taken) {
                const bool ok =
                    Chance(kWaitPercent)
                        ? waitThenAnswer(subject)
                        : actAndCheck(subject, pickWeighted(subject.Actions(i >= life * 9 / 10)));
                if (!ok)
                    return;
            }
            if (!subject.Closing() && !actAndCheck(subject, {"close", 1, [&] { subject.Close(); }}))
                return;
            const CExerciseCounters* atClose = subject.Counters();
            const CounterSnapshot closing = atClose ? CounterSnapshot::Of(*atClose) : m_before;
            if (!check(subject.CloseFaults(m_before, atClose ? &closing : nullptr), closing) ||
                !check(subject.GoneFaults(), closing))
                return;
        }
    }

private:
    const MonkeySubject::Action& pickWeighted(const std::vector<MonkeySubject::Action>& actions)
    {
        int total = 0;
        for (const auto& a : actions)
            total += a.weight;
        int pick = Between(1, total);
        for (const auto& a : actions)
            if ((pick -= a.weight) <= 0)
                return a;
        return actions.back();
    }
    void step(const QString& what)
    {
        m_trail.push_back(QString::number(m_steps++) + QStringLiteral(": ") + what);
        if (m_trail.size() > kTrail)
            m_trail.pop_front();
    }
    // Runs action and checks the rules after it, unless it closed the window.
    bool actAndCheck(MonkeySubject& subject, const MonkeySubject::Action& action,
                     const std::function<QStringList(const CounterSnapshot&)>& more = nullptr)
    {
        m_before = CounterSnapshot::Of(*subject.Counters());
        step(QLatin1String(action.name));
        try {
            action.run();
        } catch (const std::exception& e) {
            return check({QStringLiteral("exception escaped: ") + QLatin1String(e.what())}, {});
        } catch (...) {
            return check({QStringLiteral("exception escaped")}, {});
        }
        if (subject.Closing())
            return true;
        const CounterSnapshot now = CounterSnapshot::Of(*subject.Counters());
        QStringList faults = CounterFaults(m_before, now) + subject.Faults(m_before, now);
        if (more)
            faults += more(now);
        return check(faults, now);
    }
    bool waitThenAnswer(MonkeySubject& subject)
    {
        if (!actAndCheck(subject, {"wait", 1, [&] { subject.Wait(); }},
                         [&](const CounterSnapshot&) { return subject.ReadyFaults(); }))
            return false;
        if (subject.Closing())
            return true; // the end of a timed exercise
        return actAndCheck(subject,
                           {"right answer after the wait", 1, [&] { subject.AnswerRight(); }},
                           [&](const CounterSnapshot& now) {
                               return now.hits == m_before.hits + 1
                                          ? QStringList()
                                          : QStringList{QStringLiteral("the answer was not taken")};
                           });
    }
    bool check(const QStringList& faults, const CounterSnapshot& now)
    {
        if (faults.isEmpty())
            return true;
        QStringList trail(m_trail.begin(), m_trail.end());
        ADD_FAILURE() << "seed " << m_seed << ": "
                      << faults.join(QStringLiteral("; ")).toStdString() << "\n  counters "
                      << now.Text().toStdString() << "\n  last actions:\n    "
                      << trail.join(QStringLiteral("\n    ")).toStdString();
        return false;
    }

    quint32 m_seed;
    std::mt19937 m_rng;
    std::deque<QString> m_trail;
    int m_steps = 0;
    // The counters before the last action.
    CounterSnapshot m_before;
};

// Ends a window's life as a user does: cmdClose after a long wait, cmdClose at once (the frame's
// close box when the button refuses), or the close box alone. click presses a named button as
// the user would; faults takes what went wrong.
inline void CloseAsAUser(MonkeyRun& run, QWidget* window, const std::function<void(int)>& wait,
                         const std::function<void(const char*)>& click,
                         const std::function<bool()>& closing, QStringList& faults)
{
    switch (run.Between(0, 2)) {
    case 0:
        run.Note(QStringLiteral("after a wait, with cmdClose"));
        wait(20000);
        if (!closing())
            click("cmdClose");
        if (!closing())
            faults << QStringLiteral("cmdClose did not close a waiting window");
        break;
    case 1:
        run.Note(QStringLiteral("with cmdClose, else the frame"));
        click("cmdClose");
        if (!closing())
            window->close();
        break;
    default:
        run.Note(QStringLiteral("with the frame"));
        window->close();
    }
}

// Types one character of typed, or Enter, into the window or one of its enabled buttons.
inline void TypeAtRandom(MonkeyRun& run, QWidget* window, std::string_view typed)
{
    QList<QWidget*> targets{window};
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isEnabled() && b->isVisible())
            targets << b;
    QWidget* target = targets[run.Between(0, int(targets.size()) - 1)];
    const int length = int(typed.size());
    const int pick = run.Between(0, length + 1);
    run.Note(target->objectName());
    if (pick >= length) {
        run.Note(QStringLiteral("Enter"));
        QTest::keyClick(target, pick % 2 ? Qt::Key_Return : Qt::Key_Enter);
    } else {
        run.Note(QString(QLatin1Char(typed[pick])));
        QTest::keyClick(target, typed[pick]);
    }
}

// What is wrong with the scores a window handed over since scoresBefore: more than one, or more
// hits than questions.
template <class TScores> QStringList ScoreFaults(const TScores& scores, size_t scoresBefore)
{
    QStringList faults;
    const size_t added = scores.size() - scoresBefore;
    if (added > 1)
        faults << QStringLiteral("%1 scores from one window").arg(added);
    if (added == 1 && scores.back()->Hits() > scores.back()->Notes())
        faults << QStringLiteral("the score has more hits than notes");
    return faults;
}

// What is wrong once a window should be gone: it is still there (window is its guarded
// pointer, read after deferred deletes ran), or the main window was not told of each start and end.
template <class TWindow, class THost>
QStringList GoneWindowFaults(const QPointer<TWindow>& window, const THost& host, int opened)
{
    QStringList faults;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (window)
        faults << QStringLiteral("the closed window is still there");
    if (host.ended != opened || size_t(opened) != host.started.size())
        faults << QStringLiteral("the main window was told %1 starts and %2 ends")
                      .arg(host.started.size())
                      .arg(host.ended);
    return faults;
}
