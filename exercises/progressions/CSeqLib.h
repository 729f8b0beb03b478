#pragma once

#include "exercises/progressions/CSeqPack.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class IArchive;

// A progression library (".slb"): a title block and an ordered list of packs.
// Packs are held by shared reference; SeqPack is one-based and throws CError (subscript out
// of range) outside 1..SeqPacks().size(). File operations throw the archive's CError and
// leave what was read before the failure.
class CSeqLib {
public:
    static constexpr const char* kIdentifier = "SEQLIB1.0";
    static constexpr qint16 kVersion = 1;

    // Raised by OpenFile after each pack is read and added, with its one-based number.
    using ProgressNotification = std::function<void(qint32 lSeq)>;

    const QString& Name() const { return m_name; }
    void setName(const QString& v) { m_name = v; }
    const QString& Author() const { return m_author; }
    void setAuthor(const QString& v) { m_author = v; }
    const QString& Key_en() const { return m_keyEn; }
    void setKey_en(const QString& v) { m_keyEn = v; }
    const QString& Key_es() const { return m_keyEs; }
    void setKey_es(const QString& v) { m_keyEs = v; }
    const QString& Chords_en() const { return m_chordsEn; }
    void setChords_en(const QString& v) { m_chordsEn = v; }
    const QString& Chords_es() const { return m_chordsEs; }
    void setChords_es(const QString& v) { m_chordsEs = v; }
    const QString& Inversions_en() const { return m_inversionsEn; }
    void setInversions_en(const QString& v) { m_inversionsEn = v; }
    const QString& Inversions_es() const { return m_inversionsEs; }
    void setInversions_es(const QString& v) { m_inversionsEs = v; }

    bool Use7ths() const { return m_use7ths; }
    void setUse7ths(bool v) { m_use7ths = v; }
    bool UseSecDom() const { return m_useSecDom; }
    void setUseSecDom(bool v) { m_useSecDom = v; }
    bool UseSecDim() const { return m_useSecDim; }
    void setUseSecDim(bool v) { m_useSecDim = v; }
    bool Use6ths() const { return m_use6ths; }
    void setUse6ths(bool v) { m_use6ths = v; }
    bool UseInversions() const { return m_useInversions; }
    void setUseInversions(bool v) { m_useInversions = v; }

    const std::vector<std::shared_ptr<CSeqPack>>& SeqPacks() const { return m_packs; }
    // The count stored in the file after ReadHeader, otherwise the number of packs.
    qint32 Count() const;
    // A null pack is added as a new empty one.
    void AddSeqPack(std::shared_ptr<CSeqPack> sp);
    std::shared_ptr<CSeqPack> SeqPack(qint32 lIndex) const;

    void setProgress(ProgressNotification receiver) { m_progress = std::move(receiver); }

    // Empties the packs and reads the title block and the pack count only.
    void ReadHeader(const QString& sFilename);
    // Empties the packs and reads the whole file.
    void OpenFile(const QString& sFilename);
    // The pack count written is the number of packs.
    void SaveFile(const QString& sFilename) const;

    void Serialize(IArchive& arch) const;
    // Empties the packs first; raises the progress notification after each pack.
    void Deserialize(IArchive& arch);

private:
    qint32 deserializeTitle(IArchive& arch);

    QString m_name;
    QString m_author;
    QString m_keyEn;
    QString m_keyEs;
    QString m_chordsEn;
    QString m_chordsEs;
    QString m_inversionsEn;
    QString m_inversionsEs;
    bool m_use7ths = false;
    bool m_useSecDom = false;
    bool m_useSecDim = false;
    bool m_use6ths = false;
    bool m_useInversions = false;
    std::vector<std::shared_ptr<CSeqPack>> m_packs;
    std::optional<qint32> m_headerCount;
    ProgressNotification m_progress;
};
