/*
 * Keeps the 37 keys' MIDI numbers and pressed marks, with their edges filled by CKbdLayout::Place.
 * renumber keeps the numbers consecutive from the lowest key, so IndexOf turns a value into an
 * index with one subtraction.
 */
#include "midi/piano/CKbdKeys.h"

CKbdKeys::CKbdKeys()
{
    renumber(kHighMin);
    Layout(CKbdLayout::kNominalWidth);
}

void CKbdKeys::Layout(int width)
{
    m_width = width;
    CKbdLayout::Place(m_keys, width);
}

int CKbdKeys::IndexOf(int midiVal) const
{
    if (midiVal < MinMIDIVal() || midiVal > MaxMIDIVal())
        return -1;
    return midiVal - MinMIDIVal();
}

int CKbdKeys::KeyAt(int x, int y) const
{
    if (y < 0)
        return -1;
    const bool upper = y <= CKbdLayout::UpperBottom();
    for (int i = 0; i < Count(); ++i) {
        // Black keys have lower right edge -1, so they never match below the boundary.
        const int right = upper ? m_keys[i].upperRight : m_keys[i].lowerRight;
        // Keys are scanned left to right and the first whose right edge reaches x wins. A gap
        // therefore counts as the key on its right: at nominal width, x = 18 hits key 1. Past the
        // last edge (598) nothing matches.
        if (right >= x)
            return i;
    }
    return -1;
}

int CKbdKeys::ShowNote(int lMIDIVal, bool bShow)
{
    const int index = IndexOf(lMIDIVal);
    if (index >= 0)
        m_keys[index].down = bShow || m_keys[index].held;
    return index;
}

int CKbdKeys::HoldKey(int lMIDIVal)
{
    const int index = IndexOf(lMIDIVal);
    if (index >= 0)
        m_keys[index].held = m_keys[index].down = true;
    return index;
}

void CKbdKeys::ClearKeys()
{
    for (CKbdKey& key : m_keys)
        key.held = key.down = false;
}

void CKbdKeys::renumber(int lowest)
{
    for (int i = 0; i < Count(); ++i)
        m_keys[i].midiVal = lowest + i;
}
