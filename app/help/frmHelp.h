#pragma once

#include <QWidget>

class QPushButton;
class QTextBrowser;

// The help viewer: one page at a time, with its links, history and the way back to the
// contents.
class frmHelp : public QWidget {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* parent = nullptr);

    // Shows page (a file path) and remembers contents as the page the contents button opens.
    void ShowPage(const QString& page, const QString& contents);
    QString CurrentPage() const;
    QTextBrowser* Browser() const { return m_txtHelp; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyCaptions();
    void updateTitle();

    QPushButton* m_cmdBack;
    QPushButton* m_cmdForward;
    QPushButton* m_cmdContents;
    QPushButton* m_cmdClose;
    QTextBrowser* m_txtHelp;
    QString m_contents;
};
