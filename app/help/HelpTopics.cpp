/*
 * Maps window object names to topic paths inside the help folders, written in the backslash form
 * that HelpPage converts. The table is built once on first use and is looked up by exact,
 * case-sensitive name. An unknown name gives an empty topic.
 */
#include "app/help/HelpTopics.h"

#include <QHash>

namespace {

const QHash<QString, QString>& topics()
{
    // The 34 entries point at 33 distinct pages, because frmAnalysis shares the frmHPETest page.
    // The test suite keeps an identical list, checks each entry against this table and counts the
    // built pages from it. Adding an entry therefore means adding it there as well and building
    // its page in both languages.
    static const QHash<QString, QString> table{
        {QStringLiteral("frmICOptions"), QStringLiteral("\\002-004\\002b.htm")},
        {QStringLiteral("frmICTest"), QStringLiteral("\\002-004\\002c.htm")},
        {QStringLiteral("frmIIOptions"), QStringLiteral("\\002-004\\002e.htm")},
        {QStringLiteral("frmIITest"), QStringLiteral("\\002-004\\002f.htm")},
        {QStringLiteral("frmIEOptions"), QStringLiteral("\\002-004\\002h.htm")},
        {QStringLiteral("frmIETest"), QStringLiteral("\\002-004\\002i.htm")},
        {QStringLiteral("frmKSOptions"), QStringLiteral("\\002-004\\003b.htm")},
        {QStringLiteral("frmKSCTest"), QStringLiteral("\\002-004\\003c.htm")},
        {QStringLiteral("frmKSITest"), QStringLiteral("\\002-004\\003e.htm")},
        {QStringLiteral("frmSOptions"), QStringLiteral("\\002-004\\003g.htm")},
        {QStringLiteral("frmSCTest"), QStringLiteral("\\002-004\\003h.htm")},
        {QStringLiteral("frmSITest"), QStringLiteral("\\002-004\\003j.htm")},
        {QStringLiteral("frmSETest"), QStringLiteral("\\002-004\\003l.htm")},
        {QStringLiteral("frmSEOptions"), QStringLiteral("\\002-004\\003m.htm")},
        {QStringLiteral("frmMEOptions"), QStringLiteral("\\002-004\\003o.htm")},
        {QStringLiteral("frmMETest"), QStringLiteral("\\002-004\\003p.htm")},
        {QStringLiteral("frmCCOptions"), QStringLiteral("\\002-004\\004b.htm")},
        {QStringLiteral("frmCCTest"), QStringLiteral("\\002-004\\004c.htm")},
        {QStringLiteral("frmCFOptions"), QStringLiteral("\\002-004\\004e.htm")},
        {QStringLiteral("frmCFCTest"), QStringLiteral("\\002-004\\004f.htm")},
        {QStringLiteral("frmCITest"), QStringLiteral("\\002-004\\004h.htm")},
        {QStringLiteral("frmCFITest"), QStringLiteral("\\002-004\\004j.htm")},
        {QStringLiteral("frmCEOptions"), QStringLiteral("\\002-004\\004l.htm")},
        {QStringLiteral("frmCETest"), QStringLiteral("\\002-004\\004m.htm")},
        {QStringLiteral("frmHPEOptions"), QStringLiteral("\\002-004\\004o.htm")},
        {QStringLiteral("frmHPETest"), QStringLiteral("\\002-004\\004p.htm")},
        {QStringLiteral("frmAnalysis"), QStringLiteral("\\002-004\\004p.htm")},
        {QStringLiteral("frmICTool"), QStringLiteral("\\005\\005a.htm")},
        {QStringLiteral("frmSCTool"), QStringLiteral("\\005\\005b.htm")},
        {QStringLiteral("frmCCTool"), QStringLiteral("\\005\\005c.htm")},
        {QStringLiteral("frmFormula"), QStringLiteral("\\006-014\\011.htm")},
        {QStringLiteral("frmScoreDetails"), QStringLiteral("\\006-014\\014.htm")},
        {QStringLiteral("frmOptions"), QStringLiteral("\\015\\015.htm")},
        {QStringLiteral("frmProgress"), QStringLiteral("\\016\\016.htm")},
    };
    return table;
}

} // namespace

QString HelpTopicFor(const QString& windowName)
{
    // For a name not in the table, such as "frmMain", value() returns an empty QString, which
    // HelpPage turns into the contents page.
    return topics().value(windowName);
}
