/*
 * Prints the whole content of one program archive as JSON. The header's identifier picks a Kind,
 * whose reader fills the matching owner object through CArchive and returns a Writer that keeps
 * that object alive; only after that is the JSON object opened and the Writer run. Any CError,
 * whether from the header, an unknown identifier or the read, becomes a usage error with its hex
 * code. A string cut off by the end of the file becomes a warning beside a dump that still stands.
 * The helpers that write keyed arrays or fields write into the object the caller has already
 * opened.
 */
#include "base/CError.h"
#include "exercises/progressions/CAnalysis.h"
#include "exercises/progressions/CSeqLib.h"
#include "midi/sequence/CSequence.h"
#include "store/CArchive.h"
#include "store/CAurSys.h"
#include "store/CDevPrgNames.h"
#include "store/CPrgOpts.h"
#include "store/CUserProf.h"
#include "store/PrintableText.h"
#include "tool/JsonOut.h"
#include "tool/JsonStream.h"
#include "tool/ToolFiles.h"
#include "tool/TheoryJson.h"
#include "tool/ToolRunner.h"

#include <QStringList>
#include <QTextStream>

#include <functional>
#include <memory>

namespace {

// Writes what a reader took from the file; made only once the whole file has been read, so
// a bad file prints nothing on stdout.
using Writer = std::function<void(JsonStream&)>;

// Reads the file through arc with the owner's own field code.
template <class Owner>
std::shared_ptr<Owner> readWith(CArchive& arc, const QString& path, const char* identifier,
                                qint16 version)
{
    // Shared so that the returned Writer closure can hold the object after this function returns.
    auto owner = std::make_shared<Owner>();
    // A failing read throws CError out of here, before any Writer exists.
    arc.Deserialize(path, QLatin1String(identifier), version,
                    [&owner](CArchive& a) { owner->Deserialize(a); });
    return owner;
}

void exeOptsJson(JsonStream& out, const CExeOpts& record)
{
    out.beginObject();
    out.text("Key", record.Key());
    out.beginArray("items");
    // Items are numbered from 1, so the loop runs 1..Count().
    for (int i = 1; i <= record.Count(); ++i) {
        const CExeOpt& item = record.Item(qint16(i));
        out.beginObject();
        out.num("kind", item.Kind());
        // The kind decides which value is written: long kinds write lVal, every other kind writes
        // sVal.
        if (item.Kind() == CExeOpt::kKindLong)
            out.num("lVal", item.lVal());
        else
            out.text("sVal", item.sVal());
        out.endObject();
    }
    out.endArray();
    out.endObject();
}

void formulasJson(JsonStream& out, const CFormulas& set)
{
    // Writes a keyed array into the object the caller already has open.
    out.beginArray("Formulas");
    for (qint32 i = 1; i <= set.Count(); ++i) {
        const auto f = set.Item(i);
        out.beginObject();
        out.num("TestType", f->TestType())
            .num("Errors", f->Errors())
            .num("Repeat", f->Repeat())
            .num("MinNotes", f->MinNotes())
            .flag("UseDeduction", f->UseDeduction())
            .num("Deduction", f->Deduction());
        out.endObject();
    }
    out.endArray();
}

void windowJson(JsonStream& out, const CWOpts& w)
{
    out.beginObject();
    out.text("Name", w.Name())
        .num("LeftPos", w.LeftPos())
        .num("TopPos", w.TopPos())
        .flag("Visible", w.Visible())
        .num("SizeY", w.SizeY())
        .num("SizeX", w.SizeX())
        .num("WState", w.WState());
    out.endObject();
}

Writer dumpProfile(CArchive& arc, const QString& path)
{
    const auto prof = readWith<CUserProf>(arc, path, CUserProf::kIdentifier, CUserProf::kVersion);
    // Captures prof by shared pointer, which keeps the profile read above alive until the dump is
    // written.
    return [prof](JsonStream& out) {
        out.num("Lang", prof->Lang())
            .flag("EditOpts", prof->EditOpts())
            .num("ErrSound", prof->ErrSound())
            .flag("MIDIAnswer", prof->MIDIAnswer());
        out.beginArray("AllExeOpts");
        for (qint32 i = 1; i <= prof->AllExeOpts().Count(); ++i)
            exeOptsJson(out, *prof->AllExeOpts().ItemAt(i));
        out.endArray();
        formulasJson(out, prof->Scores().Formulas());
        const CMIDIOpts& midi = prof->MIDI();
        // The MIDI options nest as their own object among the profile's fields.
        out.beginObject("MIDI");
        out.num("Channel", midi.Channel())
            .num("Program", midi.Program())
            .num("Volume", midi.Volume())
            .flag("MIDIThu", midi.MIDIThu());
        out.endObject();
        out.beginArray("windows");
        for (qint32 i = 1; i <= prof->WinOptsCount(); ++i)
            windowJson(out, prof->WinOptsAt(i));
        out.endArray();
    };
}

// The password is a secret of the administrator: only its length is shown.
Writer dumpSystem(CArchive& arc, const QString& path)
{
    const auto sys = readWith<CAurSys>(arc, path, CAurSys::kIdentifier, CAurSys::kVersion);
    return [sys](JsonStream& out) {
        out.text("PFile", sys->PFile())
            .flag("Secure", sys->Secure())
            .text("AdmName", sys->AdmName())
            .num("AdmPwdLength", sys->AdmPwd().size())
            .flag("SecDB", sys->SecDB())
            .flag("SecMIDI", sys->SecMIDI())
            .flag("SecExe", sys->SecExe())
            .flag("SecLang", sys->SecLang())
            .text("indev", sys->indev())
            .text("outdev", sys->outdev());
    };
}

Writer dumpOptions(CArchive& arc, const QString& path)
{
    const auto opts = readWith<CPrgOpts>(arc, path, CPrgOpts::kIdentifier, CPrgOpts::kVersion);
    return [opts](JsonStream& out) {
        out.num("Lang", opts->Lang()).text("LastUser", opts->LastUser());
    };
}

Writer dumpInstrumentNames(CArchive& arc, const QString& path)
{
    // ReadNames forgives a missing file, which the dump must not.
    const auto all =
        readWith<CDevPrgNames>(arc, path, CDevPrgNames::kIdentifier, CDevPrgNames::kVersion);
    return [all](JsonStream& out) {
        out.beginArray("devices");
        for (int i = 1; i <= all->Count(); ++i) {
            const CPrgNames& set = all->Item(i);
            out.beginObject();
            out.text("DevName", set.DevName());
            out.beginArray("names");
            // A null key writes each program name as a bare element of the names array, one per
            // program index counted from 0.
            for (int program = 0; program < CPrgNames::kProgramCount; ++program)
                out.text(nullptr, set.PrgName(program));
            out.endArray();
            out.endObject();
        }
        out.endArray();
    };
}

void seqEventJson(JsonStream& out, const CSeqEvent& event)
{
    out.beginObject();
    out.num("EventType", event.EventType()).flag("Show", event.Show());
    // Note events carry the note with its channel and volume; any other event carries only its
    // program.
    if (event.IsNoteEvent())
        out.raw("note", NoteJson(event.Note()))
            .num("Channel", event.Note().Channel())
            .num("Volume", event.Note().Volume());
    else
        out.num("Program", event.Program());
    out.endObject();
}

void stepsJson(JsonStream& out, const CSequence& seq)
{
    // A keyed "steps" array written into the caller's open object, so it serves both a sequence
    // file and each library pack.
    out.beginArray("steps");
    for (qint32 i = 1; i <= seq.SeqSteps(); ++i) {
        const CSeqStep& step = seq.SeqStep(i);
        out.beginObject();
        out.num("Duration", step.Duration());
        out.beginArray("events");
        for (qint32 j = 1; j <= step.SeqEvents(); ++j)
            seqEventJson(out, step.SeqEvent(j));
        out.endArray();
        out.endObject();
    }
    out.endArray();
}

Writer dumpSequence(CArchive& arc, const QString& path)
{
    const auto seq = readWith<CSequence>(arc, path, CSequence::kIdentifier, CSequence::kVersion);
    return [seq](JsonStream& out) { stepsJson(out, *seq); };
}

// Each chord with its English display text beside the stored code and inversion.
void analysisFields(JsonStream& out, const CAnalysis& analysis)
{
    // Writes fields, not a new object: dumpAnalysis puts them at top level and dumpLibrary puts
    // them inside each pack.
    out.num("Mode", analysis.Mode()).num("Chords", analysis.Chords());
    out.beginArray("StepsAnalysis");
    for (const auto& step : analysis.StepsAnalysis()) {
        out.beginObject();
        out.num("Analysis", step->Analysis())
            .num("Inversion", step->Inversion())
            .text("AnalysisText", step->AnalysisText());
        out.endObject();
    }
    out.endArray();
}

Writer dumpAnalysis(CArchive& arc, const QString& path)
{
    const auto analysis =
        readWith<CAnalysis>(arc, path, CAnalysis::kIdentifier, CAnalysis::kVersion);
    return [analysis](JsonStream& out) { analysisFields(out, *analysis); };
}

Writer dumpLibrary(CArchive& arc, const QString& path)
{
    const auto lib = readWith<CSeqLib>(arc, path, CSeqLib::kIdentifier, CSeqLib::kVersion);
    return [lib](JsonStream& out) {
        out.text("Name", lib->Name())
            .text("Author", lib->Author())
            .text("Key_en", lib->Key_en())
            .text("Key_es", lib->Key_es())
            .text("Chords_en", lib->Chords_en())
            .text("Chords_es", lib->Chords_es())
            .text("Inversions_en", lib->Inversions_en())
            .text("Inversions_es", lib->Inversions_es())
            .flag("Use7ths", lib->Use7ths())
            .flag("UseSecDom", lib->UseSecDom())
            .flag("UseSecDim", lib->UseSecDim())
            .flag("Use6ths", lib->Use6ths())
            .flag("UseInversions", lib->UseInversions())
            .num("Count", lib->Count());
        out.beginArray("SeqPacks");
        // Each pack becomes one object that holds its steps and its analysis fields side by side.
        for (const auto& pack : lib->SeqPacks()) {
            out.beginObject();
            stepsJson(out, *pack->Sequence());
            analysisFields(out, *pack->Analysis());
            out.endObject();
        }
        out.endArray();
    };
}

// One archive kind: the identifier and version it is read with, and the reader that returns its
// Writer.
struct Kind {
    const char* identifier;
    qint16 version;
    std::function<Writer(CArchive&, const QString&)> read;
};

// kindOf takes the first entry whose identifier starts the header's identifier, so the order of
// this table decides between identifiers that share a prefix.
const Kind kKinds[] = {
    {CAurSys::kIdentifier, CAurSys::kVersion, dumpSystem},
    {CPrgOpts::kIdentifier, CPrgOpts::kVersion, dumpOptions},
    {CUserProf::kIdentifier, CUserProf::kVersion, dumpProfile},
    {CDevPrgNames::kIdentifier, CDevPrgNames::kVersion, dumpInstrumentNames},
    {CSequence::kIdentifier, CSequence::kVersion, dumpSequence},
    {CSeqLib::kIdentifier, CSeqLib::kVersion, dumpLibrary},
    {CAnalysis::kIdentifier, CAnalysis::kVersion, dumpAnalysis},
};

// Picked as the archive itself accepts a header: by the expected identifier's first characters.
const Kind* kindOf(const QString& identifier)
{
    for (const Kind& kind : kKinds)
        if (identifier.startsWith(QLatin1String(kind.identifier)))
            return &kind;
    return nullptr;
}

// Reported as a usage error. The code is printed as eight lowercase hex digits, e.g. error number
// 31 gives 0000001f.
ToolResult archiveError(const QString& path, const CError& error)
{
    // One multi-argument call: a "%2" inside the path is never taken for a place.
    QString message =
        QStringLiteral("%1: error 0x%2: %3")
            .arg(path,
                 QStringLiteral("%1").arg(quint32(error.number()), 8, 16, QLatin1Char('0')),
                 error.description());
    // The detail, when there is one, is appended in parentheses after the description.
    if (!error.detail().isEmpty())
        message += QStringLiteral(" (%1)").arg(error.detail());
    return ToolUsageError(message);
}

// The value is kept, as the program keeps it; the reader of the dump should still know.
QString cutStringWarning(const QString& path, const CArchive::CutString& cut)
{
    // The path is escaped through PrintableText before it goes in. Example: a count at byte 120
    // that announces 40 bytes, with 12 left, reads "count at byte 120 gives 40 bytes, 12 are
    // there".
    return QStringLiteral("aurilo-tool: warning: %1: the file ends inside its last string "
                          "(count at byte %2 gives %3 bytes, %4 are there)\n")
        .arg(PrintableText::Escape(path), QString::number(cut.offset), QString::number(cut.count),
             QString::number(cut.read));
}

} // namespace

