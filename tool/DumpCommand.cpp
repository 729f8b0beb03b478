#include "base/CError.h"
#include "exercises/progressions/CAnalysis.h"
#include "exercises/progressions/CSeqLib.h"
#include "midi/sequence/CSequence.h"
#include "store/CArchive.h"
#include "store/CAurSys.h"
#include "store/CDevPrgNames.h"
#include "store/CPrgOpts.h"
#include "store/CUserProf.h"
#include "tool/JsonOut.h"
#include "tool/TheoryJson.h"
#include "tool/ToolRunner.h"

#include <QStringList>

#include <functional>

namespace {

// Members in the order given, so the output follows the file's field order.
class JsonObject {
public:
    JsonObject& raw(const char* key, const QString& json)
    {
        m_members << JsonString(QLatin1String(key)) + u':' + json;
        return *this;
    }
    JsonObject& num(const char* key, qint64 value) { return raw(key, QString::number(value)); }
    JsonObject& text(const char* key, const QString& value) { return raw(key, JsonString(value)); }
    JsonObject& flag(const char* key, bool value) { return raw(key, JsonBool(value)); }
    QString str() const { return u'{' + m_members.join(u',') + u'}'; }

private:
    QStringList m_members;
};

QString jsonArray(const QStringList& items)
{
    return u'[' + items.join(u',') + u']';
}

QString exeOptsJson(const CExeOpts& record)
{
    QStringList items;
    for (qint16 i = 1; i <= record.Count(); ++i) {
        const CExeOpt& item = record.Item(i);
        JsonObject o;
        o.num("kind", item.Kind());
        if (item.Kind() == CExeOpt::kKindLong)
            o.num("lVal", item.lVal());
        else
            o.text("sVal", item.sVal());
        items << o.str();
    }
    return JsonObject().text("Key", record.Key()).raw("items", jsonArray(items)).str();
}

QString formulasJson(const CFormulas& set)
{
    QStringList formulas;
    for (qint32 i = 1; i <= set.Count(); ++i) {
        const auto f = set.Item(i);
        formulas << JsonObject()
                        .num("TestType", f->TestType())
                        .num("Errors", f->Errors())
                        .num("Repeat", f->Repeat())
                        .num("MinNotes", f->MinNotes())
                        .flag("UseDeduction", f->UseDeduction())
                        .num("Deduction", f->Deduction())
                        .str();
    }
    return jsonArray(formulas);
}

QString windowJson(const CWOpts& w)
{
    return JsonObject()
        .text("Name", w.Name())
        .num("LeftPos", w.LeftPos())
        .num("TopPos", w.TopPos())
        .flag("Visible", w.Visible())
        .num("SizeY", w.SizeY())
        .num("SizeX", w.SizeX())
        .num("WState", w.WState())
        .str();
}

void dumpProfile(const QString& path, JsonObject& out)
{
    CUserProf prof;
    prof.Read(path);
    QStringList records;
    for (qint32 i = 1; i <= prof.AllExeOpts().Count(); ++i)
        records << exeOptsJson(*prof.AllExeOpts().ItemAt(i));
    QStringList windows;
    for (qint32 i = 1; i <= prof.WinOptsCount(); ++i)
        windows << windowJson(prof.WinOptsAt(i));
    const CMIDIOpts& midi = prof.MIDI();
    out.num("Lang", prof.Lang())
        .flag("EditOpts", prof.EditOpts())
        .num("ErrSound", prof.ErrSound())
        .flag("MIDIAnswer", prof.MIDIAnswer())
        .raw("AllExeOpts", jsonArray(records))
        .raw("Formulas", formulasJson(prof.Scores().Formulas()))
        .raw("MIDI", JsonObject()
                         .num("Channel", midi.Channel())
                         .num("Program", midi.Program())
                         .num("Volume", midi.Volume())
                         .flag("MIDIThu", midi.MIDIThu())
                         .str())
        .raw("windows", jsonArray(windows));
}

// The password is a secret of the administrator: only its length is shown.
void dumpSystem(const QString& path, JsonObject& out)
{
    CAurSys sys;
    sys.Read(path);
    out.text("PFile", sys.PFile())
        .flag("Secure", sys.Secure())
        .text("AdmName", sys.AdmName())
        .num("AdmPwdLength", sys.AdmPwd().size())
        .flag("SecDB", sys.SecDB())
        .flag("SecMIDI", sys.SecMIDI())
        .flag("SecExe", sys.SecExe())
        .flag("SecLang", sys.SecLang())
        .text("indev", sys.indev())
        .text("outdev", sys.outdev());
}

void dumpOptions(const QString& path, JsonObject& out)
{
    CPrgOpts opts;
    opts.Read(path);
    out.num("Lang", opts.Lang()).text("LastUser", opts.LastUser());
}

void dumpInstrumentNames(const QString& path, JsonObject& out)
{
    // ReadNames forgives a missing file, which the dump must not.
    CDevPrgNames all;
    CArchive().Deserialize(path, CDevPrgNames::kIdentifier, CDevPrgNames::kVersion,
                           [&all](CArchive& a) { all.Deserialize(a); });
    QStringList devices;
    for (int i = 1; i <= all.Count(); ++i) {
        const CPrgNames& set = all.Item(i);
        QStringList names;
        for (int program = 0; program < CPrgNames::kProgramCount; ++program)
            names << JsonString(set.PrgName(program));
        devices << JsonObject().text("DevName", set.DevName()).raw("names", jsonArray(names)).str();
    }
    out.raw("devices", jsonArray(devices));
}

QString seqEventJson(const CSeqEvent& event)
{
    JsonObject o;
    o.num("EventType", event.EventType()).flag("Show", event.Show());
    if (event.IsNoteEvent())
        o.raw("note", NoteJson(event.Note()))
            .num("Channel", event.Note().Channel())
            .num("Volume", event.Note().Volume());
    else
        o.num("Program", event.Program());
    return o.str();
}

QString stepsJson(const CSequence& seq)
{
    QStringList steps;
    for (qint32 i = 1; i <= seq.SeqSteps(); ++i) {
        const CSeqStep& step = seq.SeqStep(i);
        QStringList events;
        for (qint32 j = 1; j <= step.SeqEvents(); ++j)
            events << seqEventJson(step.SeqEvent(j));
        steps
            << JsonObject().num("Duration", step.Duration()).raw("events", jsonArray(events)).str();
    }
    return jsonArray(steps);
}

void dumpSequence(const QString& path, JsonObject& out)
{
    CSequence seq;
    seq.OpenFile(path);
    out.raw("steps", stepsJson(seq));
}

// Each chord with its English display text beside the stored code and inversion.
void analysisFields(const CAnalysis& analysis, JsonObject& out)
{
    QStringList chords;
    for (const auto& step : analysis.StepsAnalysis())
        chords << JsonObject()
                      .num("Analysis", step->Analysis())
                      .num("Inversion", step->Inversion())
                      .text("AnalysisText", step->AnalysisText())
                      .str();
    out.num("Mode", analysis.Mode()).num("Chords", analysis.Chords());
    out.raw("StepsAnalysis", jsonArray(chords));
}

void dumpAnalysis(const QString& path, JsonObject& out)
{
    CAnalysis analysis;
    analysis.OpenFile(path);
    analysisFields(analysis, out);
}

void dumpLibrary(const QString& path, JsonObject& out)
{
    CSeqLib lib;
    lib.OpenFile(path);
    QStringList packs;
    for (const auto& pack : lib.SeqPacks()) {
        JsonObject p;
        p.raw("steps", stepsJson(*pack->Sequence()));
        analysisFields(*pack->Analysis(), p);
        packs << p.str();
    }
    out.text("Name", lib.Name())
        .text("Author", lib.Author())
        .text("Key_en", lib.Key_en())
        .text("Key_es", lib.Key_es())
        .text("Chords_en", lib.Chords_en())
        .text("Chords_es", lib.Chords_es())
        .text("Inversions_en", lib.Inversions_en())
        .text("Inversions_es", lib.Inversions_es())
        .flag("Use7ths", lib.Use7ths())
        .flag("UseSecDom", lib.UseSecDom())
        .flag("UseSecDim", lib.UseSecDim())
        .flag("Use6ths", lib.Use6ths())
        .flag("UseInversions", lib.UseInversions())
        .num("Count", lib.Count())
        .raw("SeqPacks", jsonArray(packs));
}

struct Kind {
    const char* identifier;
    qint16 version;
    // Null for the kinds this tool cannot show yet.
    std::function<void(const QString&, JsonObject&)> dump;
};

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

ToolResult archiveError(const QString& path, const CError& error)
{
    QString message = QStringLiteral("%1: error 0x%2: %3")
                          .arg(path)
                          .arg(quint32(error.number()), 8, 16, QLatin1Char('0'))
                          .arg(error.description());
    if (!error.detail().isEmpty())
        message += QStringLiteral(" (%1)").arg(error.detail());
    return ToolUsageError(message);
}

} // namespace

// dump FILE -> the whole content of any archive of the program, by its identifier
ToolResult RunDumpCommand(const QStringList& args)
{
    if (args.size() != 1)
        return ToolUsageError(QStringLiteral("usage: dump FILE"));
    const QString& path = args.first();
    try {
        const CArchive::Header header = CArchive::PeekHeader(path);
        const Kind* kind = kindOf(header.identifier);
        if (kind == nullptr)
            throw CError(CArchive::kErrBadFile, QStringLiteral("Invalid or corrupted file."),
                         QStringLiteral("CArchive"),
                         QStringLiteral("identifier \"%1\"").arg(header.identifier));
        if (!kind->dump)
            return ToolUsageError(QStringLiteral("%1: unsupported identifier \"%2\"")
                                      .arg(path, QLatin1String(kind->identifier)));
        JsonObject out;
        out.text("identifier", QLatin1String(kind->identifier)).num("version", kind->version);
        kind->dump(path, out);
        return ToolOk(out.str());
    } catch (const CError& error) {
        return archiveError(path, error);
    }
}
