/*
 * Gives FluidSynth's default soundfont loader file callbacks that read a file as it is, except
 * that while a CSoundFontView lives on the calling thread, opens of its exact path read its head
 * bytes, then the file's own bytes up to its offset, then its preset data. Views nest per thread:
 * the constructor pushes itself and the destructor restores the outer one, so they must end in
 * reverse order of creation. open copies the current view into a Handle, and read, seek, tell and
 * close then work only on that Handle's virtual position.
 */
#include "midi/backends/CSoundFontView.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
// The view that this thread's opens see, if any.
thread_local const CSoundFontView* currentView = nullptr;
} // namespace

// An open file: its own bytes up to own, then our preset data, the first bytes replaced by head.
struct CSoundFontView::Handle {
    std::FILE* file = nullptr;
    QByteArray head;
    qint64 own = 0;
    QByteArray presetData;
    // The virtual length: own plus the preset data, or the file's length when no view applies.
    qint64 size = 0;
    qint64 pos = 0;
    qint64 filePos = -1; // where the stream stands; a seek only when it moves elsewhere
};

fluid_sfloader_t* CSoundFontView::NewLoader(fluid_settings_t* settings)
{
    fluid_sfloader_t* loader = new_fluid_defsfloader(settings);
    if (loader)
        fluid_sfloader_set_callbacks(loader, open, read, seek, tell, close);
    return loader;
}

CSoundFontView::CSoundFontView(QByteArray path, QByteArray head, qint64 offset,
                               QByteArray presetData)
    : m_path(std::move(path)), m_head(std::move(head)), m_offset(offset),
      m_presetData(std::move(presetData)), m_outer(currentView)
{
    currentView = this;
}

CSoundFontView::~CSoundFontView()
{
    currentView = m_outer;
}

void* CSoundFontView::open(const char* path)
{
    std::FILE* file = std::fopen(path, "rb");
    if (!file)
        return nullptr;
    auto* handle = new Handle;
    handle->file = file;
    const CSoundFontView* view = currentView;
    // The path must match byte for byte; any other path, or no view on this thread, reads the file
    // unchanged.
    if (view && view->m_path == path) {
        handle->head = view->m_head;
        handle->own = view->m_offset;
        handle->presetData = view->m_presetData;
        handle->size = handle->own + handle->presetData.size();
    } else if (std::fseek(file, 0, SEEK_END) == 0) {
        handle->own = handle->size = ftello(file);
    }
    return handle;
}

int CSoundFontView::read(void* buffer, fluid_long_long_t count, void* opened)
{
    auto* handle = static_cast<Handle*>(opened);
    // A read is all or nothing: a request running past size fails without moving pos.
    if (count < 0 || handle->pos + count > handle->size)
        return FLUID_FAILED;
    char* out = static_cast<char*>(buffer);
    // Example: own 1000, pos 990, count 20 gives 10 bytes from the file and 10 from presetData at
    // index 0; with pos 1200, own minus pos is negative, so nothing comes from the file and the
    // copy starts at presetData index 200.
    const qint64 fromFile = std::max<qint64>(0, std::min<qint64>(count, handle->own - handle->pos));
    if (fromFile > 0) {
        if (handle->filePos != handle->pos && fseeko(handle->file, handle->pos, SEEK_SET) != 0)
            return FLUID_FAILED;
        // Cleared before fread so that a short or failed read forces a fresh seek next time.
        handle->filePos = -1;
        if (std::fread(out, 1, size_t(fromFile), handle->file) != size_t(fromFile))
            return FLUID_FAILED;
        handle->filePos = handle->pos + fromFile;
    }
    // The head's bytes, where this read covers them.
    for (qint64 i = handle->pos; i < std::min<qint64>(handle->pos + count, handle->head.size()); ++i)
        out[i - handle->pos] = handle->head[i];
    // The head loop above only overwrites bytes already placed, so the preset data copy goes after
    // it.
    if (count > fromFile)
        std::memcpy(out + fromFile, handle->presetData.constData() + (handle->pos + fromFile - handle->own),
                    size_t(count - fromFile));
    handle->pos += count;
    return FLUID_OK;
}

int CSoundFontView::seek(void* opened, fluid_long_long_t offset, int origin)
{
    auto* handle = static_cast<Handle*>(opened);
    if (origin != SEEK_SET && origin != SEEK_CUR && origin != SEEK_END)
        return FLUID_FAILED;
    // A seek past size is allowed; the next read from there fails.
    const qint64 base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? handle->pos : handle->size;
    if (base + offset < 0)
        return FLUID_FAILED;
    handle->pos = base + offset;
    return FLUID_OK;
}

fluid_long_long_t CSoundFontView::tell(void* opened)
{
    return static_cast<Handle*>(opened)->pos;
}

int CSoundFontView::close(void* opened)
{
    auto* handle = static_cast<Handle*>(opened);
    std::fclose(handle->file);
    delete handle;
    return FLUID_OK;
}
