#pragma once

#include "exercises/chords/ChordKinds.h"

#include <QGroupBox>
#include <QList>

#include <array>

class QCheckBox;

// The inversion boxes of the chord options windows (frame Frame1): chkRoot, chk1 .. chk4, each
// enabled as the chord family allows.
class CInversionBoxes : public QGroupBox {
    Q_OBJECT
public:
    explicit CInversionBoxes(QWidget* parent = nullptr);

    void Caption();
    void Enable(ChordKinds::Kind kind);
    // Box 1..5: root position, first .. fourth inversion.
    std::array<bool, ChordKinds::kInversions> Checks() const;
    void setChecks(const std::array<bool, ChordKinds::kInversions>& checks);
    // Root position and the inversions given (2..5), the others cleared.
    void CheckOnly(const QList<qint32>& inversions);
    QCheckBox* Box(int inversion) const;

signals:
    // The user clicked a box.
    void userChanged();

private:
    QList<QCheckBox*> m_boxes;
};
