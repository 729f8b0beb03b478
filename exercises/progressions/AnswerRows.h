#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// The rows of chord options in the answer dialog of the progression exercise: a heading and
// the chord codes with their captions; rows after the first three are offered only when a
// loaded library asks chords of their family.
namespace AnswerRows {

// The chord family a row needs from the loaded libraries.
enum class Needs { Always, Sevenths, SecondaryDominants, SecondaryDiminished, Sixths };

struct Option {
    qint32 code;
    // The caption as the dialog writes it, or a text id when captionText is not 0.
    const char* caption;
    int captionText = 0;
};

struct Row {
    const char* name;
    int headingText;
    Needs needs;
    QList<Option> options;
};

// In the dialog's order, top to bottom.
const QList<Row>& All();
// The caption of an option in the current language.
QString Caption(const Option& option);

} // namespace AnswerRows
