#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The about box: the program's name, version and notice, and the way to the maker's site.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    explicit frmAbout(QWidget* parent = nullptr);

    // major.minor.revision of this build.
    static QString VersionNumber();
    static QString NoticeLine();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyCaptions();

    QLabel* m_imgLogo;
    QLabel* m_lblName;
    QLabel* m_lblVersion;
    QLabel* m_lblCpr;
    QLabel* m_lblHyperLink;
    QPushButton* m_cmdOK;
};
