#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// Turns an exercise's options list into the multi-line description kept as a score's Level.
// The list is 1-based as callers see it: element 1 is the exercise type. Numbers are integer
// or bool variants (true stands for -1), lists are QVariantList, QStringList or QList<int>.
// A missing element or one of the wrong kind gives an empty text, as does a type outside 1..28.
class CLevelBuilder {
public:
    static QString Build(const QVariantList& props);

    // Whether a list element is a number, and its value (true reads as -1).
    static bool IsWholeNumber(const QVariant& v);
    static qint32 WholeNumber(const QVariant& v);

private:
    explicit CLevelBuilder(const QVariantList& props) : m_props(props) {}

    void buildType(int type);
    void intervalTheory(int type);
    void intervalEarTraining(int type);
    void keySignatures();
    void scaleTheory();
    void scaleEarTraining();
    void melodicDictation();
    void chordTheory();
    void chordEarTraining();
    void harmonicFunctions();
    void harmonicProgressions();

    qint32 number(int index);
    bool boolean(int index);
    QList<qint32> numbers(int index);
    QStringList texts(int index);
    const QVariant* element(int index);

    void clefLine(int index);
    void nameList(int headingText, const QStringList& names);
    void accidentalsLine(const QString& accidentals);
    void directionLine(qint32 direction);
    void referenceLine(bool reference);
    void tempoLine(qint64 beatMs);
    void durationLine(qint64 ms);
    void limitLine(bool limit);
    void dropLastTwo();
    void text(int id);
    void crlf();

    const QVariantList& m_props;
    QString m_text;
    bool m_ok = true;
};
