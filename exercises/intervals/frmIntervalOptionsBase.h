#pragma once

#include "exercises/intervals/CIntervalTheoryRecord.h"
#include "exercises/intervals/IntervalLevels.h"
#include "exercises/protocol/frmOptionsBase.h"

#include <QList>

class QButtonGroup;
class QGroupBox;
class QListWidget;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

// What the construction and identification options share: the interval list lwIntervals with
// its bit-mask storage, cmdPerfect, the accidentals frame inside frOther, the level presets
// and the validation of the number of intervals.
class frmIntervalOptionsBase : public frmOptionsBase {
    Q_OBJECT
public:
    // Checked IDs in list order, as last collected (loading and cmdOK).
    const QList<qint32>& Intervals() const { return m_intervals; }
    // 0 no accidentals, 1 sharps and flats, 2 any accidental.
    qint32 Accidentals() const;
    void setAccidentals(qint32 rule);

    // The list's checked items as a mask, item 1 at bit 0.
    qint32 IntervalMask() const;
    void setIntervalMask(qint32 mask);
    // Checks exactly the items of ids.
    void CheckIntervals(const QList<qint32>& ids);
    // The options as they stand, as stored and as the exercise receives them.
    CIntervalTheoryRecord Record() const;

protected:
    frmIntervalOptionsBase(int testType, int levels, QWidget* parent);

    // The frame of the accidentals, direction and other settings.
    QVBoxLayout* OtherLayout() const { return m_otherLayout; }
    QRadioButton* AddOption(QGroupBox* frame, const char* name);

    void CaptionFamily() override;
    void FillFamilyLists() override;
    void ReadRecord(const COptionsReader& record) override;
    void WriteRecord(COptionsWriter& record) const override;
    void ResetLevelControls() override;
    void SelectLevel(int level) override;
    int CollectOptions() override;

    // The family's presets, fewest intervals accepted and the text refusing fewer.
    virtual IntervalLevel Preset(int level) const = 0;
    virtual int MinimumIntervals() const = 0;
    virtual int TooFewText() const = 0;
    // Direction, for the window that has one.
    virtual void ReadDirection(const CIntervalTheoryRecord& record) { (void)record; }
    virtual void WriteDirection(CIntervalTheoryRecord& record) const { (void)record; }
    virtual void ApplyPresetDirection(qint32 direction) { (void)direction; }

private:
    void buildFamily();
    void collectIntervals();

    QList<qint32> m_intervals;
    QGroupBox* m_frIntervals;
    QListWidget* m_lwIntervals;
    QPushButton* m_cmdPerfect;
    QGroupBox* m_frOther;
    QVBoxLayout* m_otherLayout;
    QGroupBox* m_frAccidentals;
    QButtonGroup* m_accGroup;
    QList<QRadioButton*> m_optAcc;
};
