#pragma once

#include "exercises/functions/CFunctionRecord.h"
#include "exercises/protocol/frmOptionsBase.h"
#include "text/TextIds.h"

#include <QList>

class QCheckBox;
class QButtonGroup;
class QGroupBox;
class QListWidget;
class QRadioButton;

// Options of the harmonic-function exercises, construction (type 26) and identification
// (type 27): the function families, the scales the keys come from, the key limit and levels
// 1..18. Writing TestType sets the window up and loads that type's stored options.
class frmCFOptions : public frmOptionsBase {
    Q_OBJECT
public:
    static constexpr int kNoFamilyText = TextId::YouMustSelectAtLeastOne;

    explicit frmCFOptions(QWidget* parent = nullptr);

    // The scale types of the selected scale choice.
    QList<qint32> MScales() const;
    // The checked families, in list order, as last collected (loading, a level and cmdOK).
    const QList<qint32>& CFunctions() const { return m_functions; }
    bool LimitKey() const;
    void setLimitKey(bool limit);
    // CFunctionRecord::kMajors, kMinors or kBoth.
    qint32 ScaleChoice() const;
    void setScaleChoice(qint32 choice);
    // The list's checked families as a mask, family 0 at bit 0.
    qint32 FunctionMask() const;
    void setFunctionMask(qint32 mask);

    // The options as they stand, as stored and as the exercise receives them.
    CFunctionRecord Record() const;

protected:
    void CaptionFamily() override;
    void FillFamilyLists() override;
    void ApplyFamilyDefaults() override;
    void ReadRecord(const COptionsReader& record) override;
    void WriteRecord(COptionsWriter& record) const override;
    void ResetLevelControls() override;
    void SelectLevel(int level) override;
    int CollectOptions() override;

private:
    void buildFamily();
    void collectFunctions();

    QList<qint32> m_functions;
    QGroupBox* m_frame2;
    QListWidget* m_lwFunctions;
    QGroupBox* m_frame4;
    QGroupBox* m_frame1;
    QButtonGroup* m_scaleGroup;
    QList<QRadioButton*> m_optScale;
    QCheckBox* m_chkKey;
};
