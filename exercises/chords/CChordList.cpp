/*
 * A list widget of chords, where each item carries its chord ID in a data role. Show fills the
 * list, and in the options use it gives each item a check box. The checked rows map to the bits of
 * a mask in row order. Flag m_setting is raised around every check change the code makes, so
 * itemChanged only reports the user's clicks as userChecked.
 */
#include "exercises/chords/CChordList.h"
#include "text/TextIds.h"
#include "text/TextTable.h"

#include <QSignalBlocker>

namespace {

// Role holding the chord ID that CheckedIds, SelectedId and SelectId read back.
constexpr int kTagRole = Qt::UserRole;
// Bits of a stored 32-bit mask.
constexpr int kMaskBits = 31;
// The longest chord name without scrolling sideways.
constexpr int kMinimumWidth = 210;

} // namespace

CChordList::CChordList(Use use, QWidget* parent) : QListWidget(parent), m_use(use)
{
    setObjectName(QStringLiteral("lwChords"));
    setAccessibleName(LoadText(TextId::Chords));
    setMinimumWidth(kMinimumWidth);
    // itemChanged also fires for check states set by code; m_setting filters those out.
    connect(this, &QListWidget::itemChanged, this, [this] {
        if (!m_setting)
            emit userChecked();
    });
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { emit answerChosen(); });
}

void CChordList::Show(const QList<CatalogueNode>& items)
{
    // Clearing and filling change check states, so the guard keeps userChecked from firing for
    // them.
    m_setting = true;
    clear();
    for (const CatalogueNode& node : items) {
        auto* item = new QListWidgetItem(node.caption, this);
        item->setData(kTagRole, node.tag);
        // Items in an answers list get no check box.
        if (m_use == Use::Options) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(Qt::Unchecked);
        }
    }
    m_setting = false;
}

void CChordList::Recaption(const QList<CatalogueNode>& items)
{
    // Setting the text would emit itemChanged, which would look like a user check. Rows past the
    // shorter of the list and items keep their text.
    const QSignalBlocker blocker(this);
    for (int row = 0; row < count() && row < items.size(); ++row)
        item(row)->setText(items[row].caption);
}

qint32 CChordList::Mask() const
{
    qint32 mask = 0;
    // Row n maps to bit n, and only the first 31 rows count, e.g. rows 0 and 2 checked give 5. The
    // sign bit is never set.
    for (int row = 0; row < count() && row < kMaskBits; ++row)
        if (item(row)->checkState() == Qt::Checked)
            mask |= qint32(1) << row;
    return mask;
}

void CChordList::setMask(qint32 mask)
{
    m_setting = true;
    for (int row = 0; row < count(); ++row) {
        // Rows from 31 on are always unchecked, whatever the mask.
        const bool checked = row < kMaskBits && (mask & (qint32(1) << row));
        item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
    m_setting = false;
}

void CChordList::CheckAll(bool checked)
{
    // ~0u >> 1 sets the 31 low bits, so every row that has a bit is checked.
    setMask(checked ? qint32(~0u >> 1) : 0);
}

QList<qint32> CChordList::CheckedIds() const
{
    QList<qint32> ids;
    for (int row = 0; row < count(); ++row)
        if (item(row)->checkState() == Qt::Checked)
            ids << item(row)->data(kTagRole).toInt();
    return ids;
}

int CChordList::SelectedId() const
{
    const QListWidgetItem* selected = currentItem();
    // The current item may not be selected; in that case the result is 0.
    return selected && selected->isSelected() ? selected->data(kTagRole).toInt() : 0;
}

void CChordList::SelectId(int id)
{
    // The loop does not stop, so the last row with that ID becomes current. With no match the
    // current row stays.
    for (int row = 0; row < count(); ++row)
        if (item(row)->data(kTagRole).toInt() == id)
            setCurrentRow(row);
}
