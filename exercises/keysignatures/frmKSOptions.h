#pragma once

#include "exercises/keysignatures/CKSStoredOptions.h"
#include "exercises/keysignatures/KSLevels.h"
#include "exercises/protocol/frmOptionsBase.h"

#include <QList>

class CKeySideFrame;
class QButtonGroup;
class QGroupBox;
class QRadioButton;

// Options of key-signature construction (type 5) and identification (type 6): the keys asked
// (major, minor or both), the side of the circle of fifths, the four-accidental limit, levels
// 1..6. Nothing to validate.
class frmKSOptions : public frmOptionsBase {
    Q_OBJECT
public:
    explicit frmKSOptions(QWidget* owner = nullptr);

    // 0 major, 1 minor, 2 both.
    qint32 Keys() const;
    void setKeys(qint32 keys);
    // The generator's tag: 1 sharp keys, -1 flat keys, 2 any.
    qint32 Accidentals() const;
    int AccidentalsIndex() const;
    void setAccidentalsIndex(int index);
    bool LimitKey() const;
    void setLimitKey(bool limit);
    // The options as they stand, as stored and as the exercise receives them.
    CKSStoredOptions Record() const;

protected:
    void CaptionFamily() override;
    void ReadRecord(const COptionsReader& record) override;
    void WriteRecord(COptionsWriter& record) const override;
    void ResetLevelControls() override;
    void SelectLevel(int level) override;
    QWidget* ValidationFocus() const override;

private:
    void apply(const KSLevel& level);

    QGroupBox* m_frKey;
    QButtonGroup* m_keyGroup;
    QList<QRadioButton*> m_optScales;
    CKeySideFrame* m_keySide;
};
