#pragma once

#include "text/CScreenPointer.h"

#include <QDialog>
#include <QString>

class CError;
class QFrame;
class QLabel;
class QPushButton;

// The error report: a message, and on request the technical details of the failure.
class frmError : public QDialog {
    Q_OBJECT
public:
    explicit frmError(QWidget* parent = nullptr);

    // Heights of the report in twips, with its details folded and unfolded.
    static constexpr int kCollapsedTwips = 2300;
    static constexpr int kExpandedTwips = 3900;

    void ErrDetails(qint32 lCode, const QString& sDesc, const QString& sSource,
                    const QString& sFile, const QString& sProc, const QString& sDetail = {});
    void setMessage(const QString& sText);
    bool DetailsShown() const { return m_expanded; }
    // "desc (number)", CR LF, "source : window : procedure" (and what failed, when known).
    QString DetailsText() const;

private:
    void placeControls();
    void applyCaptions();
    void setExpanded(bool expanded);
    void cmdMore_Click();

    CScreenPointer m_pointer;
    QLabel* m_lblErr;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdMore;
    QFrame* m_linSep;
    QLabel* m_lblDetails;
    bool m_expanded = false;
    qint32 m_number = 0;
    QString m_description;
    QString m_source;
    QString m_file;
    QString m_proc;
    QString m_detail;
};

// Shows text lText of the text table over frmParent (the main window when none) with the
// details of err; sFile and sProc name the window or module and the procedure that failed.
void ShowErr(const CError& err, int lText, const QString& sFile, const QString& sProc,
             QWidget* frmParent = nullptr);
// The same when no error object is at hand: the details read " (0)" with an empty source.
void ShowErr(int lText, const QString& sFile, const QString& sProc, QWidget* frmParent = nullptr);
// Records the details the next ShowErrStr shows, showing nothing.
void ErrDetails(qint32 lCode, const QString& sDesc, const QString& sSource, const QString& sFile,
                const QString& sProc);
// Shows sText itself with the details recorded by the last ErrDetails.
void ShowErrStr(const QString& sText, const QString& sFile, const QString& sProc,
                QWidget* frmParent = nullptr);
