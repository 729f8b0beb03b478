/*
 * Sets up the options window of the harmonic-progression exercise on top of frmOptionsBase: a
 * checkable list of the libraries found in the program folder, a key frame, a frame for the other
 * options, and a progress panel that stays hidden until libraries load. The public row numbers
 * (CheckedRows, setRowChecked, levels, the stored library mask) count from 1, while the tree items
 * count from 0. FillFamilyLists has to fill the list before any row can be checked. Stored options
 * pass through CHPEStoredOptions. Confirming or TestTypeSet reads the checked libraries on a
 * worker thread into a fresh CSeqLib, which Record hands to the exercise.
 */
#include "exercises/progressions/frmHPEOptions.h"

#include "exercises/ExerciseCatalogue.h"
#include "exercises/progressions/CHPEStoredOptions.h"
#include "text/WidgetNaming.h"
#include "store/AppPaths.h"
#include "text/TextIds.h"
#include "text/TextTable.h"
#include "theory/CNote.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QSlider>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// The slider's range, in beats per minute; Tempo() converts the value to milliseconds.
constexpr int kMinBpm = 30;
constexpr int kMaxBpm = 200;
// Column order of the library tree. NameColumn holds the check box and, under Qt::UserRole, the
// library's path.
enum Column { NameColumn, KeyColumn, ChordsColumn, InversionColumn, PacksColumn };

// Upper-cases the first character and lower-cases the rest, so "ab" becomes "Ab"; an empty string
// is returned as it is.
QString properCase(const QString& text)
{
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1).toLower();
}

// The name comes from a CNote set to this letter and accidental, with the octave argument fixed at
// 5.
QString noteName(int letter, int accidental)
{
    CNote note;
    note.Value(letter, accidental, 5);
    return properCase(note.ShortName());
}

// The twelve tonics from C, a black key written with both its names.
QStringList tonicNames()
{
    // Each pair is {letter, sharp}. A sharp pair also names the flat of the next letter, so {0, 1}
    // yields the sharp of letter 0 followed by " / " and the flat of letter 1. The twelve entries
    // give the combo indices 0 to 11 that ReadRecord clamps to.
    static constexpr int kLetters[12][2] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {3, 0},
                                            {3, 1}, {4, 0}, {4, 1}, {5, 0}, {5, 1}, {6, 0}};
    QStringList names;
    for (const auto& [letter, sharp] : kLetters) {
        QString name = noteName(letter, sharp);
        if (sharp)
            name += QStringLiteral(" / ") + noteName(letter + 1, -1);
        names << name;
    }
    return names;
}

} // namespace

frmHPEOptions::frmHPEOptions(QWidget* parent)
    : frmOptionsBase(-1, parent), m_loaded(std::make_shared<CSeqLib>())
{
    setObjectName(QStringLiteral("frmHPEOptions"));
    buildFamily();
    setClefVisible(false);
}

void frmHPEOptions::buildFamily()
{
    QWidget* area = FamilyArea();
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    m_fraLibs = Named(new QGroupBox(area), "fraLibs");
    m_lwLibs = Named(new QTreeWidget(m_fraLibs), "lwLibs");
    m_lwLibs->setColumnCount(5);
    m_lwLibs->setRootIsDecorated(false);
    m_lwLibs->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    (new QVBoxLayout(m_fraLibs))->addWidget(m_lwLibs);
    column->addWidget(m_fraLibs, 1);
    auto* row = new QHBoxLayout;
    row->addWidget(buildKeyFrame(area));
    row->addWidget(buildOtherFrame(area), 1);
    column->addLayout(row);
    column->addWidget(buildProgressPanel(area));

    // Only edits in the name column count as the user's change, which covers toggling a check box.
    // CaptionFamily and FillFamilyLists block signals while they set texts.
    connect(m_lwLibs, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int col) {
        if (col == NameColumn)
            UserChanged();
    });
}

