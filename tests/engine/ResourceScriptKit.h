// A scratch world for the resource script tests: an engine (no window
// needed) whose file functions read a fresh scratch folder (which becomes
// the working folder) and count what they load and free, and whose log is
// a scratch file the test reads back.
#pragma once

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "engine/core/hge.h"
#include "support/EngineFixture.h"
#include "support/DiskFile.h"

namespace reskit {

struct FileCounts {
    std::map<std::string, int> loads;  // attempts by path, found or not
    std::vector<std::string> order;    // paths in the order asked for
    std::map<const void*, std::string> live;
    std::vector<std::string> freed;    // paths of the blocks given back, in order
};

inline FileCounts& Counts()
{
    static FileCounts counts;
    return counts;
}

inline void* LoadFromDisk(const char* path, uint32_t* size)
{
    Counts().loads[path] += 1;
    Counts().order.push_back(path);
    void* block = test::ReadDiskFile(path, size);
    if (!block)
        return nullptr;
    Counts().live[block] = path;
    return block;
}

inline void FreeBlock(void* block)
{
    auto it = Counts().live.find(block);
    if (it != Counts().live.end()) {
        Counts().freed.push_back(it->second);
        Counts().live.erase(it);
    }
    std::free(block);
}

inline std::string ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Writes an RGBA image of one colour (0xAARRGGBB) as a PNG file.
inline void WritePng(const std::string& path, int width, int height, uint32_t argb)
{
    auto be32 = [](std::string& out, uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<char>((v >> shift) & 0xFF));
    };
    auto chunk = [&](std::string& out, const char* type, const std::string& data) {
        be32(out, static_cast<uint32_t>(data.size()));
        const std::string body = std::string(type, 4) + data;
        out += body;
        be32(out, static_cast<uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
    };
    std::string header;
    be32(header, static_cast<uint32_t>(width));
    be32(header, static_cast<uint32_t>(height));
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA
    std::string raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < width; ++x) {
            raw.push_back(static_cast<char>((argb >> 16) & 0xFF));
            raw.push_back(static_cast<char>((argb >> 8) & 0xFF));
            raw.push_back(static_cast<char>(argb & 0xFF));
            raw.push_back(static_cast<char>(argb >> 24));
        }
    }
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(packedSize, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(raw.data()),
             static_cast<uLong>(raw.size()));
    packed.resize(packedSize);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", packed);
    chunk(png, "IEND", "");
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent);
    std::ofstream(path, std::ios::binary) << png;
}

class ScriptEnv {
public:
    ScriptEnv()
    {
        m_dir = test::ScratchDir(true);
        m_hge = HGE::Create(HGE_VERSION);
        const char* previous = m_hge->System_GetStateString(HGE_LOGFILE);
        m_previousLog = previous ? previous : "";
        m_log = m_dir + "/log.txt";
        m_hge->System_SetStateString(HGE_LOGFILE, m_log.c_str());
        m_previousLoad = m_hge->System_GetStateFuncLoad(HGE_LOADFUNC);
        m_previousFree = m_hge->System_GetStateFuncFree(HGE_FREEFUNC);
        m_previousEnum = m_hge->System_GetStateFuncEnum(HGE_ENUMFUNC);
        m_hge->System_SetStateFuncLoad(HGE_LOADFUNC, LoadFromDisk);
        m_hge->System_SetStateFuncFree(HGE_FREEFUNC, FreeBlock);
        m_hge->System_SetStateFuncEnum(HGE_ENUMFUNC, nullptr);
        Counts() = FileCounts();
    }

    ~ScriptEnv()
    {
        m_hge->System_SetStateFuncLoad(HGE_LOADFUNC, m_previousLoad);
        m_hge->System_SetStateFuncFree(HGE_FREEFUNC, m_previousFree);
        m_hge->System_SetStateFuncEnum(HGE_ENUMFUNC, m_previousEnum);
        m_hge->System_SetStateString(HGE_LOGFILE, m_previousLog.empty() ? nullptr : m_previousLog.c_str());
        m_hge->Release();
    }

    ScriptEnv(const ScriptEnv&) = delete;
    ScriptEnv& operator=(const ScriptEnv&) = delete;

    HGE* hge() const { return m_hge; }
    const std::string& dir() const { return m_dir; }

    // Writes a file below the scratch folder (folders made as needed).
    void Write(const std::string& relative, const std::string& text) const
    {
        const std::filesystem::path path = std::filesystem::path(m_dir) / relative;
        std::filesystem::create_directories(path.parent_path());  // below the scratch folder: never empty
        std::ofstream out(path, std::ios::binary);
        out << text;
    }

    void Remove(const std::string& relative) const { std::filesystem::remove(std::filesystem::path(m_dir) / relative); }

    std::string Log() const { return ReadAll(m_log); }
    // Empties the log (setting the log file starts it afresh).
    void ClearLog() const { m_hge->System_SetStateString(HGE_LOGFILE, m_log.c_str()); }
    // Turns logging off: no log file.
    void LogOff() const { m_hge->System_SetStateString(HGE_LOGFILE, nullptr); }

private:
    HGE* m_hge = nullptr;
    std::string m_dir;
    std::string m_log;
    std::string m_previousLog;
    hgeLoadCallback m_previousLoad = nullptr;
    hgeFreeCallback m_previousFree = nullptr;
    hgeEnumCallback m_previousEnum = nullptr;
};

}  // namespace reskit
