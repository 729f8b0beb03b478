/*
 * Holds the dialog's fixed rows of chord options and gives each option's caption. Each row has a
 * name, a heading text id, the chord family it needs and its options.
 */
#include "exercises/progressions/AnswerRows.h"

#include "text/TextIds.h"
#include "text/TextTable.h"

namespace AnswerRows {

const QList<Row>& All()
{
    // Row names are not in display order: lbl08 comes fifth and lbl05 last. The sixth-chord
    // options take their captions from text ids and have a null caption pointer. Some captions are
    // spaced differently from the AnalysisCodes texts, for example "I 7" here and "I7" there.
    static const QList<Row> rows{
        {"lbl01", TextId::MajorKeysWAccidentals, Needs::Always,
         {{35, "III b"}, {36, "IV m"}, {37, "VI b"}}},
        {"lbl02", TextId::MajorMinorKeys, Needs::Always,
         {{1, "I"}, {2, "II"}, {3, "III"}, {4, "IV"}, {5, "V"}, {6, "VI"}, {7, "VII"}}},
        {"lbl03", TextId::MinorKeysWithAccidentals, Needs::Always,
         {{29, "I M"}, {30, "III +"}, {31, "IV M"}, {32, "V M"}, {33, "VI d"}, {34, "VII d"}}},
        {"lbl04", TextId::MajorMinorLeys7thChords, Needs::Sevenths,
         {{8, "I 7"},
          {9, "II 7"},
          {10, "III 7"},
          {11, "IV 7"},
          {12, "V 7"},
          {13, "VI 7"},
          {14, "VII 7"}}},
        {"lbl08", TextId::T7thsMinorKeysAltered, Needs::Sevenths,
         {{42, "V Dom 7"}, {43, "VIId 7"}}},
        {"lbl06", TextId::SecondaryDominants1622, Needs::SecondaryDominants,
         {{16, "V/II"}, {17, "V/III"}, {18, "V/IV"}, {19, "V/V"}, {20, "V/VI"}, {21, "V/VII"}}},
        {"lbl07", TextId::SecondaryDiminishedChords, Needs::SecondaryDiminished,
         {{23, "VII/II"},
          {24, "VII/III"},
          {25, "VII/IV"},
          {26, "VII/V"},
          {27, "VII/VI"},
          {28, "VII/VII"}}},
        {"lbl05", TextId::SixthChords, Needs::Sixths,
         {{38, nullptr, TextId::NeapolitanSixth},
          {39, nullptr, TextId::ItalianAugmentedSixth},
          {40, nullptr, TextId::FrenchAugmentedSixth},
          {41, nullptr, TextId::GermanAugmentedSixth}}},
    };
    return rows;
}

QString Caption(const Option& option)
{
    // A non-zero captionText takes priority, so an option with a text id may have a null caption;
    // otherwise the Latin-1 caption is used as written.
    return option.captionText ? LoadText(option.captionText) : QString::fromLatin1(option.caption);
}

} // namespace AnswerRows
