#pragma once

#include <QDialog>
#include <QList>
#include <QPair>

class QGroupBox;
class QLabel;
class QPushButton;

// The quality question after a right triad or seventh function: the window's key and the chosen
// function are repeated, and one button per quality records its chord ID and hides the dialog.
// Closed any other way, the value stays 0.
class frmQualityDialog : public QDialog {
    Q_OBJECT
public:
    // One (text id, chord ID) per button, in button order.
    using Choice = QPair<int, int>;

    // Shows the dialog window-modal over its parent; finished() follows the user's choice.
    void Ask(const QString& scaleCaption, const QString& scale, const QString& function);
    // The texts again in the language of the moment, the question left as it is.
    void Recaption(const QString& scaleCaption, const QString& scale, const QString& function);
    // The chosen chord ID, or 0.
    int Value() const { return m_value; }
    QPushButton* ChoiceButton(int index) const;
    int Choices() const { return int(m_buttons.size()); }

protected:
    frmQualityDialog(const char* name, int titleId, const QList<Choice>& choices, QWidget* parent);

private:
    void caption();

    int m_titleId;
    QList<Choice> m_choices;
    int m_value = 0;
    QLabel* m_label1;
    QGroupBox* m_fraChord;
    QList<QPushButton*> m_buttons;
    QLabel* m_lblScale0;
    QLabel* m_lblScale1;
    QLabel* m_lblFunction0;
    QLabel* m_lblFunction1;
};
