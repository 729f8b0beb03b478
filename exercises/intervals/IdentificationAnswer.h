#pragma once

#include <QChar>

// The identification window's two rows: the number row optInt1(0..5) (2nd..7th) and the
// quality row optInt2(0..4) (minor, major, perfect, augmented, diminished), the interval ID a
// selection names, which qualities a number allows, and the keyboard shortcuts.
namespace IdentificationAnswer {

constexpr int kNumbers = 6;
constexpr int kQualities = 5;

enum Quality { Minor = 0, Major = 1, Perfect = 2, Augmented = 3, Diminished = 4 };

// The interval ID of a selection; 0 where the number has no such quality and -1 for the
// diminished 2nd and 6th: neither ever matches a question.
int AnswerId(int number, int quality);

// 2nds, 3rds, 6ths and 7ths take every quality but perfect; 4ths and 5ths take perfect,
// augmented and diminished.
bool QualityEnabled(int number, int quality);

// What a typed character selects.
struct KeyAction {
    enum class Row { None, Number, Quality };
    Row row = Row::None;
    int index = 0;
};

// English reads J as Y and P as J first, so J and Y give major and P perfect; Spanish gives
// Y major and J perfect. english is false for Spanish.
KeyAction ForKey(QChar key, bool english);

} // namespace IdentificationAnswer
