#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// One input of the fuzz harness, through the entry points a user reaches: each archive kind
// through `aurilo-tool dump`, the library compiler through `compile-library` (and the library
// it makes through `dump` again). A broken promise aborts: a crash, output beside a failure,
// JSON that does not parse, a control character or a second line in a message.
namespace FuzzTarget {

enum class Kind {
    System,
    Options,
    Profile,
    InstrumentNames,
    Sequence,
    Library,
    Analysis,
    // A library source for compile-library.
    Source,
    // A whole file, header included, of whatever kind it says.
    Any,
};

QList<Kind> AllKinds();
const char* Name(Kind kind);
std::optional<Kind> KindNamed(const QString& name);
// The header written before the input; empty for Source and Any.
QByteArray Header(Kind kind);

// Archive kinds: the input is the file after its header. Any: the whole file. Source: the text.
// True when the tool accepted the input (read it whole, or compiled it).
bool RunOne(Kind kind, const QByteArray& input);

} // namespace FuzzTarget