QGroupBox* frmHPEOptions::buildKeyFrame(QWidget* area)
{
    m_fScales = Named(new QGroupBox(area), "fScales");
    m_optSelected = Named(new QRadioButton(m_fScales), "optScale_0");
    m_cboScales = Named(new QComboBox(m_fScales), "cboScales");
    m_optAny = Named(new QRadioButton(m_fScales), "optScale_1");
    auto* layout = new QVBoxLayout(m_fScales);
    layout->addWidget(m_optSelected);
    layout->addWidget(m_cboScales);
    layout->addWidget(m_optAny);
    layout->addStretch(1);
    m_optSelected->setChecked(true);
    // Both radio buttons share the parent m_fScales and are therefore mutually exclusive. A click
    // updates the dependent controls before the change is reported.
    for (QRadioButton* option : {m_optSelected, m_optAny}) {
        connect(option, &QRadioButton::clicked, this, [this] {
            keyChoiceChanged();
            UserChanged();
        });
    }
    // Uses activated rather than currentIndexChanged, so index changes made in code (fillKeys,
    // ReadRecord, defaults) are not reported as the user's.
    connect(m_cboScales, &QComboBox::activated, this, &frmOptionsBase::UserChanged);
    return m_fScales;
}

QGroupBox* frmHPEOptions::buildOtherFrame(QWidget* area)
{
    m_fraOther = Named(new QGroupBox(area), "fraOther");
    m_chkAskKey = Named(new QCheckBox(m_fraOther), "chkAskKey");
    m_chkRef = Named(new QCheckBox(m_fraOther), "chkRef");
    m_label1 = Named(new QLabel(m_fraOther), "Label1");
    m_lblTempo = Named(new QLabel(m_fraOther), "lblTempo");
    m_sldSpeed = Named(new QSlider(Qt::Horizontal, m_fraOther), "sldSpeed");
    m_sldSpeed->setRange(kMinBpm, kMaxBpm);
    // Starts at the stored default speed.
    m_sldSpeed->setValue(CHPEStoredOptions().speed);
    m_label1->setBuddy(m_sldSpeed);
    auto* layout = new QVBoxLayout(m_fraOther);
    layout->addWidget(m_chkAskKey);
    layout->addWidget(m_chkRef);
    auto* tempo = new QHBoxLayout;
    tempo->addWidget(m_label1);
    tempo->addWidget(m_lblTempo);
    tempo->addStretch(1);
    layout->addLayout(tempo);
    layout->addWidget(m_sldSpeed);
    connect(m_chkAskKey, &QCheckBox::clicked, this, &frmOptionsBase::UserChanged);
    connect(m_chkRef, &QCheckBox::clicked, this, [this] {
        referenceChanged();
        UserChanged();
    });
    // valueChanged also fires for setValue made in code, so the tempo label stays in step whenever
    // the slider moves.
    connect(m_sldSpeed, &QSlider::valueChanged, this, [this] {
        refreshTempoLabel();
        UserChanged();
    });
    refreshTempoLabel();
    return m_fraOther;
}

QWidget* frmHPEOptions::buildProgressPanel(QWidget* area)
{
    m_picPB = Named(new QWidget(area), "picPB");
    m_lblPB = Named(new QLabel(m_picPB), "lblPB");
    m_pb = Named(new QProgressBar(m_picPB), "pb");
    m_pb->setTextVisible(false);
    m_lblPBVal = Named(new QLabel(m_picPB), "lblPBVal");
    auto* layout = new QHBoxLayout(m_picPB);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_lblPB);
    layout->addWidget(m_pb, 1);
    layout->addWidget(m_lblPBVal);
    // Hidden until loadLibraries shows it.
    m_picPB->hide();
    return m_picPB;
}

