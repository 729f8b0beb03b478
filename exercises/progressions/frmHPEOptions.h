#pragma once

#include "exercises/progressions/HPEStart.h"
#include "exercises/progressions/LibraryShelf.h"
#include "exercises/protocol/frmOptionsBase.h"

#include <future>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QRadioButton;
class QSlider;
class QTreeWidget;

// Options of the harmonic-progression exercise (type 28): the progression libraries of the
// program folder, the key (a chosen one or any), asking the key, the reference chord and the
// tempo. Confirming, or writing TestType, loads the checked libraries; with none loaded the
// exercise does not start.
class frmHPEOptions : public frmOptionsBase {
    Q_OBJECT
public:
    explicit frmHPEOptions(QWidget* parent = nullptr);

    // The libraries listed, sorted by name, and the checked ones.
    const QList<LibraryShelf::Entry>& Libraries() const { return m_entries; }
    QList<int> CheckedRows() const;
    void setRowChecked(int row, bool checked);

    // The combined packs of the libraries loaded last, and their names.
    const CSeqLib& SeqLib() const { return *m_loaded; }
    const QStringList& Libs() const { return m_libs; }
    // 0 a selected key, 3 any key.
    qint32 Scales() const;
    qint32 SelectedScale() const;
    bool AskKey() const;
    bool Reference() const;
    // Milliseconds a chord: 60000 / beats per minute, rounded.
    qint32 Tempo() const;
    // What the exercise starts with.
    HPEStart Record() const;

    // The progress panel's bar, shown while libraries load.
    QProgressBar* ProgressBar() const { return m_pb; }
    // Test hook: libraries are read once gate opens, the window waiting in its loop meanwhile.
    void holdReadsUntil(std::shared_future<void> gate) { m_readGate = std::move(gate); }
    bool StartsWithoutShowing() const override { return OK(); }

protected:
    void CaptionFamily() override;
    void FillFamilyLists() override;
    void TestTypeSet() override;
    void ApplyFamilyDefaults() override;
    void ReadRecord(const COptionsReader& record) override;
    void WriteRecord(COptionsWriter& record) const override;
    void ResetLevelControls() override;
    void SelectLevel(int level) override;
    int CollectOptions() override;
    void CheckAllItems(bool checked) override;
    QWidget* ValidationFocus() const override;

private:
    void buildFamily();
    QGroupBox* buildKeyFrame(QWidget* area);
    QGroupBox* buildOtherFrame(QWidget* area);
    QWidget* buildProgressPanel(QWidget* area);
    void fillKeys();
    void keyChoiceChanged();
    void referenceChanged();
    void refreshTempoLabel();
    // Loads the checked libraries, showing the progress; false when no pack was loaded.
    bool loadLibraries();
    // Reads the libraries on a thread of their own while this one goes on painting.
    LibraryShelf::Loaded readLibraries(const QStringList& paths);
    void showProgress(qint32 value, qint32 maximum);

    std::shared_future<void> m_readGate;
    QList<LibraryShelf::Entry> m_entries;
    std::shared_ptr<CSeqLib> m_loaded;
    QStringList m_libs;
    QGroupBox* m_fraLibs;
    QTreeWidget* m_lwLibs;
    QGroupBox* m_fScales;
    QRadioButton* m_optSelected;
    QRadioButton* m_optAny;
    QComboBox* m_cboScales;
    QGroupBox* m_fraOther;
    QCheckBox* m_chkAskKey;
    QCheckBox* m_chkRef;
    QLabel* m_label1;
    QLabel* m_lblTempo;
    QSlider* m_sldSpeed;
    QWidget* m_picPB;
    QLabel* m_lblPB;
    QProgressBar* m_pb;
    QLabel* m_lblPBVal;
};
