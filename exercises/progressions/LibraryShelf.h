#pragma once

#include "exercises/progressions/CSeqLib.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The progression libraries a folder offers, and the packs of the chosen ones put together.
namespace LibraryShelf {

// One library as its title block describes it.
struct Entry {
    QString path;
    CSeqLib header;
};

// Every "*.slb" of folder whose title block reads, sorted by name; a file that cannot be read
// is left out.
QList<Entry> List(const QString& folder);

// The packs of several libraries, in the order the libraries were given.
struct Loaded {
    CSeqLib lib;
    // The name of every library that gave packs.
    QStringList names;
};

// Progress of a load: packs read so far and the total the title blocks announce.
using Progress = std::function<void(qint32 value, qint32 maximum)>;

// Reads the title blocks for the total, then each library whole, reporting after every pack.
// A library that cannot be read contributes nothing; the chord-family flags are those of the
// libraries read.
Loaded Load(const QStringList& paths, const Progress& progress = nullptr);

} // namespace LibraryShelf
