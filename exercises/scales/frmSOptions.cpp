/*
 * Builds the options window shared by scale construction and scale identification. It places a
 * group of seven family check boxes and a key-side frame in the base's family area, and every user
 * change is reported through UserChanged. The checked boxes become scale ids through
 * ScaleFamilies. Record gathers them with the base's own settings into a CScaleTheoryRecord, which
 * is written out and read back field by field. The test type selects the construction or the
 * identification level table, both for the level count and for the presets that SelectLevel and
 * ResetLevelControls apply, and CollectOptions then refuses too few scale ids.
 */
#include "exercises/scales/frmSOptions.h"

#include "exercises/ExerciseCatalogue.h"
#include "exercises/keysignatures/CKeySideFrame.h"
#include "exercises/scales/ScaleFamilies.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Names of the boxes in family order. The array is sized by ScaleFamilies::kCount, so the
// constructor creates one box per family, and index i of m_families is family i.
constexpr const char* kBoxNames[ScaleFamilies::kCount] = {
    "chkMajor", "chkMinor", "chkPentatonic", "chkGregorian", "chkJazz", "chkWhole", "chkDim"};

} // namespace

frmSOptions::frmSOptions(QWidget* owner) : frmOptionsBase(-1, owner)
{
    setObjectName(QStringLiteral("frmSOptions"));
    auto* family = new QHBoxLayout(FamilyArea());
    family->setContentsMargins(0, 0, 0, 0);
    m_frScales = new QGroupBox(FamilyArea());
    m_frScales->setObjectName(QStringLiteral("frScales"));
    auto* boxes = new QVBoxLayout(m_frScales);
    for (const char* name : kBoxNames) {
        auto* box = new QCheckBox(m_frScales);
        box->setObjectName(QLatin1String(name));
        boxes->addWidget(box);
        m_families << box;
        // Qt emits clicked only on activation such as a user click, not on setChecked. Presets
        // applied through setFamilies therefore do not report a user change.
        connect(box, &QCheckBox::clicked, this, &frmOptionsBase::UserChanged);
    }
    boxes->addStretch(1);
    family->addWidget(m_frScales, 1);
    m_keySide = new CKeySideFrame(FamilyArea());
    connect(m_keySide, &CKeySideFrame::userChanged, this, &frmOptionsBase::UserChanged);
    family->addWidget(m_keySide, 1, Qt::AlignTop);
}

bool frmSOptions::identification() const
{
    // Only type 8 counts as identification; every other test type is treated as construction, here
    // and in the level and preset choices.
    return TestType() == TestTypes::ScaleIdentification;
}

void frmSOptions::CaptionFamily()
{
    m_frScales->setTitle(LoadText(TextId::Scales) + QLatin1Char(':'));
    for (int family = 0; family < m_families.size(); ++family)
        m_families[family]->setText(LoadText(ScaleFamilies::CaptionText(ScaleFamilies::Family(family))));
    m_keySide->ChangeLang();
}

void frmSOptions::TestTypeChanged(int type)
{
    // Any type other than identification gets the construction level count.
    setLevelCount(type == TestTypes::ScaleIdentification ? ScaleLevels::kIdentificationLevels
                                                         : ScaleLevels::kConstructionLevels);
}

QList<bool> frmSOptions::Families() const
{
    QList<bool> checked;
    for (const QCheckBox* box : m_families)
        checked << box->isChecked();
    return checked;
}

void frmSOptions::setFamilies(const QList<bool>& checked)
{
    // Stops at the shorter of the two lists: surplus flags are ignored, and boxes without a flag
    // keep their current state.
    for (int family = 0; family < m_families.size() && family < checked.size(); ++family)
        m_families[family]->setChecked(checked[family]);
}

QList<qint32> frmSOptions::Scales() const
{
    // Ids come grouped family by family, so a single family such as the minors can yield several
    // ids.
    return ScaleFamilies::IdsOf(Families());
}

qint32 frmSOptions::Accidentals() const
{
    // A full record is built only to read the tag, which the record derives from the key side's
    // current accidentals index.
    return Record().Accidentals();
}

bool frmSOptions::LimitKey() const
{
    return m_keySide->LimitKey();
}

void frmSOptions::setAccidentalsIndex(int index)
{
    m_keySide->setAccidentalsIndex(index);
}

void frmSOptions::setLimitKey(bool limit)
{
    m_keySide->setLimitKey(limit);
}

CScaleTheoryRecord frmSOptions::Record() const
{
    CScaleTheoryRecord record;
    record.families = Families();
    record.timed = Timed();
    record.duration = DurationSeconds();
    record.limitKey = LimitKey();
    record.play = Play();
    record.accidentalsIndex = m_keySide->AccidentalsIndex();
    record.userDefined = UserDefined();
    record.level = Level();
    record.clef = Clave();
    return record;
}

void frmSOptions::ApplyFamilyDefaults()
{
    // Takes the families of a default-constructed record and turns the limit on; the accidentals
    // choice is left as it is.
    setFamilies(CScaleTheoryRecord().families);
    setLimitKey(true);
}

void frmSOptions::ReadRecord(const COptionsReader& reader)
{
    const CScaleTheoryRecord record = CScaleTheoryRecord::Read(reader);
    setFamilies(record.families);
    setTimed(record.timed);
    setDurationSeconds(record.duration);
    setLimitKey(record.limitKey);
    setPlay(record.play);
    setAccidentalsIndex(record.accidentalsIndex);
    setUserDefined(record.userDefined);
    setLevel(record.level);
    setClave(record.clef);
}

void frmSOptions::WriteRecord(COptionsWriter& writer) const
{
    Record().Write(writer);
}

void frmSOptions::apply(const ScaleLevel& level)
{
    setFamilies(level.families);
    setAccidentalsIndex(level.accidentalsIndex);
    setLimitKey(level.limitKey);
}

void frmSOptions::ResetLevelControls()
{
    // Level 0 of the table that matches the current test type.
    apply(identification() ? ScaleLevels::Identification(0) : ScaleLevels::Construction(0));
}

void frmSOptions::SelectLevel(int level)
{
    apply(identification() ? ScaleLevels::Identification(level) : ScaleLevels::Construction(level));
}

int frmSOptions::CollectOptions()
{
    // Ids count, not families: minors alone are three scales.
    if (identification())
        return Scales().size() < 2 ? TextId::YouMustSelectAtLeastTwo1683 : 0;
    // Returns 0 to accept, otherwise the text id of the refusal. For example, only the minors in
    // identification give three ids and pass, while the majors alone give one id and fail.
    return Scales().isEmpty() ? TextId::YouMustSelectAtLeastOne1180 : 0;
}

void frmSOptions::CheckAllItems(bool checked)
{
    // One flag per box, so every box takes the same state.
    setFamilies(QList<bool>(m_families.size(), checked));
}

QWidget* frmSOptions::ValidationFocus() const
{
    // After a refused validation, focus goes to the first family box.
    return m_families.front();
}
