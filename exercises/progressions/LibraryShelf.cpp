/*
 * Lists the progression libraries in a folder by reading only their title blocks, and merges the
 * chosen libraries into one CSeqLib. A CError while reading a file is logged under the exercises
 * category and the file is skipped, so neither listing nor loading stops at a bad file. Load reads
 * the title blocks first to get a progress maximum, then opens each file whole, appending its
 * packs and OR-ing its chord-family flags into the result.
 */
#include "exercises/progressions/LibraryShelf.h"

#include "base/CError.h"
#include "base/LogCategories.h"

#include <QDir>
#include <QLoggingCategory>

#include <algorithm>

namespace LibraryShelf {

namespace {

// The total the title blocks announce; unreadable files add nothing.
qint32 announcedPacks(const QStringList& paths)
{
    qint32 total = 0;
    for (const QString& path : paths) {
        CSeqLib header;
        try {
            header.ReadHeader(path);
            // Count is what the title block announces, which is only a progress estimate.
            total += header.Count();
        } catch (const CError& error) {
            qCWarning(lcExercises()) << "progression library" << path << error.description();
        }
    }
    return total;
}

void addFlags(CSeqLib& into, const CSeqLib& from)
{
    // OR-ing means a family that is on in any library read stays on in the result.
    into.setUse7ths(into.Use7ths() || from.Use7ths());
    into.setUseSecDom(into.UseSecDom() || from.UseSecDom());
    into.setUseSecDim(into.UseSecDim() || from.UseSecDim());
    into.setUse6ths(into.Use6ths() || from.Use6ths());
    into.setUseInversions(into.UseInversions() || from.UseInversions());
}

} // namespace

QList<Entry> List(const QString& folder)
{
    QList<Entry> entries;
    const QDir dir(folder);
    for (const QString& file : dir.entryList({QStringLiteral("*.slb")}, QDir::Files)) {
        Entry entry{dir.filePath(file), CSeqLib()};
        try {
            entry.header.ReadHeader(entry.path);
        } catch (const CError& error) {
            qCWarning(lcExercises()) << "progression library" << entry.path << error.description();
            continue;
        }
        entries << entry;
    }
    // A stable sort keeps the directory's order for names that are equal ignoring case.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.header.Name().compare(b.header.Name(), Qt::CaseInsensitive) < 0;
    });
    return entries;
}

Loaded Load(const QStringList& paths, const Progress& progress)
{
    Loaded loaded;
    const qint32 maximum = announcedPacks(paths);
    for (const QString& path : paths) {
        CSeqLib file;
        // The packs already gathered, so progress keeps counting upward across libraries rather
        // than restarting at each file.
        const qint32 before = qint32(loaded.lib.SeqPacks().size());
        if (progress)
            file.setProgress([&](qint32 pack) { progress(before + pack, maximum); });
        try {
            file.OpenFile(path);
        } catch (const CError& error) {
            qCWarning(lcExercises()) << "progression library" << path << error.description();
            continue;
        }
        // Reached only after OpenFile succeeds, so a failed file adds no name, flags or packs.
        loaded.names << file.Name();
        addFlags(loaded.lib, file);
        for (const auto& pack : file.SeqPacks())
            loaded.lib.AddSeqPack(pack);
    }
    return loaded;
}

} // namespace LibraryShelf
