#pragma once

#include "exercises/intervals/CIEStoredOptions.h"
#include "exercises/protocol/frmOptionsBase.h"

#include <QList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;

// Options of interval ear training, melodic (type 3) and harmonic (type 4): the twelve
// intervals, the direction (ascending only for harmonic intervals), compound intervals, the
// first note shown, and the speed. Writing TestType sets the window up and loads that type's
// stored options.
class frmIEOptions : public frmOptionsBase {
    Q_OBJECT
public:
    explicit frmIEOptions(QWidget* parent = nullptr);

    // The checked items' interval IDs, in list order.
    QList<qint32> Intervals() const;
    // 1 ascending, -1 descending, 0 both.
    qint32 Direction() const;
    bool Compound() const;
    bool Reference() const;
    // Milliseconds a note sounds.
    qint32 Tempo() const;
    int Speed() const;

    // The options as they stand, as stored and as the exercise receives them.
    CIEStoredOptions Record() const;

    // Checks exactly the given IDs' items; a change the window makes, not the user.
    void CheckIntervals(const QList<qint32>& ids);

protected:
    void CaptionFamily() override;
    void FillFamilyLists() override;
    void TestTypeChanged(int type) override;
    void ApplyFamilyDefaults() override;
    void ReadRecord(const COptionsReader& record) override;
    void WriteRecord(COptionsWriter& record) const override;
    void ResetLevelControls() override;
    void SelectLevel(int level) override;
    int CollectOptions() override;

private:
    void buildFamily();
    void setDirection(qint32 direction);
    void setSpeed(int value);
    void speedChanged(int value);
    void refreshTempoLabel();
    void checkPerfects();
    qint32 checkedMask() const;

    QGroupBox* m_frIntervals;
    QListWidget* m_lwIntervals;
    QPushButton* m_cmdPerfect;
    QGroupBox* m_frDirection;
    QRadioButton* m_optAsc;
    QRadioButton* m_optDesc;
    QRadioButton* m_optBoth;
    QGroupBox* m_frOther;
    QCheckBox* m_chkCompound;
    QCheckBox* m_chkReference;
    QLabel* m_label1;
    QLabel* m_lblTempo;
    QSlider* m_sldSpeed;
};
