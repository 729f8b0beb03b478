#pragma once

#include <QList>
#include <QWidget>

class QButtonGroup;
class QRadioButton;

// The inversion answers of an exercise window: one option per inversion (root position .. fourth
// inversion), named prefix_0 .. prefix_4, of which only those the questions may take are enabled.
class CInversionOptions : public QWidget {
    Q_OBJECT
public:
    CInversionOptions(const QString& prefix, QWidget* parent = nullptr);

    void Caption();
    // Enables the inversions given (1..5) and chooses the lowest of them.
    void EnableOnly(const QList<qint32>& inversions);
    // 1 root position .. 5 fourth inversion.
    int Chosen() const { return m_chosen; }
    // An inversion that is enabled becomes the chosen one.
    void Choose(int inversion);
    QList<QRadioButton*> Options() const { return m_options; }

private:
    QButtonGroup* m_group;
    QList<QRadioButton*> m_options;
    int m_chosen = 1;
};
