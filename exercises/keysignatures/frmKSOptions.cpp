/*
 * Builds the options dialog shared by the two key-signature exercises on top of frmOptionsBase: a
 * group of three radio buttons picks the keys asked, and a CKeySideFrame holds the circle side and
 * the accidental limit. Record gathers the base's timing, level and clef values together with
 * these controls into one CKSStoredOptions, which writing and the Accidentals getter both go
 * through. ReadRecord pushes a stored record back through the setters. Level presets reach the
 * controls only through apply, and any click on a key button or change in the side frame is
 * forwarded to UserChanged.
 */
#include "exercises/keysignatures/frmKSOptions.h"

#include "exercises/keysignatures/CKeySideFrame.h"
#include "exercises/keysignatures/KSLevels.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Captions in button order; the index is also the button id in m_keyGroup and so the value Keys
// returns and Record stores.
constexpr int kKeyTexts[] = {TextId::Major, TextId::Minor, TextId::Both1024};

} // namespace

frmKSOptions::frmKSOptions(QWidget* owner) : frmOptionsBase(-1, owner)
{
    setObjectName(QStringLiteral("frmKSOptions"));
    // The slider's range comes from KSLevels, the same table that SelectLevel reads presets from.
    setLevelCount(KSLevels::kLevels);
    // No list here for All and None to act on.
    for (const char* name : {"cmdAll", "cmdClear"})
        findChild<QPushButton*>(QLatin1String(name))->hide();

    // The family area holds one row: the key group on the left and the side frame, which takes all
    // the stretch, on the right.
    auto* family = new QHBoxLayout(FamilyArea());
    family->setContentsMargins(0, 0, 0, 0);
    m_frKey = new QGroupBox(FamilyArea());
    m_frKey->setObjectName(QStringLiteral("frKey"));
    auto* keys = new QVBoxLayout(m_frKey);
    m_keyGroup = new QButtonGroup(this);
    for (int index = 0; index < int(std::size(kKeyTexts)); ++index) {
        auto* option = new QRadioButton(m_frKey);
        option->setObjectName(QStringLiteral("optScales_%1").arg(index));
        // Using the index as the id makes checkedId equal the keys value without any lookup.
        m_keyGroup->addButton(option, index);
        keys->addWidget(option);
        m_optScales << option;
        // Connected to clicked, not toggled, so only a user's click marks the level user-defined;
        // setChecked from setKeys or a preset emits no clicked signal.
        connect(option, &QRadioButton::clicked, this, &frmOptionsBase::UserChanged);
    }
    keys->addStretch(1);
    // Major starts checked, so checkedId has a real id before any record is read.
    m_optScales.front()->setChecked(true);
    family->addWidget(m_frKey);
    m_keySide = new CKeySideFrame(FamilyArea());
    connect(m_keySide, &CKeySideFrame::userChanged, this, &frmOptionsBase::UserChanged);
    family->addWidget(m_keySide, 1);
}

void frmKSOptions::CaptionFamily()
{
    m_frKey->setTitle(LoadText(TextId::Key) + QLatin1Char(':'));
    for (int index = 0; index < m_optScales.size(); ++index)
        m_optScales[index]->setText(LoadText(kKeyTexts[index]));
    // The side frame recaptions its own controls.
    m_keySide->ChangeLang();
}

qint32 frmKSOptions::Keys() const
{
    // checkedId is -1 when no button is checked; qMax turns that into 0, major.
    return qMax(0, m_keyGroup->checkedId());
}

void frmKSOptions::setKeys(qint32 keys)
{
    // A stored value outside 0..2 is ignored, and the current button stays checked.
    if (keys >= 0 && keys < m_optScales.size())
        m_optScales[keys]->setChecked(true);
}

qint32 frmKSOptions::Accidentals() const
{
    // The tag is worked out by CKSStoredOptions from the index, so the dialog and the exercise
    // share one mapping; for example, index 1 gives -1.
    return Record().Accidentals();
}

int frmKSOptions::AccidentalsIndex() const
{
    return m_keySide->AccidentalsIndex();
}

void frmKSOptions::setAccidentalsIndex(int index)
{
    m_keySide->setAccidentalsIndex(index);
}

bool frmKSOptions::LimitKey() const
{
    return m_keySide->LimitKey();
}

void frmKSOptions::setLimitKey(bool limit)
{
    m_keySide->setLimitKey(limit);
}

CKSStoredOptions frmKSOptions::Record() const
{
    // The fields are filled here in any order; Write alone decides the stored layout.
    CKSStoredOptions record;
    record.timed = Timed();
    record.duration = DurationSeconds();
    record.limitKey = LimitKey();
    record.accidentalsIndex = AccidentalsIndex();
    record.userDefined = UserDefined();
    record.level = Level();
    record.clef = Clave();
    record.keys = Keys();
    return record;
}

void frmKSOptions::ReadRecord(const COptionsReader& reader)
{
    const CKSStoredOptions record = CKSStoredOptions::Read(reader);
    setTimed(record.timed);
    setDurationSeconds(record.duration);
    setLimitKey(record.limitKey);
    setAccidentalsIndex(record.accidentalsIndex);
    setUserDefined(record.userDefined);
    setLevel(record.level);
    setClave(record.clef);
    setKeys(record.keys);
}

void frmKSOptions::WriteRecord(COptionsWriter& writer) const
{
    Record().Write(writer);
}

// A preset sets only the three controls of this dialog; timing, duration and clef keep their
// values.
void frmKSOptions::apply(const KSLevel& level)
{
    setKeys(level.keys);
    setAccidentalsIndex(level.accidentalsIndex);
    setLimitKey(level.limitKey);
}

void frmKSOptions::ResetLevelControls()
{
    apply(KSLevels::Base());
}

void frmKSOptions::SelectLevel(int level)
{
    apply(KSLevels::Preset(level));
}

QWidget* frmKSOptions::ValidationFocus() const
{
    return m_optScales.front();
}
