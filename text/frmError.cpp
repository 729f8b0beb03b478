/*
 * Builds the modal error report and the free functions that show it. Details come from one
 * file-scope record: ShowErr overwrites it and shows at once, while ErrDetails only fills it for a
 * later ShowErrStr. Layout is given in twips and turned into pixels by px. The details button
 * shows or hides the panel under the separator and resizes the fixed-size dialog.
 */
#include "text/frmError.h"

#include "base/CError.h"
#include "text/MainWindowRef.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kCloseText = TextId::Close;
constexpr int kDetailsText = TextId::Details;
// 360 pixels after px.
constexpr int kWidthTwips = 5400;

// Screen units of the layout: 15 twips per logical pixel, rounded to the nearest pixel.
constexpr int px(int twips)
{
    // Adding 7 rounds to the nearest pixel for non-negative twips: 2300 gives 2307 / 15 = 153, and
    // 3900 gives 3907 / 15 = 260.
    return (twips + 7) / 15;
}

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}

// What the last ErrDetails recorded, waiting for ShowErrStr.
struct RecordedDetails {
    qint32 number = 0;
    QString description;
    QString source;
    QString file;
    QString proc;
    QString detail;
};

RecordedDetails& recorded()
{
    // One record for the whole program; each recordDetails call replaces all six fields at once.
    static RecordedDetails details;
    return details;
}

void recordDetails(qint32 lCode, const QString& sDesc, const QString& sSource, const QString& sFile,
                   const QString& sProc, const QString& sDetail)
{
    recorded() = RecordedDetails{lCode, sDesc, sSource, sFile, sProc, sDetail};
}

} // namespace

frmError::frmError(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_lblErr(new QLabel(this)), m_cmdOK(new QPushButton(this)), m_cmdMore(new QPushButton(this)),
      m_linSep(new QFrame(this)), m_lblDetails(new QLabel(this))
{
    setObjectName(QStringLiteral("frmError"));
    setModal(true);
    m_lblErr->setObjectName(QStringLiteral("lblErr"));
    // Messages name devices and files: what they hold is shown as written, never as markup.
    m_lblErr->setTextFormat(Qt::PlainText);
    m_cmdOK->setObjectName(QStringLiteral("cmdOK"));
    m_cmdMore->setObjectName(QStringLiteral("cmdMore"));
    m_linSep->setObjectName(QStringLiteral("linSep"));
    m_lblDetails->setObjectName(QStringLiteral("lblDetails"));
    m_lblDetails->setTextFormat(Qt::PlainText);
    // Controls are placed and captioned before setExpanded, which reads the details caption and
    // sets the folded size.
    placeControls();
    applyCaptions();
    m_cmdOK->setDefault(true);
    connect(m_cmdOK, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_cmdMore, &QPushButton::clicked, this, &frmError::cmdMore_Click);
    setExpanded(false);
}

void frmError::placeControls()
{
    m_lblErr->setGeometry(twipsRect(120, 120, 5160, 1080));
    m_lblErr->setAlignment(Qt::AlignCenter);
    m_lblErr->setWordWrap(true);
    m_cmdOK->setGeometry(twipsRect(1245, 1440, 1335, 375));
    m_cmdMore->setGeometry(twipsRect(2820, 1440, 1335, 375));
    m_linSep->setGeometry(twipsRect(120, 2340, 5160, 30));
    m_linSep->setFrameShape(QFrame::HLine);
    m_linSep->setFrameShadow(QFrame::Sunken);
    m_lblDetails->setGeometry(twipsRect(120, 2460, 5160, 1320));
    m_lblDetails->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblDetails->setWordWrap(true);
    m_lblDetails->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

void frmError::applyCaptions()
{
    setWindowTitle(AppTitle());
    m_cmdOK->setText(LoadText(kCloseText));
}

void frmError::setExpanded(bool expanded)
{
    m_expanded = expanded;
    const QString details = LoadText(kDetailsText);
    m_cmdMore->setText(expanded ? QStringLiteral("<< ") + details
                                : details + QStringLiteral(" >>"));
    m_lblDetails->setVisible(expanded);
    // Folded the report is 360 by 153 pixels, unfolded 360 by 260; a fixed size keeps the user
    // from resizing it.
    setFixedSize(px(kWidthTwips), px(expanded ? kExpandedTwips : kCollapsedTwips));
}

void frmError::cmdMore_Click()
{
    setExpanded(!m_expanded);
}

void frmError::ErrDetails(qint32 lCode, const QString& sDesc, const QString& sSource,
                          const QString& sFile, const QString& sProc, const QString& sDetail)
{
    m_number = lCode;
    m_description = sDesc;
    m_source = sSource;
    m_file = sFile;
    m_proc = sProc;
    m_detail = sDetail;
    // The label is refreshed here, so a later call on the same report replaces what it shows.
    m_lblDetails->setText(DetailsText());
}

void frmError::setMessage(const QString& sText)
{
    m_lblErr->setText(sText);
}

QString frmError::DetailsText() const
{
    // For number 61, description "Disk full", source "app", file "frmMain" and procedure "Save",
    // this gives "Disk full (61)", CR LF, then "app : frmMain : Save".
    QString text = m_description + QStringLiteral(" (") + QString::number(m_number) +
                   QStringLiteral(")\r\n") + m_source + QStringLiteral(" : ") + m_file +
                   QStringLiteral(" : ") + m_proc;
    if (!m_detail.isEmpty())
        text += QStringLiteral("\r\n") + m_detail;
    return text;
}

namespace {

void showReport(const QString& sText, const QString& sFile, const QString& sProc,
                QWidget* frmParent)
{
    frmError report(frmParent ? frmParent : MainWindow());
    // Read when the report is shown, so ShowErrStr shows whatever the last ErrDetails or ShowErr
    // left.
    const RecordedDetails& d = recorded();
    // The names given with the report win; the recorded ones stand in when it gives none.
    report.ErrDetails(d.number, d.description, d.source, sFile.isEmpty() ? d.file : sFile,
                      sProc.isEmpty() ? d.proc : sProc, d.detail);
    report.setMessage(sText);
    report.exec();
}

} // namespace

void ShowErr(const CError& err, int lText, const QString& sFile, const QString& sProc,
             QWidget* frmParent)
{
    // Recorded first so showReport finds the details; sFile and sProc are passed again and win
    // when they are not empty.
    recordDetails(err.number(), err.description(), err.source(), sFile, sProc, err.detail());
    showReport(LoadText(lText), sFile, sProc, frmParent);
}

void ShowErr(int lText, const QString& sFile, const QString& sProc, QWidget* frmParent)
{
    // Clears any earlier ErrDetails, so none of its details carry into this report.
    recordDetails(0, QString(), QString(), sFile, sProc, QString());
    showReport(LoadText(lText), sFile, sProc, frmParent);
}

void ErrDetails(qint32 lCode, const QString& sDesc, const QString& sSource, const QString& sFile,
                const QString& sProc)
{
    // Nothing is shown and the detail stays empty; the record lasts until the next ErrDetails or
    // ShowErr replaces it.
    recordDetails(lCode, sDesc, sSource, sFile, sProc, QString());
}

void ShowErrStr(const QString& sText, const QString& sFile, const QString& sProc,
                QWidget* frmParent)
{
    // sText is shown as given, not looked up in the text table.
    showReport(sText, sFile, sProc, frmParent);
}
