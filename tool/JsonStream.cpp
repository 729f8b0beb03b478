/*
 * Writes separators and keys for a streaming JSON writer. Each begin pushes a has-member flag and
 * each end pops it, so begins and ends must pair up. next() decides whether a comma goes before
 * each value.
 */
#include "tool/JsonStream.h"

#include "tool/JsonOut.h"

void JsonStream::beginObject(const char* key)
{
    next(key);
    m_out << u'{';
    m_filled.push_back(false);
}

void JsonStream::endObject()
{
    m_filled.pop_back();
    m_out << u'}';
}

void JsonStream::beginArray(const char* key)
{
    next(key);
    m_out << u'[';
    m_filled.push_back(false);
}

void JsonStream::endArray()
{
    m_filled.pop_back();
    m_out << u']';
}

JsonStream& JsonStream::raw(const char* key, const QString& json)
{
    next(key);
    m_out << json;
    return *this;
}

JsonStream& JsonStream::num(const char* key, qint64 value)
{
    return raw(key, QString::number(value));
}

JsonStream& JsonStream::text(const char* key, const QString& value)
{
    return raw(key, JsonString(value));
}

JsonStream& JsonStream::flag(const char* key, bool value)
{
    return raw(key, JsonBool(value));
}

// At the top level the stack is empty, so no comma is written. Inside a container the first value
// sets the flag, and each later value gets a leading comma.
void JsonStream::next(const char* key)
{
    if (!m_filled.empty()) {
        if (m_filled.back())
            m_out << u',';
        m_filled.back() = true;
    }
    if (key != nullptr)
        m_out << JsonString(QLatin1String(key)) << u':';
}
