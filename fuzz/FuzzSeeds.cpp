/*
 * Builds the seed inputs for each fuzz kind from the program's own writers. Each archive kind is
 * filled with sample values, saved to a temporary file through its own Save method, and read back
 * with the archive header cut off. Source seeds are the library texts read from the repository
 * folder. Seeds dispatches on the kind: Library, Sequence and Analysis seeds come from compiling
 * those sources, and Any joins the archive kinds' seeds behind their own headers, so the tool must
 * find the kind from the file itself.
 */
#include "fuzz/FuzzSeeds.h"

#include "exercises/progressions/LibraryCompiler.h"
#include "store/CArchive.h"
#include "store/CAurSys.h"
#include "store/CDevPrgNames.h"
#include "store/CPrgOpts.h"
#include "store/CUserProf.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <functional>

namespace FuzzSeeds {

namespace {

using Kind = FuzzTarget::Kind;

// The body of the file that save writes.
QByteArray saved(const std::function<void(const QString&)>& save)
{
    // The folder and the file in it are removed when dir goes out of scope, after the bytes are
    // read. A writer that leaves no file makes the open fail, and that stops the harness instead
    // of giving an empty seed.
    const QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("seed"));
    save(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::abort();
    // Drops the first CArchive::kHeaderSize bytes, the archive header. RunOne puts a freshly built
    // header back in front of each input, so mutations fall only on the body.
    return file.readAll().mid(CArchive::kHeaderSize);
}

QList<QByteArray> sources()
{
    QList<QByteArray> texts;
    // AURILO_LIBRARY_SOURCES is a string macro fixed at build time. Files are taken in name order,
    // so the seed list is the same from run to run, and so are the mutator's results for a given
    // seed number. A file that cannot be opened is skipped.
    const QDir folder(QStringLiteral(AURILO_LIBRARY_SOURCES));
    for (const QString& name :
         folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            texts << file.readAll();
    }
    return texts;
}

QList<std::shared_ptr<CSeqLib>> libraries()
{
    QList<std::shared_ptr<CSeqLib>> libs;
    // Each source text is compiled; a text that fails to compile gives no library and is left out.
    for (const QByteArray& text : sources()) {
        const LibraryCompiler::Result result =
            LibraryCompiler::CompileSource(QString::fromUtf8(text));
        if (result.library)
            libs << result.library;
    }
    return libs;
}

QList<QByteArray> profiles()
{
    // The first profile has exercise records, a score formula, a MIDI program and window positions
    // set, including a negative top position. The second profile, saved at the end, is left at its
    // defaults.
    CUserProf prof;
    prof.setLang(1000);
    prof.setErrSound(2);
    // Three exercise-option records keyed by number strings, each holding a negative long, a
    // comma-separated string and a large long, so the reader meets signed values and strings
    // inside one record.
    for (const char* key : {"2", "14", "28"}) {
        auto record = std::make_shared<CExeOpts>();
        record->setKey(QLatin1String(key));
        record->AddLong(-1);
        record->AddString(QStringLiteral("1,5,6"));
        record->AddLong(40000);
        prof.AllExeOpts().Add(record->Key(), record);
    }
    prof.Scores().Formulas().Add(7, 3, 8, 12, true, 4);
    prof.MIDI().setProgram(19);
    for (const char* name :
         {CUserProf::kMainWindow, CUserProf::kKeyboardWindow, CUserProf::kScoreWindow}) {
        CWOpts window{QLatin1String(name)};
        window.setLeftPos(120);
        window.setTopPos(-30);
        prof.AddWinOpts(window);
    }
    return {saved([&](const QString& p) { prof.Save(p); }),
            saved([](const QString& p) { CUserProf().Save(p); })};
}

QList<QByteArray> systems()
{
    // One system file with each value shown set to something non-empty, including a non-ASCII
    // name, so string encoding is part of the seed.
    CAurSys sys;
    sys.setPFile(QStringLiteral("/opt/aurilo/auriloev.p"));
    sys.setSecure(true);
    sys.setAdmName(QStringLiteral("Profesora Núñez"));
    sys.setAdmPwd(QStringLiteral("clave"));
    sys.setSecMIDI(true);
    sys.setindev(QStringLiteral("Keys In"));
    sys.setoutdev(QStringLiteral("Synth"));
    return {saved([&](const QString& p) { sys.Save(p); })};
}

QList<QByteArray> options()
{
    CPrgOpts opts;
    opts.setLang(1000);
    opts.setLastUser(QStringLiteral("Ana"));
    return {saved([&](const QString& p) { opts.Save(p); })};
}

QList<QByteArray> instrumentNames()
{
    CDevPrgNames all;
    // One device with a named program and one with an empty name list, so the seed holds both a
    // filled table and an empty one.
    CPrgNames names;
    names.setPrgName(0, QStringLiteral("Grand Piano"));
    all.setDevPrgNames(QStringLiteral("Synth Port"), names);
    all.setDevPrgNames(QStringLiteral("MIDI Mapper"), CPrgNames());
    return {saved([&](const QString& p) { all.SaveNames(p); })};
}

} // namespace

// Archive kinds with a writer of their own return at once. Library, Sequence and Analysis fall
// through to the loop over compiled libraries below.
QList<QByteArray> Seeds(Kind kind)
{
    switch (kind) {
    case Kind::System:
        return systems();
    case Kind::Options:
        return options();
    case Kind::Profile:
        return profiles();
    case Kind::InstrumentNames:
        return instrumentNames();
    case Kind::Source:
        return sources();
    case Kind::Any: {
        QList<QByteArray> whole;
        for (const Kind other : FuzzTarget::AllKinds()) {
            // Source is skipped because it has no header and is not an archive; Any is skipped so
            // the function does not call itself. For example, a profile seed becomes the profile
            // header followed by that body, and runDump then reads it with no expected identifier.
            if (other != Kind::Any && other != Kind::Source)
                for (const QByteArray& body : Seeds(other))
                    whole << FuzzTarget::Header(other) + body;
        }
        return whole;
    }
    default:
        break;
    }
    QList<QByteArray> seeds;
    for (const auto& lib : libraries()) {
        // Library seeds are whole saved libraries. Sequence and Analysis seeds take the sequence
        // or the analysis of the pack numbered 1, and only from libraries with at least one pack.
        if (kind == Kind::Library)
            seeds << saved([&](const QString& p) { lib->SaveFile(p); });
        else if (!lib->SeqPacks().empty() && kind == Kind::Sequence)
            seeds << saved([&](const QString& p) { lib->SeqPack(1)->Sequence()->SaveFile(p); });
        else if (!lib->SeqPacks().empty())
            seeds << saved([&](const QString& p) { lib->SeqPack(1)->Analysis()->SaveFile(p); });
    }
    return seeds;
}

} // namespace FuzzSeeds
