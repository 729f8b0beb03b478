#pragma once

#include "app/tools/frmToolBase.h"
#include "theory/CScale.h"

#include <optional>

class QTreeWidget;

// The scale constructor: any scale of the scale tree built on the entered note, drawn with its
// key signature and the signs the key does not give, and played.
class frmSCTool : public frmToolBase {
    Q_OBJECT
public:
    frmSCTool(IExerciseHost& host, IExerciseKeyboard* keyboard, QWidget* parent = nullptr);

    void notNotifyNote(CNote& note) override;
    const std::optional<CScale>& Scale() const { return m_scale; }
    // The selected node's scale ID; 0 on a group node or without a selection.
    int ChosenID() const;
    // How note index (1-based) shows its accidental: 0 the key gives it, 1 shown unless
    // natural, 2 always shown (natural included).
    static int NoteDrawMode(const CScale& scale, int index);

protected:
    int CaptionTextId() const override;
    int ReferenceTextId() const override;
    int ReferencePage() const override;
    bool AccessKeysOnButtons() const override { return false; }
    void CaptionTool() override;
    void FillTool() override;
    void Rebuild() override;
    void Redraw() override;
    void PlayItem() override;
    QWidget* ChoiceControl() const override;
    void Unloading() override;

private:
    bool build();
    void enableDoubleAccidentals(bool enabled);

    std::optional<CScale> m_scale;
    QTreeWidget* m_twScales;
};
