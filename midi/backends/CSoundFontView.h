#pragma once

#include <fluidsynth.h>

#include <QByteArray>

// How FluidSynth reads soundfont files through the loader made here: each file as it is, except
// while a view lives on the reading thread, when its file reads with other preset data in place
// of its own (see CSoundFontSubset). Samples are read from the same bytes either way, so the
// synthesizer's sample cache serves every view of one file.
class CSoundFontView {
public:
    // A soundfont loader for the synthesizer, which takes it over.
    static fluid_sfloader_t* NewLoader(fluid_settings_t* settings);

    // For this object's life, this thread's opens of path read head, then path's own bytes up
    // to offset, then presetData.
    CSoundFontView(QByteArray path, QByteArray head, qint64 offset, QByteArray presetData);
    ~CSoundFontView();
    CSoundFontView(const CSoundFontView&) = delete;
    CSoundFontView& operator=(const CSoundFontView&) = delete;

private:
    struct Handle;
    static void* open(const char* path);
    static int read(void* buffer, fluid_long_long_t count, void* handle);
    static int seek(void* handle, fluid_long_long_t offset, int origin);
    static fluid_long_long_t tell(void* handle);
    static int close(void* handle);

    QByteArray m_path;
    QByteArray m_head;
    qint64 m_offset;
    QByteArray m_presetData;
    const CSoundFontView* m_outer;
};
