#pragma once

#include <QString>

#include <optional>

class CNote;
class CInterval;

// Reads "C5", "F#4", "Bbb3", "Gx10": letter A-G, accidental # x b bb, octave 0..10.
std::optional<CNote> ParseNoteArg(const QString& text);
// The same syntax back, e.g. "C#5".
QString SpelledNote(const CNote& note);

// {"letter":..,"accidental":..,"octave":..,"midi":..,"spelled":".."}
QString NoteJson(const CNote& note);
// Both notes, validity, ID, names in both languages, semitones and direction.
QString IntervalJson(const CInterval& interval);
