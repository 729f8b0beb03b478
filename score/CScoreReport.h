#pragma once

#include <QList>
#include <QString>

#include <functional>

class CScore;
class CScores;

// One piece of text placed on a printed page; positions in twips from the printable area's
// top left corner, y at the top of the line.
struct ReportItem {
    qint32 x = 0;
    qint32 y = 0;
    QString text;
    bool bold = false;
    bool italic = false;

    bool operator==(const ReportItem&) const = default;
};
using ReportPage = QList<ReportItem>;

// What the printed report includes besides each score's summary line.
struct ReportOptions {
    bool details = true;
    bool level = true;
    bool formula = true;
};

// The text width the detail lines wrap at, and the y at which a new page starts (twips).
struct ReportGeometry {
    qint32 textWidth = 8500;
    qint32 pageBottom = 14400;

    static ReportGeometry For(bool letterPaper, bool landscape);
};

// The header's own texts: the program title, the user's full name and the date as written.
struct ReportHeader {
    QString title;
    QString fullName;
    QString date;
};

// Width of a text in twips in the report's font, bold or not.
using ReportTextWidth = std::function<double(const QString& text, bool bold)>;

// Lays the printed score list out into pages, line by line, as the printer writes it.
class CScoreReport {
public:
    static constexpr qint32 kLineHeight = 220;
    static constexpr qint32 kHeaderTop = 576;
    static constexpr qint32 kBodyTop = 960;
    static constexpr qint32 kLeft = 576;
    static constexpr qint32 kHeaderTextLeft = 2016;
    static constexpr qint32 kIndent = 936;
    static constexpr qint32 kLevelIndent = 1296;

    CScoreReport(const CScores& scores, ReportOptions options, ReportGeometry geometry,
                 ReportHeader header, ReportTextWidth textWidth);

    QList<ReportPage> Pages();

    // The plain part of a page header: "name, date, Pag. n" (no name for the default user).
    static QString HeaderText(const QString& fullName, const QString& date, qint32 page);

private:
    void startPage();
    void print(qint32 x, const QString& text);
    void newLine();
    void printScore(qint32 position);
    QString summaryLine(qint32 position, const CScore& sc) const;
    QString detailsLine(qint32 position, const CScore& sc) const;
    void printLevel(const QString& level);
    void printWrapped(const QString& line);
    QString totalsLine() const;

    const CScores& m_scores;
    ReportOptions m_options;
    ReportGeometry m_geometry;
    ReportHeader m_header;
    ReportTextWidth m_textWidth;
    QList<ReportPage> m_pages;
    qint32 m_y = kBodyTop;
    bool m_bold = false;
};
