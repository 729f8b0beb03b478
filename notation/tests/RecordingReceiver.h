/*
 * A test receiver that appends every note, command and status it gets, in order. With failing set,
 * each method records first and then throws, so tests can count calls whose receiver failed and
 * still check that entry carried on.
 */
#pragma once

#include "notation/INoteReceiver.h"
#include "theory/CNote.h"

#include <QList>
#include <QStringList>

#include <stdexcept>

// Keeps every notification a note-taking window would get.
struct RecordingReceiver : INoteReceiver {
    QList<CNote> notes;
    QList<int> commands;
    QStringList statuses;
    bool failing = false;

    void notNotifyNote(CNote& note) override
    {
        // Recorded before any throw, so failing calls still appear in the lists.
        notes.append(note);
        if (failing)
            throw std::runtime_error("receiver failed");
    }
    void notNotifyCmd(int index) override
    {
        commands.append(index);
        if (failing)
            throw std::runtime_error("receiver failed");
    }
    void NotifyStatus(const QString& text) override
    {
        statuses.append(text);
        if (failing)
            throw std::runtime_error("receiver failed");
    }
};