void frmHPEOptions::CaptionFamily()
{
    m_fraLibs->setTitle(LoadText(TextId::HarmonicProgressions));
    m_lwLibs->setAccessibleName(LoadText(TextId::HarmonicProgressions));
    m_lwLibs->setHeaderLabels({LoadText(TextId::Name), LoadText(TextId::Key),
                               LoadText(TextId::Chords), LoadText(TextId::Inversion),
                               QStringLiteral("#")});
    m_fScales->setTitle(LoadText(TextId::Key));
    m_optSelected->setText(LoadText(TextId::SelectedKey));
    m_optAny->setText(LoadText(TextId::AnyKey));
    m_cboScales->setAccessibleName(LoadText(TextId::SelectedKey));
    m_fraOther->setTitle(LoadText(TextId::OtherOptions));
    m_chkAskKey->setText(LoadText(TextId::AskKey));
    m_chkRef->setText(LoadText(TextId::ReferenceChord));
    m_label1->setText(LoadText(TextId::Tempo));
    m_lblPB->setText(LoadText(TextId::LoadingSequenceLibraries));
    fillKeys();
    // The library columns for key, chords and inversion come from each header in the current
    // language. The loop stops at whichever of the tree or m_entries is shorter.
    const bool spanish = CurrentLang() == Lang::Spanish;
    for (int row = 0; row < m_lwLibs->topLevelItemCount() && row < m_entries.size(); ++row) {
        const CSeqLib& header = m_entries[row].header;
        QTreeWidgetItem* item = m_lwLibs->topLevelItem(row);
        // Keeps these text edits from reaching the itemChanged handler.
        const QSignalBlocker blocker(m_lwLibs);
        item->setText(KeyColumn, spanish ? header.Key_es() : header.Key_en());
        item->setText(ChordsColumn, spanish ? header.Chords_es() : header.Chords_en());
        item->setText(InversionColumn, spanish ? header.Inversions_es() : header.Inversions_en());
    }
}

void frmHPEOptions::fillKeys()
{
    // Keeps the chosen tonic across the refill; an empty combo reports -1, which becomes 0.
    const int chosen = std::max(0, m_cboScales->currentIndex());
    const QSignalBlocker blocker(m_cboScales);
    m_cboScales->clear();
    m_cboScales->addItems(tonicNames());
    m_cboScales->setCurrentIndex(chosen);
}

void frmHPEOptions::FillFamilyLists()
{
    // Rebuilding clears every check, so callers re-apply the selection afterwards. The level count
    // equals the number of libraries found.
    m_entries = LibraryShelf::List(AppPaths::ProgramFolder());
    const QSignalBlocker blocker(m_lwLibs);
    m_lwLibs->clear();
    for (const LibraryShelf::Entry& entry : m_entries) {
        auto* item = new QTreeWidgetItem(m_lwLibs);
        item->setText(NameColumn, entry.header.Name());
        item->setText(PacksColumn, QString::number(entry.header.Count()));
        item->setData(NameColumn, Qt::UserRole, entry.path);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(NameColumn, Qt::Unchecked);
    }
    setLevelCount(int(m_entries.size()));
    // Fills the language-dependent columns of the new rows.
    CaptionFamily();
}

QList<int> frmHPEOptions::CheckedRows() const
{
    QList<int> rows;
    for (int i = 0; i < m_lwLibs->topLevelItemCount(); ++i)
        if (m_lwLibs->topLevelItem(i)->checkState(NameColumn) == Qt::Checked)
            rows << i + 1;
    return rows;
}

void frmHPEOptions::setRowChecked(int row, bool checked)
{
    // A row of 0 or past the end finds no item and is ignored.
    if (QTreeWidgetItem* item = m_lwLibs->topLevelItem(row - 1))
        item->setCheckState(NameColumn, checked ? Qt::Checked : Qt::Unchecked);
}

void frmHPEOptions::CheckAllItems(bool checked)
{
    for (int row = 1; row <= m_lwLibs->topLevelItemCount(); ++row)
        setRowChecked(row, checked);
}

QWidget* frmHPEOptions::ValidationFocus() const
{
    return m_lwLibs;
}

// The key can only be asked when it is random and no reference chord gives it away.
void frmHPEOptions::keyChoiceChanged()
{
    const bool any = m_optAny->isChecked();
    m_cboScales->setEnabled(!any);
    // Choosing a selected key also clears asking the key.
    if (!any)
        m_chkAskKey->setChecked(false);
    m_chkAskKey->setEnabled(any && !m_chkRef->isChecked());
}

void frmHPEOptions::referenceChanged()
{
    if (m_chkRef->isChecked())
        m_chkAskKey->setChecked(false);
    // The same enabling rule as keyChoiceChanged, so the two handlers can run in either order.
    m_chkAskKey->setEnabled(m_optAny->isChecked() && !m_chkRef->isChecked());
}

