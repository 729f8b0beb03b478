#pragma once

#include <QPushButton>

#include <functional>

// "Click here to continue": hidden until a told answer has been heard out, then the one way on
// to the next question. Clicking hides it again and runs what the window gave it.
class CContinueButton : public QPushButton {
    Q_OBJECT
public:
    CContinueButton(QWidget* parent, std::function<void()> onContinue);

    // Shows the button and gives it the focus, so that Enter or Space goes on.
    void Offer();
    // Hides the button without going on, as when the question is told again or the window closes.
    void Withdraw();
    void Caption();

private:
    std::function<void()> m_onContinue;
};
