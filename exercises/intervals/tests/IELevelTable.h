#pragma once

#include <QList>

#include <array>

// What each ear-training level selects: interval IDs in ascending order, the direction of a
// melodic exercise (harmonic ones are always ascending) and compound intervals.
struct IELevelRow {
    int level;
    QList<qint32> ids;
    qint32 melodicDirection;
    bool compound;
};

inline const std::array<IELevelRow, 13>& IELevelTable()
{
    static const QList<qint32> allButOctave{2, 3, 5, 6, 9, 10, 12, 15, 16, 18, 19};
    static const std::array<IELevelRow, 13> rows{{
        {1, {12, 22}, 1, false},
        {2, {3, 12, 22}, 1, false},
        {3, {3, 6, 12, 22}, 1, false},
        {4, {3, 6, 9, 12, 22}, 1, false},
        {5, {3, 6, 9, 12, 15, 22}, 1, false},
        {6, {3, 6, 9, 12, 15, 18, 22}, 1, false},
        {7, {2, 3, 6, 9, 12, 15, 18, 22}, 1, false},
        {8, {2, 3, 5, 6, 9, 12, 15, 18}, 1, false},
        {9, {2, 3, 5, 6, 9, 12, 15, 16, 18}, 1, false},
        {10, allButOctave, 1, false},
        {11, allButOctave, 1, false},
        {12, allButOctave, 0, false},
        {13, allButOctave, 1, true},
    }};
    return rows;
}
