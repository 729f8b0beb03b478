#pragma once

#include <QString>

#include <exception>

// A numbered error raised by classes that read files or drive devices.
// detail names what failed (the field being read, the device), for the error report.
class CError : public std::exception {
public:
    CError() = default;
    CError(qint32 number, QString description, QString source, QString detail = QString())
        : m_number(number), m_description(std::move(description)), m_source(std::move(source)),
          m_detail(std::move(detail)), m_what(m_description.toUtf8())
    {
    }

    qint32 number() const { return m_number; }
    const QString& description() const { return m_description; }
    const QString& source() const { return m_source; }
    const QString& detail() const { return m_detail; }
    const char* what() const noexcept override { return m_what.constData(); }

private:
    qint32 m_number = 0;
    QString m_description;
    QString m_source;
    QString m_detail;
    QByteArray m_what;
};
