#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Text taken from a file or an argument, made safe to show in a message: printable ASCII
// stays, every other byte (of the UTF-8 form) becomes \xNN, so a message is always one line
// and never carries a terminal control sequence.
namespace PrintableText {

QString Escape(QStringView text);
QString EscapeBytes(QByteArrayView bytes);

} // namespace PrintableText
