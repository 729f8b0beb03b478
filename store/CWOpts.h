/*
 * Holds one window's stored name, position, size, visibility and state, with plain getters and
 * setters. Equality is defaulted, so it compares every field. The name is the key the profile's
 * window list uses for lookup, replacement and duplicate checks.
 */
#pragma once

#include <QString>

class IArchive;

// One window's stored place, in twips (1/1440 inch).
class CWOpts {
public:
    // Values for WState; nothing checks the field, so a file may carry any other number through
    // unchanged.
    static constexpr qint16 kNormal = 0;
    static constexpr qint16 kMinimized = 1;
    static constexpr qint16 kMaximized = 2;

    CWOpts() = default;
    // Only the name is set; position and size start at 0, and the window starts hidden and in the
    // normal state.
    explicit CWOpts(const QString& name) : m_name(name) {}

    // "WMain", "WKeyb" or "WScore".
    const QString& Name() const { return m_name; }
    void setName(const QString& value) { m_name = value; }
    qint16 LeftPos() const { return m_leftPos; }
    void setLeftPos(qint16 value) { m_leftPos = value; }
    qint16 TopPos() const { return m_topPos; }
    void setTopPos(qint16 value) { m_topPos = value; }
    qint16 SizeX() const { return m_sizeX; }
    void setSizeX(qint16 value) { m_sizeX = value; }
    qint16 SizeY() const { return m_sizeY; }
    void setSizeY(qint16 value) { m_sizeY = value; }
    bool Visible() const { return m_visible; }
    void setVisible(bool value) { m_visible = value; }
    // kNormal, kMinimized or kMaximized.
    qint16 WState() const { return m_wState; }
    void setWState(qint16 value) { m_wState = value; }

    // Name, LeftPos, TopPos, Visible (-1/0), SizeY, SizeX, WState: the file's own order.
    void Serialize(IArchive& arch) const;
    void Deserialize(IArchive& arch);

    bool operator==(const CWOpts&) const = default;

private:
    QString m_name;
    qint16 m_leftPos = 0;
    qint16 m_topPos = 0;
    qint16 m_sizeX = 0;
    qint16 m_sizeY = 0;
    bool m_visible = false;
    qint16 m_wState = kNormal;
};
