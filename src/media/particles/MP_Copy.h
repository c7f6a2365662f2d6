// The restart copy of an emitter: the state of an effect at the start of
// its first interval, kept under a cache-file name in the layer's temporary
// folder and shared by every emitter of one emitter id.
//
// Our library keeps that state in memory and writes no cache file; the
// name is still made and cleaned up, so that a library which does write
// one finds a free name and leaves nothing behind.
//
// Owned by MP_Manager; main thread.
#pragma once

#include <string>

#include "media/particles/MP_String.h"

class MP_Emitter;

class MP_Copy {
public:
    explicit MP_Copy(unsigned emitterId);
    // Deletes the cache file when the copy has one.
    virtual ~MP_Copy();
    MP_Copy(const MP_Copy&) = delete;
    MP_Copy& operator=(const MP_Copy&) = delete;

    void AddUse(MP_Emitter* emitter);
    void Release();
    // Puts the emitter at the start of its first interval.
    void Rewind(MP_Emitter* emitter);

    int GetUseCount() const { return m_uses; }
    unsigned GetEmitterId() const { return m_emitterId; }
    const MP_String& GetName() const { return m_name; }
    // True when no free file name was found and the name is only a label.
    bool IsNameInMemory() const { return m_inMemory; }

    // What deleting a cache file came to.
    enum class DeleteResult { kDeleted, kMissing, kFailed };
    using FileDeleter = DeleteResult (*)(const std::string& path);
    // The deletion of cache files; null puts the disk's back. Tests use it
    // to make a folder whose files can't be deleted.
    static void SetFileDeleter(FileDeleter deleter);
    // The shared name prefix and counter, back to "mp" and 0.
    static void ResetNames();
    static const MP_String& GetPrefix();

private:
    int m_uses = 0;
    MP_String m_name;
    unsigned m_emitterId;
    bool m_inMemory = false;
};
