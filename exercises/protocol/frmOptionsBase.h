#pragma once

#include "exercises/protocol/CLevelState.h"

#include <QDialog>

class CAllExeOpts;
class COptionsReader;
class COptionsWriter;
class QCheckBox;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSlider;
class QSpinBox;

// What every options window shares: the level slider with its label and user-defined guard,
// the clef picker, the timed-exercise duration, All/None for the family's list, OK, Cancel and
// Help, and the stored record of its type. A family builds its own controls in FamilyArea(),
// and gives its level presets, its record layout and its validation through the hooks below.
// The window stays loaded while its exercise runs and is unloaded by the exercise window.
class frmOptionsBase : public QDialog {
    Q_OBJECT
public:
    static constexpr int kDefaultClef = 1;

    // singleType: the type of a window that serves one type; -1 for a window whose TestType
    // is written after loading.
    explicit frmOptionsBase(int singleType, QWidget* parent = nullptr);
    ~frmOptionsBase() override;

    // Captions, the family's lists and, for a window of one type, its stored options.
    void Load();
    // Stores the options when they were confirmed, then the window goes away (deleted later).
    void Unload();

    // True only after cmdOK accepted the options.
    bool OK() const { return m_ok; }
    // Windows whose OK does not come from the user (a set-up that failed) set it themselves.
    void setOK(bool ok) { m_ok = ok; }
    // Whether the exercise starts when the options are not shown first. A window whose set-up
    // can fail (no progression library loaded) answers with the OK that set-up left.
    virtual bool StartsWithoutShowing() const { return true; }
    int TestType() const { return m_testType; }
    // Sets the window up for type: title, the family's set-up and the stored options of type.
    void setTestType(int type);

    // Clef number 1..7.
    int Clave() const;
    void setClave(int clef);
    // -1 when not timed, otherwise seconds.
    qint32 Duration() const;
    bool Timed() const;
    void setTimed(bool timed);
    // udDuration's seconds, kept while the exercise is not timed.
    int DurationSeconds() const;
    void setDurationSeconds(int seconds);
    bool Play() const { return m_play; }
    void setPlay(bool play) { m_play = play; }

    int Level() const;
    // Moves the slider; the level is applied unless a stored user-defined selection is loading.
    void setLevel(int position);
    int LevelCount() const;
    bool UserDefined() const { return m_level.UserDefined(); }
    void setUserDefined(bool userDefined);
    // The family's base state, then the items and settings of level (the slider follows).
    void ApplyLevel(int level);

    // Where the record is read and stored; the current profile's when none is set.
    void setOptionsStore(CAllExeOpts* store) { m_store = store; }
    CAllExeOpts* OptionsStore() const;

    void ChangeLang();
    // Cancel, Escape and the close box: not confirmed.
    void reject() override;
    // Takes txtMinutes into udDuration, or refuses it with a message and keeps the focus there.
    bool ValidateMinutes();

public slots:
    // A change the user made to the family controls: the level becomes user defined.
    void UserChanged();

protected:
    QWidget* FamilyArea() const { return m_familyArea; }
    // The row under the family area holding cmdAll and cmdClear; families add their presets.
    QHBoxLayout* ListButtonRow() const { return m_listButtons; }
    // The clef picker and the timed-exercise controls, for families that frame them.
    QWidget* CommonArea() const { return m_commonArea; }
    void setLevelCount(int levels);
    // The checked list cmdAll and cmdClear act on; its changes count as the user's.
    void setItemList(QListWidget* list);
    QListWidget* ItemList() const { return m_itemList; }
    void setClefVisible(bool visible);

    virtual void CaptionFamily() {}
    virtual void FillFamilyLists() {}
    // Called when TestType is written, before the stored options are read.
    virtual void TestTypeChanged(int type) { (void)type; }
    // Called when TestType is written, once the stored options (or the defaults) are in place.
    virtual void TestTypeSet() {}
    // Defaults beyond the common ones, before level 1 is applied, when nothing is stored.
    virtual void ApplyFamilyDefaults() {}
    // Sets every control from the record in record order, with the setters above.
    virtual void ReadRecord(const COptionsReader& record) = 0;
    virtual void WriteRecord(COptionsWriter& record) const = 0;
    // Every family control to its base state (no items, no accidentals, ...).
    virtual void ResetLevelControls() = 0;
    virtual void SelectLevel(int level) = 0;
    // Collects the checked items into the family's collection; 0 when they pass, otherwise
    // the text id of the message that refuses them.
    virtual int CollectOptions() { return 0; }
    virtual void CheckAllItems(bool checked);
    // Where the focus goes after a refusal: the item list by default.
    virtual QWidget* ValidationFocus() const;
    virtual QString HelpTopic() const;

    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void fillClefs();
    void loadStoredOptions();
    void applyDefaults();
    void storeOptions();
    void sliderMoved(int position);
    void timedToggled(bool timed);
    void refreshLevelLabel();
    void minutesLeft();
    void okClicked();
    void showHelp();
    void refuse(int textId, QWidget* focus);

    int m_testType;
    bool m_ok = false;
    bool m_play = true;
    bool m_loaded = false;
    bool m_unloaded = false;
    bool m_validating = false;
    CLevelState m_level;
    CAllExeOpts* m_store = nullptr;

    QLabel* m_lblLevel;
    QSlider* m_sldLevel;
    QLabel* m_lblLevelVal;
    QWidget* m_familyArea;
    QHBoxLayout* m_listButtons;
    QWidget* m_commonArea;
    QLabel* m_lblClave;
    QComboBox* m_cboClaves;
    QCheckBox* m_chkTimed;
    QLabel* m_lblDuration;
    QLineEdit* m_txtMinutes;
    QSpinBox* m_udDuration;
    QPushButton* m_cmdAll;
    QPushButton* m_cmdClear;
    QPushButton* m_cmdOK;
    QPushButton* m_cmdCancel;
    QPushButton* m_cmdHelp;
    QListWidget* m_itemList = nullptr;
};