// dump FILE -> the whole content of any archive of the program, by its identifier, written
// as it is formatted
ToolResult RunDumpCommand(const QStringList& args, QTextStream& stream)
{
    if (args.size() != 1)
        return ToolUsageError(QStringLiteral("usage: dump FILE"));
    const QString& path = args.first();
    // Refused before the header is peeked, e.g. when the path is not a regular file.
    if (const QString refused = ToolFiles::NotRegularError(path); !refused.isEmpty())
        return ToolUsageError(QStringLiteral("%1: %2").arg(path, refused));
    try {
        const CArchive::Header header = CArchive::PeekHeader(path);
        const Kind* kind = kindOf(header.identifier);
        // An unknown identifier is thrown as a bad-file CError, so it is reported through the same
        // path as any other unreadable archive.
        if (kind == nullptr)
            throw CError(CArchive::kErrBadFile, QStringLiteral("Invalid or corrupted file."),
                         QStringLiteral("CArchive"),
                         QStringLiteral("identifier \"%1\"").arg(header.identifier));
        CArchive arc;
        // The whole file is read here; nothing has been written to stream yet.
        const Writer write = kind->read(arc, path);
        JsonStream out(stream);
        out.beginObject();
        // The identifier and version written are the Kind's expected ones, not the header's text,
        // which may carry more after the matched prefix.
        out.text("identifier", QLatin1String(kind->identifier)).num("version", kind->version);
        write(out);
        out.endObject();
        stream << u'\n';
        ToolResult result;
        // The warning travels in result.err while the dump written above stands.
        if (arc.LastCutString())
            result.err = cutStringWarning(path, *arc.LastCutString());
        return result;
    } catch (const CError& error) {
        return archiveError(path, error);
    }
}
