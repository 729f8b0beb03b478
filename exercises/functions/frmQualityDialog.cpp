/*
 * Builds a modal question dialog with a wrapped prompt, a two-column grid repeating the scale
 * caption, the scale and the function, and a group box holding one push button per choice. Each
 * button's click stores its choice's chord ID in m_value and accepts the dialog, while Ask first
 * resets m_value to 0, so a dialog closed any other way reports 0. caption() sets the texts that
 * depend only on the language: the title, the prompt and the button captions. Recaption calls
 * caption() and then sets the three per-question labels, so it can refresh every text after a
 * language change without changing the question.
 */
#include "exercises/functions/frmQualityDialog.h"

#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// With bold set, the label's own font is copied, made bold and set back, so only this label
// changes.
QLabel* label(QWidget* parent, const QString& name, bool bold = false)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    if (bold) {
        QFont font = l->font();
        font.setBold(true);
        l->setFont(font);
    }
    return l;
}

} // namespace

frmQualityDialog::frmQualityDialog(const char* name, int titleId, const QList<Choice>& choices,
                                   QWidget* parent)
    : QDialog(parent), m_titleId(titleId), m_choices(choices)
{
    setObjectName(QLatin1String(name));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    m_label1 = label(this, QStringLiteral("Label1"));
    m_label1->setWordWrap(true);
    layout->addWidget(m_label1);
    auto* names = new QGridLayout;
    m_lblScale0 = label(this, QStringLiteral("lblScale_0"));
    // The values in column 1 are bold and their captions in column 0 are plain.
    m_lblScale1 = label(this, QStringLiteral("lblScale_1"), true);
    m_lblFunction0 = label(this, QStringLiteral("lblFunction_0"));
    m_lblFunction1 = label(this, QStringLiteral("lblFunction_1"), true);
    names->addWidget(m_lblScale0, 0, 0);
    names->addWidget(m_lblScale1, 0, 1);
    names->addWidget(m_lblFunction0, 1, 0);
    names->addWidget(m_lblFunction1, 1, 1);
    // Column 1 takes all the extra width, so the captions keep their natural width.
    names->setColumnStretch(1, 1);
    layout->addLayout(names);
    m_fraChord = new QGroupBox(this);
    m_fraChord->setObjectName(QStringLiteral("fraChord"));
    auto* buttons = new QVBoxLayout(m_fraChord);
    for (int i = 0; i < m_choices.size(); ++i) {
        auto* button = new QPushButton(m_fraChord);
        button->setObjectName(QStringLiteral("cmdChord_%1").arg(i));
        // With autoDefault off, a focused choice does not become the dialog's default button, so
        // pressing Enter does not pick a quality by itself.
        button->setAutoDefault(false);
        buttons->addWidget(button);
        m_buttons << button;
        // The chord ID is captured by value, so the slot depends neither on i nor on m_choices
        // later on.
        const int value = m_choices[i].second;
        connect(button, &QPushButton::clicked, this, [this, value] {
            m_value = value;
            accept();
        });
    }
    layout->addWidget(m_fraChord);
    // At construction only the language texts are filled; the scale and function labels stay empty
    // until Ask or Recaption.
    caption();
}

void frmQualityDialog::caption()
{
    setWindowTitle(LoadText(m_titleId));
    m_label1->setText(LoadText(TextId::KnowingTheScaleAndHarmonicFunction));
    m_fraChord->setTitle(LoadText(TextId::TheChordIsA));
    m_lblFunction0->setText(LoadText(TextId::Function) + QLatin1Char(':'));
    // m_buttons was built from m_choices in the same loop, so both have the same size and order.
    for (int i = 0; i < m_buttons.size(); ++i)
        m_buttons[i]->setText(LoadText(m_choices[i].first));
}

void frmQualityDialog::Ask(const QString& scaleCaption, const QString& scale,
                           const QString& function)
{
    // Without this reset, a dialog closed without a button would report the previous question's
    // chord ID.
    m_value = 0;
    Recaption(scaleCaption, scale, function);
    // open() returns at once; the answer arrives through finished() and Value().
    setWindowModality(Qt::WindowModal);
    open();
}

void frmQualityDialog::Recaption(const QString& scaleCaption, const QString& scale,
                                 const QString& function)
{
    caption();
    m_lblScale0->setText(scaleCaption);
    m_lblScale1->setText(scale);
    m_lblFunction1->setText(function);
    // The new texts can change the needed width, so the dialog is resized to fit them.
    adjustSize();
}

QPushButton* frmQualityDialog::ChoiceButton(int index) const
{
    // An index outside the buttons gives nullptr, e.g. index 4 on a triad dialog with four
    // choices.
    return index >= 0 && index < m_buttons.size() ? m_buttons[index] : nullptr;
}
