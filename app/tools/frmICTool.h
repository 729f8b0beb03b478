#pragma once

#include "app/tools/frmToolBase.h"
#include "theory/CInterval.h"

class QGroupBox;
class QListWidget;

// The interval constructor: an interval type from the list built upward on the entered note,
// drawn, inverted, counted in semitones and played.
class frmICTool : public frmToolBase {
    Q_OBJECT
public:
    static constexpr int kFirstNoteX = 70;
    static constexpr int kSecondNoteX = 120;

    frmICTool(IExerciseHost& host, IExerciseKeyboard* keyboard, QWidget* parent = nullptr);

    void notNotifyNote(CNote& note) override;
    const CInterval& Interval() const { return m_interval; }
    // The chosen list item's interval ID, 0 without one.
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
    void cmdInversion_Click();
    void cmdSemitones_Click();
    void enableCommands(bool enabled);

    CInterval m_interval;
    QGroupBox* m_frame1;
    QListWidget* m_lwIntervals;
    QPushButton* m_cmdInversion;
    QPushButton* m_cmdSemitones;
};