void frmHPEOptions::refreshTempoLabel()
{
    m_lblTempo->setText(QString::number(m_sldSpeed->value()));
}

qint32 frmHPEOptions::Scales() const
{
    return m_optAny->isChecked() ? HPEStart::kAnyKey : HPEStart::kSelectedKey;
}

qint32 frmHPEOptions::SelectedScale() const
{
    return std::max(0, m_cboScales->currentIndex());
}

bool frmHPEOptions::AskKey() const
{
    // A box that is checked but disabled does not count, though WriteRecord still stores its
    // checked state.
    return m_chkAskKey->isChecked() && m_chkAskKey->isEnabled();
}

bool frmHPEOptions::Reference() const
{
    return m_chkRef->isChecked();
}

qint32 frmHPEOptions::Tempo() const
{
    return CHPEStoredOptions::TempoMs(m_sldSpeed->value());
}

HPEStart frmHPEOptions::Record() const
{
    HPEStart start;
    // Record shares the pointer, and each load replaces m_loaded with a new object, so a start
    // taken earlier keeps the libraries it was made with.
    start.lib = m_loaded;
    start.libs = m_libs;
    start.scales = Scales();
    start.selectedKey = SelectedScale();
    start.askKey = AskKey();
    start.reference = Reference();
    start.tempo = Tempo();
    return start;
}

void frmHPEOptions::ApplyFamilyDefaults()
{
    m_optSelected->setChecked(true);
    m_cboScales->setCurrentIndex(0);
    // With the reference chord on, asking the key stays disabled; the two calls below recompute
    // that.
    m_chkRef->setChecked(true);
    m_sldSpeed->setValue(CHPEStoredOptions().speed);
    keyChoiceChanged();
    referenceChanged();
    for (int row = 1; row <= m_lwLibs->topLevelItemCount(); ++row)
        setRowChecked(row, CHPEStoredOptions::RowChecked(CHPEStoredOptions().libraryMask, row));
}

void frmHPEOptions::ReadRecord(const COptionsReader& record)
{
    CHPEStoredOptions stored;
    stored.Read(record);
    (stored.keyChoice == CHPEStoredOptions::kAnyKey ? m_optAny : m_optSelected)->setChecked(true);
    // Limits the stored index to the twelve tonics, 0 to 11.
    m_cboScales->setCurrentIndex(std::clamp<int>(stored.selectedKey, 0, 11));
    setTimed(stored.timed);
    setDurationSeconds(stored.duration);
    m_sldSpeed->setValue(stored.speed);
    m_chkRef->setChecked(stored.reference);
    keyChoiceChanged();
    referenceChanged();
    // The enables are recomputed first, so a stored askKey is restored only where the current key
    // choice and reference allow it.
    if (m_chkAskKey->isEnabled())
        m_chkAskKey->setChecked(stored.askKey);
    for (int row = 1; row <= m_lwLibs->topLevelItemCount(); ++row)
        setRowChecked(row, CHPEStoredOptions::RowChecked(stored.libraryMask, row));
    // The flag first: a stored selection of the user's own is not replaced by the level.
    setUserDefined(stored.userDefined);
    setLevel(stored.level);
}

void frmHPEOptions::WriteRecord(COptionsWriter& record) const
{
    CHPEStoredOptions stored;
    stored.keyChoice = m_optAny->isChecked() ? CHPEStoredOptions::kAnyKey
                                             : CHPEStoredOptions::kSelectedKey;
    stored.selectedKey = SelectedScale();
    stored.timed = Timed();
    stored.duration = DurationSeconds();
    stored.speed = m_sldSpeed->value();
    stored.askKey = m_chkAskKey->isChecked();
    stored.reference = m_chkRef->isChecked();
    stored.libraryMask = CHPEStoredOptions::MaskOf(CheckedRows());
    stored.level = Level();
    stored.userDefined = UserDefined();
    stored.Write(record);
}

void frmHPEOptions::ResetLevelControls()
{
    CheckAllItems(false);
}

