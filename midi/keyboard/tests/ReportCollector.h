#pragma once

#include "text/frmError.h"

#include <QApplication>
#include <QLabel>
#include <QStringList>
#include <QTimer>

// Reads and closes every error report opened while it lives, polling on zero-interval timer
// ticks (never the clock), so a test that expects no report cannot hang on one either.
class ReportCollector {
public:
    ReportCollector()
    {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
        m_timer.start();
    }

    // The message of each report, and its details as the report shows them.
    QStringList messages;
    QStringList details;

    void clear()
    {
        messages.clear();
        details.clear();
    }

private:
    void tick()
    {
        auto* box = qobject_cast<frmError*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        messages << box->findChild<QLabel*>(QStringLiteral("lblErr"))->text();
        details << box->DetailsText();
        box->reject();
    }

    QTimer m_timer;
};
