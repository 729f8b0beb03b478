/*
 * Reads and writes a progression library: a title block of eight strings and five family flags,
 * then a pack count, then each pack's body. ReadHeader stops after the title block and keeps the
 * stored count in m_headerCount. Count reports that value until the packs change. OpenFile and
 * Deserialize read everything and report progress after each pack. Flags are written as -1 for
 * true, and any non-zero value reads back as true.
 */
#include "exercises/progressions/CSeqLib.h"

#include "base/IArchive.h"
#include "store/CArchive.h"
#include "store/CollectionErrors.h"

namespace {

constexpr qint32 kTrue = -1;

qint32 flagValue(bool flag)
{
    return flag ? kTrue : 0;
}

} // namespace

qint32 CSeqLib::Count() const
{
    // After ReadHeader no packs are loaded, so the stored count stands in for their number.
    return m_headerCount.value_or(qint32(m_packs.size()));
}

void CSeqLib::AddSeqPack(std::shared_ptr<CSeqPack> sp)
{
    // Adding a pack makes the header's count out of date, so Count falls back to the number of
    // packs.
    m_headerCount.reset();
    m_packs.push_back(sp ? std::move(sp) : std::make_shared<CSeqPack>());
}

std::shared_ptr<CSeqPack> CSeqLib::SeqPack(qint32 lIndex) const
{
    if (lIndex < 1 || lIndex > qint32(m_packs.size()))
        CollectionErrors::Subscript("CSeqLib", lIndex);
    return m_packs[size_t(lIndex - 1)];
}

void CSeqLib::ReadHeader(const QString& sFilename)
{
    m_packs.clear();
    // The header count is set only once the title block has been read; a failed read leaves it
    // empty.
    m_headerCount.reset();
    CArchive arch;
    arch.Deserialize(sFilename, kIdentifier, kVersion,
                     [this](CArchive& a) { m_headerCount = deserializeTitle(a); });
}

void CSeqLib::OpenFile(const QString& sFilename)
{
    m_packs.clear();
    m_headerCount.reset();
    CArchive arch;
    arch.Deserialize(sFilename, kIdentifier, kVersion, [this](CArchive& a) { Deserialize(a); });
}

void CSeqLib::SaveFile(const QString& sFilename) const
{
    CArchive arch;
    arch.Serialize(sFilename, kIdentifier, kVersion, [this](CArchive& a) { Serialize(a); });
}

void CSeqLib::Serialize(IArchive& arch) const
{
    for (const QString* text : {&m_name, &m_author, &m_keyEn, &m_keyEs, &m_chordsEn, &m_chordsEs,
                                &m_inversionsEn, &m_inversionsEs})
        arch.setArcString(*text);
    for (bool flag : {m_use7ths, m_useSecDom, m_useSecDim, m_use6ths, m_useInversions})
        arch.setArcLong(flagValue(flag));
    // The count written is the number of packs held, never a count kept from ReadHeader.
    arch.setArcLong(qint32(m_packs.size()));
    for (const auto& pack : m_packs)
        pack->Serialize(arch);
}

// The count is never trusted for an allocation: a corrupt one ends at the file's end.
void CSeqLib::Deserialize(IArchive& arch)
{
    m_packs.clear();
    m_headerCount.reset();
    const qint32 count = deserializeTitle(arch);
    // Packs are numbered from 1 for the progress receiver. It is called after each pack is added,
    // and only when a receiver is set.
    for (qint32 i = 1; i <= count; ++i) {
        auto pack = std::make_shared<CSeqPack>();
        pack->Deserialize(arch);
        m_packs.push_back(std::move(pack));
        if (m_progress)
            m_progress(i);
    }
}

qint32 CSeqLib::deserializeTitle(IArchive& arch)
{
    // Reads the fields in the order Serialize writes them, so a change to one must be made in
    // both.
    for (QString* text : {&m_name, &m_author, &m_keyEn, &m_keyEs, &m_chordsEn, &m_chordsEs,
                          &m_inversionsEn, &m_inversionsEs})
        *text = arch.arcString();
    for (bool* flag : {&m_use7ths, &m_useSecDom, &m_useSecDim, &m_use6ths, &m_useInversions})
        *flag = arch.arcLong() != 0;
    return arch.arcLong();
}
