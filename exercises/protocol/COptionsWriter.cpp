/*
 * Builds a new keyed options record, with each Add appending one item in call order. Bools go
 * through StoredOptions::FromBool, and checks are stored as 1 or 0.
 */
#include "exercises/protocol/COptionsWriter.h"

#include "exercises/protocol/StoredOptions.h"
#include "store/CExeOpts.h"

COptionsWriter::COptionsWriter(const QString& key) : m_record(std::make_shared<CExeOpts>())
{
    m_record->setKey(key);
}

void COptionsWriter::AddLong(qint32 value)
{
    m_record->AddLong(value);
}

void COptionsWriter::AddBool(bool value)
{
    m_record->AddLong(StoredOptions::FromBool(value));
}

void COptionsWriter::AddCheck(bool checked)
{
    m_record->AddLong(checked ? 1 : 0);
}

void COptionsWriter::AddString(const QString& value)
{
    m_record->AddString(value);
}
