#pragma once

#include "midi/keyboard/ISeqReceiver.h"
#include "notation/CKeybNote.h"
#include "notation/INoteReceiver.h"
#include "theory/CatalogueNode.h"
#include "text/TextIds.h"

#include <QWidget>

class CStaffView;
class IExerciseHost;
class IExerciseKeyboard;
class QLabel;
class QPushButton;
class QStatusBar;
class QTreeWidget;
class QVBoxLayout;

// What the three construction tools share: a treble staff that takes notes from the mouse, the
// note menu and the computer keyboard; Play, Close and Help; a link to the reference page; the
// status line; registration with the main and keyboard windows while open. A tool builds its
// list or tree in ToolArea(), rebuilds its item from each note and draws it.
class frmToolBase : public QWidget, public ISeqReceiver, public INoteReceiver {
    Q_OBJECT
public:
    static constexpr int kRestingText = TextId::UseMouseOrKeyboardToEnter;

    frmToolBase(IExerciseHost& host, IExerciseKeyboard* keyboard, QWidget* parent = nullptr);
    ~frmToolBase() override;

    // Captions, the staff, the list, the registrations and the first item.
    void Load();
    void ChangeLang();
    // Places the window below the keyboard window.
    void ArrangeWPos();

    void NotifySeqEnd() override;
    // Empty text: the resting text.
    void NotifyStatus(const QString& text) override;

    CStaffView* Staff() const { return m_staff; }
    QPushButton* PlayButton() const { return m_cmdPlay; }

protected:
    // The tool's staff: its picture size and the staff offset of its lines.
    struct StaffShape {
        const char* name;
        int width;
        int offset;
    };
    void MakeStaff(StaffShape shape);
    QWidget* ToolArea() const { return m_toolArea; }
    QVBoxLayout* ButtonColumn() const { return m_buttons; }
    IExerciseKeyboard* Keyboard() const { return m_keyboard; }
    IExerciseHost& Host() const { return m_host; }
    // The note the tool builds on (C of octave 5 to begin with).
    CNote& CurrentNote() { return m_currentNote; }

    virtual int CaptionTextId() const = 0;
    // Reference page: the link's text and the web page it opens.
    virtual int ReferenceTextId() const = 0;
    virtual int ReferencePage() const = 0;
    virtual void CaptionTool() = 0;
    virtual void FillTool() = 0;
    // Rebuilds the item from CurrentNote() and redraws.
    virtual void Rebuild() = 0;
    virtual void Redraw() = 0;
    // Starts the playback of the item; the base has disabled what could change it.
    virtual void PlayItem() = 0;
    // The list or tree, enabled again after a playback and given the focus.
    virtual QWidget* ChoiceControl() const = 0;
    // Further controls a playback disables.
    virtual QList<QWidget*> PlaybackLocked() const { return {}; }
    virtual void Unloading() {}

    void Play();
    // Wide enough for the longest caption at its depth, so no choice is cut short.
    static void FitWidthToItems(QTreeWidget* tree);
    // Fills tree from the catalogue nodes (tags in Qt::UserRole), or only re-captions it when
    // it already holds them; then fits its width.
    static void ShowCatalogue(QTreeWidget* tree, const QList<CatalogueNode>& nodes);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // The scale tool's Play and Close have no access key where the others have one.
    virtual bool AccessKeysOnButtons() const { return true; }

private:
    void setPlaying(bool playing);
    void unload();

    IExerciseHost& m_host;
    IExerciseKeyboard* m_keyboard;
    CKeybNote m_keybNote;
    CNote m_currentNote;
    CStaffView* m_staff = nullptr;
    int m_staffOffset = 0;
    QWidget* m_toolArea;
    QVBoxLayout* m_buttons;
    QPushButton* m_cmdPlay;
    QPushButton* m_cmdExit;
    QPushButton* m_cmdHelp;
    QLabel* m_lblRef;
    QStatusBar* m_stBar;
    bool m_unloaded = false;
};
