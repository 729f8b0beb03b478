#pragma once

#include <QGroupBox>
#include <QList>

class QButtonGroup;
class QCheckBox;
class QRadioButton;

// The accidentals options optAcc(0..2) (sharp keys, flat keys, any) and chkKey (key signatures
// limited to four accidentals), shared by the key-signature and scale options. Only the user's
// clicks are reported through userChanged.
class CKeySideFrame : public QGroupBox {
    Q_OBJECT
public:
    explicit CKeySideFrame(QWidget* parent);

    // 0 sharp keys, 1 flat keys, 2 any.
    int AccidentalsIndex() const;
    void setAccidentalsIndex(int index);
    bool LimitKey() const;
    void setLimitKey(bool limit);
    QCheckBox* KeyBox() const { return m_chkKey; }

    void ChangeLang();

signals:
    void userChanged();

private:
    QButtonGroup* m_group;
    QList<QRadioButton*> m_optAcc;
    QCheckBox* m_chkKey;
};
