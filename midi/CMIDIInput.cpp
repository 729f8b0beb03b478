/*
 * Both calls forward to the single shared CMIDIInputBuffer ring.
 */
#include "midi/CMIDIInput.h"

#include "midi/CMIDIInputBuffer.h"

qint32 CMIDIInput::GetMIDIInput()
{
    return CMIDIInputBuffer::instance().Get();
}

void CMIDIInput::ClearBuf()
{
    CMIDIInputBuffer::instance().Clear();
}