// Level 1 is row 1, level 2 rows 1 and 2, level n from 3 on rows 3 to n.
void frmHPEOptions::SelectLevel(int level)
{
    for (int row = 1; row <= level; ++row)
        setRowChecked(row, row > 2 || level <= 2);
    // Scrolls to the level's last row; no item exists when the level is 0 or beyond the list.
    if (QTreeWidgetItem* last = m_lwLibs->topLevelItem(level - 1))
        m_lwLibs->scrollToItem(last);
}

void frmHPEOptions::TestTypeSet()
{
    // Without the window shown, the exercise starts on the libraries checked now.
    setOK(loadLibraries());
}

// Returns 0 on success, otherwise the text id of the message to show, and clears OK.
int frmHPEOptions::CollectOptions()
{
    if (loadLibraries())
        return 0;
    setOK(false);
    return TextId::YouMustSelectAtLeastOne1640;
}

bool frmHPEOptions::loadLibraries()
{
    QStringList paths;
    // Row numbers count from 1, hence row - 1 into m_entries.
    for (int row : CheckedRows())
        paths << m_entries.value(row - 1).path;
    // The bar starts at its first step before the reader sends any report.
    m_pb->setRange(1, 2);
    m_pb->setValue(1);
    m_lblPBVal->clear();
    m_picPB->show();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    LibraryShelf::Loaded loaded = readLibraries(paths);
    QApplication::restoreOverrideCursor();
    m_picPB->hide();
    // Replaced even when nothing loaded, so SeqLib() then shows an empty library.
    m_loaded = std::make_shared<CSeqLib>(std::move(loaded.lib));
    m_libs = loaded.names;
    return !m_loaded->SeqPacks().empty();
}

// A read this short is not worth a turn of the event loop; a longer one (a library of a million
// packs takes seconds) leaves the windows painting, the bar among them, while input waits, so
// that nothing is chosen twice or started elsewhere before the libraries are in.
constexpr int kQuickReadMs = 50;

LibraryShelf::Loaded frmHPEOptions::readLibraries(const QStringList& paths)
{
    LibraryShelf::Loaded loaded;
    // With nothing checked, no thread is started and the result is empty.
    if (paths.isEmpty())
        return loaded;
    QEventLoop waiting;
    int shownPercent = -1;
    // Runs on the reader thread, and only that thread touches shownPercent. With maximum 1000000,
    // the value 10000 gives 1 percent, and every value up to 19999 gives 1 percent again and is
    // skipped. The final value is always sent. qint64 keeps value * 100 from overflowing, and
    // max(1, ...) avoids dividing by zero.
    const auto progress = [&](qint32 value, qint32 maximum) {
        // A library of a million packs must not flood the window with a million updates.
        const int percent = int(qint64(value) * 100 / std::max(1, maximum));
        if (percent == shownPercent && value != maximum)
            return;
        shownPercent = percent;
        QMetaObject::invokeMethod(this, [this, value, maximum] { showProgress(value, maximum); },
                                  Qt::QueuedConnection);
    };
    // The gate is copied into the thread. Once set, reading waits until the test opens it, while
    // the window runs its loop.
    std::unique_ptr<QThread> reader(QThread::create([&, gate = m_readGate] {
        if (gate.valid())
            gate.wait();
        loaded = LibraryShelf::Load(paths, progress);
    }));
    connect(reader.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    reader->start();
    // With a gate, the deadline is 0 so the loop always runs. finished is emitted on the reader
    // thread, so quit reaches the loop queued and still ends it even if the thread stopped just
    // after the timed wait.
    if (!reader->wait(QDeadlineTimer(m_readGate.valid() ? 0 : kQuickReadMs)))
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
    // The thread must be fully finished before loaded is read and before the unique_ptr destroys
    // the QThread.
    reader->wait();
    // The last report may still wait in the queue.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    return loaded;
}

void frmHPEOptions::showProgress(qint32 value, qint32 maximum)
{
    // A floor of 2 keeps the bar's range from collapsing when only one step is reported.
    m_pb->setRange(1, std::max(2, maximum));
    m_pb->setValue(value);
    m_lblPBVal->setText(QStringLiteral("%1 / %2").arg(value).arg(maximum));
    // Paints at once instead of waiting for a later update pass.
    if (m_picPB->isVisible())
        m_picPB->repaint();
}
