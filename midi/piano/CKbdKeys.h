#pragma once

#include "midi/piano/CKbdLayout.h"

// The key table: 37 keys, index 0..36 from the left, numbered by the register (high 48..84,
// low 36..72), with the marks that say how each key is drawn.
class CKbdKeys {
public:
    static constexpr int kHighMin = 48;
    static constexpr int kLowMin = 36;

    // High register, laid out for the nominal width.
    CKbdKeys();

    // Re-places every key for a drawing area width in pixels; marks are kept.
    void Layout(int width);
    int Width() const { return m_width; }

    int Count() const { return CKbdLayout::kKeys; }
    const CKbdKey& Key(int index) const { return m_keys[index]; }
    // The index of the key with that MIDI value, -1 when it is not on the keyboard.
    int IndexOf(int midiVal) const;
    // The index of the key under a point of the picture, -1 for none.
    int KeyAt(int x, int y) const;

    int MinMIDIVal() const { return m_keys.front().midiVal; }
    int MaxMIDIVal() const { return m_keys.back().midiVal; }
    bool IsHighRegister() const { return MinMIDIVal() == kHighMin; }
    // Renumber the keys only: each place keeps its marks.
    void HiRegister() { renumber(kHighMin); }
    void LowRegister() { renumber(kLowMin); }

    // Each returns the index of the key it drew, -1 when the value is off the keyboard.
    // A Held key stays drawn pressed whatever bShow says.
    int ShowNote(int lMIDIVal, bool bShow);
    int HoldKey(int lMIDIVal);
    void ClearKeys();

private:
    void renumber(int lowest);

    CKbdLayout::Keys m_keys;
    int m_width = CKbdLayout::kNominalWidth;
};
