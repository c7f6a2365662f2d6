// A small data tree for the sound system's tests: a fresh working folder
// read through a virtual file system, the shared engine as the global
// engine with its loader pointed at that file system, and tiny Ogg Vorbis
// tones to put into it.
//
// One tree at a time; it puts back the working folder, the file system,
// the loader and the global engine when it goes. Main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class HGE;

namespace test {

class SoundDataTree {
public:
    SoundDataTree();
    ~SoundDataTree();
    SoundDataTree(const SoundDataTree&) = delete;
    SoundDataTree& operator=(const SoundDataTree&) = delete;

    // Null when the shared engine could not start.
    HGE* Engine() const { return m_engine; }
    // Relative to the tree; folders are made as needed.
    void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) const;
    void WriteText(const std::string& path, const std::string& text) const;
    const std::string& Root() const { return m_root; }
    // Copies the demo's "Data" folder into the tree and lists the tree in a
    // new virtual file system (g_pVfs), so the game finds the demo's files.
    void AddDemoData() const;

private:
    std::string m_previousFolder;
    std::string m_root;
    HGE* m_engine = nullptr;
    HGE* m_previousEngine = nullptr;
    void* (*m_previousLoad)(const char*, uint32_t*) = nullptr;
    void (*m_previousFree)(void*) = nullptr;
};

// A mono 440 Hz tone of that length, Ogg Vorbis encoded (cached by length).
const std::vector<uint8_t>& OggTone(int milliseconds);

}  // namespace test
