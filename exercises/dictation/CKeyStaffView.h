#pragma once

#include "notation/CStaffView.h"

#include <functional>

// The dictation staff: a note entered by double click takes the sign its letter has in the
// key, and the note menu offers that sign first.
class CKeyStaffView : public CStaffView {
    Q_OBJECT
public:
    // The key's sign of a letter: 1 sharp, -1 flat, 0 none.
    using KeySign = std::function<int(int letter)>;

    explicit CKeyStaffView(QWidget* parent, QSize size);
    void setKeySign(KeySign sign) { m_keySign = std::move(sign); }

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int keySign(int letter) const { return m_keySign ? m_keySign(letter) : 0; }

    KeySign m_keySign;
    bool m_armed = false;
};
