/*
 * Makes the continue button. It starts hidden; Offer shows and focuses it, and Withdraw hides it.
 * Its own click hides it and then runs the callback given at construction.
 */
#include "exercises/protocol/CContinueButton.h"

#include "text/TextIds.h"
#include "text/TextTable.h"

CContinueButton::CContinueButton(QWidget* parent, std::function<void()> onContinue)
    : QPushButton(parent), m_onContinue(std::move(onContinue))
{
    setObjectName(QStringLiteral("cmdContinue"));
    hide();
    connect(this, &QPushButton::clicked, this, [this] {
        // A second click queued behind the first must not skip a question.
        if (isHidden())
            return;
        hide();
        if (m_onContinue)
            m_onContinue();
    });
}

void CContinueButton::Offer()
{
    show();
    // OtherFocusReason marks the focus as given by code rather than by Tab or a mouse click.
    setFocus(Qt::OtherFocusReason);
}

void CContinueButton::Withdraw()
{
    hide();
}

void CContinueButton::Caption()
{
    setText(LoadText(TextId::ClickHereToContinue));
}
