#pragma once

#include "app/tools/frmToolBase.h"
#include "theory/CChord.h"

#include <array>
#include <optional>

class QGroupBox;
class QRadioButton;
class QTreeWidget;
class QTreeWidgetItem;

// The chord constructor: any chord of the full chord tree built on the entered note in the
// chosen inversion, drawn and played.
class frmCCTool : public frmToolBase {
    Q_OBJECT
public:
    static constexpr int kInversionOptions = 5;

    frmCCTool(IExerciseHost& host, IExerciseKeyboard* keyboard, QWidget* parent = nullptr);

    void notNotifyNote(CNote& note) override;
    // The chord built, or none after a failed build.
    const std::optional<CChord>& Chord() const { return m_chord; }
    // The selected node's chord ID; 0 on a group node or without a selection.
    int ChosenID() const;

protected:
    int CaptionTextId() const override;
    int ReferenceTextId() const override;
    int ReferencePage() const override;
    void CaptionTool() override;
    void FillTool() override;
    void Rebuild() override;
    void Redraw() override;
    void PlayItem() override;
    QWidget* ChoiceControl() const override;
    QList<QWidget*> PlaybackLocked() const override;

private:
    void enableInversions(int count);
    void optChord_Click(int index);

    std::optional<CChord> m_chord;
    int m_inversion = 1;
    QGroupBox* m_frame1;
    QTreeWidget* m_tvChords;
    QGroupBox* m_fraInv;
    std::array<QRadioButton*, kInversionOptions> m_optChord{};
};
