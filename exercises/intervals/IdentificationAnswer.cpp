/*
 * Maps the identification window's selections to interval IDs. A table indexed by number row (2nd
 * to 7th) and quality column gives the answer, QualityEnabled decides which quality buttons a
 * number allows, and ForKey turns a typed character into a row selection.
 */
#include "exercises/intervals/IdentificationAnswer.h"

namespace {

// Rows 2nd..7th, columns minor, major, perfect, augmented, diminished.
constexpr int kAnswerIds[IdentificationAnswer::kNumbers][IdentificationAnswer::kQualities] = {
    {2, 3, 0, 4, -1},   {5, 6, 0, 7, 8},     {0, 0, 9, 10, 11},
    {0, 0, 12, 13, 14}, {16, 15, 0, 17, -1}, {19, 18, 0, 21, 20},
};

// Number index 2 is the 4th and 3 is the 5th, since index 0 is the 2nd.
bool isFourthOrFifth(int number)
{
    return number == 2 || number == 3;
}

} // namespace

namespace IdentificationAnswer {

int AnswerId(int number, int quality)
{
    // Out-of-range selections return 0, just like a quality the number lacks.
    if (number < 0 || number >= kNumbers || quality < 0 || quality >= kQualities)
        return 0;
    // Number 3 (5th) with Perfect gives 12; number 4 (6th) with Minor gives 16.
    return kAnswerIds[number][quality];
}

bool QualityEnabled(int number, int quality)
{
    if (quality == Minor || quality == Major)
        return !isFourthOrFifth(number);
    if (quality == Perfect)
        return isFourthOrFifth(number);
    // Any quality value outside the enum is disabled.
    return quality == Augmented || quality == Diminished;
}

KeyAction ForKey(QChar key, bool english)
{
    // Characters outside Latin-1 convert to 0 and fall to the default case.
    char c = key.toLatin1();
    // The else-if keeps a J already turned into Y from also being turned by the P rule; P becomes
    // J (perfect).
    if (english && (c == 'J' || c == 'j'))
        c = 'Y';
    else if (english && (c == 'P' || c == 'p'))
        c = 'J';
    // Digits '2' to '7' select number indexes 0 to 5, so '5' selects 3.
    if (c >= '2' && c <= '7')
        return {KeyAction::Row::Number, c - '2'};
    switch (c) {
    case 'A':
    case 'a':
        return {KeyAction::Row::Quality, Augmented};
    case 'D':
    case 'd':
        return {KeyAction::Row::Quality, Diminished};
    case 'J':
    case 'j':
        return {KeyAction::Row::Quality, Perfect};
    case 'M':
    case 'm':
        return {KeyAction::Row::Quality, Minor};
    case 'Y':
    case 'y':
        return {KeyAction::Row::Quality, Major};
    default:
        // Any other character selects no row.
        return {};
    }
}

} // namespace IdentificationAnswer
