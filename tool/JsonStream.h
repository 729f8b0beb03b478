#pragma once

#include <QString>
#include <QTextStream>

#include <vector>

// Writes JSON straight to the output, member by member and element by element, in the order
// given; only the open objects and arrays are remembered, never the text already written.
class JsonStream {
public:
    explicit JsonStream(QTextStream& out) : m_out(out) {}

    // key is null for an array element or the outermost value.
    void beginObject(const char* key = nullptr);
    void endObject();
    void beginArray(const char* key = nullptr);
    void endArray();

    // A value already written as JSON text.
    JsonStream& raw(const char* key, const QString& json);
    JsonStream& num(const char* key, qint64 value);
    JsonStream& text(const char* key, const QString& value);
    JsonStream& flag(const char* key, bool value);

private:
    void next(const char* key);

    QTextStream& m_out;
    // Per open object or array: whether it has a member yet.
    std::vector<bool> m_filled;
};
