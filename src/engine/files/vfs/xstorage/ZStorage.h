// The pack storage: zip archives in the "Packs" folder below the working
// folder, indexed by the hash of each entry's upper-cased name, so a lookup
// costs one hash and one map search per pack before the archive is opened.
//
// Owned by the file system (CVfs). Start and Clear run on the main thread
// while nobody reads; Load may then run on any thread at the same time: it
// only reads the index and opens its own handle on the archive.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class ZStorage {
public:
    // Where an entry sits in its archive's central directory.
    struct Entry {
        uint64_t posInCentralDir = 0;
        uint64_t fileNumber = 0;
        uint32_t size = 0;  // uncompressed
    };
    struct Pack {
        std::string path;  // "Packs/" + file name
        std::map<uint32_t, Entry> entries;
    };

    // The key of a path inside packs: HashUpdate from 0 over the path with
    // every '\' turned into '/' and every ASCII letter upper-cased.
    static uint32_t HashName(const std::string& path);

    // Forgets every pack, then opens each file of "Packs/" as a zip archive
    // (files that are not archives and subfolders are passed over) and
    // indexes the entries that can be opened without a password.
    void Start();
    // Forgets every pack.
    void Clear();

    // Rewrites `path` in place (slashes, upper case), sets *size to 0 and,
    // unless `skip`, reads the entry from the first pack that holds it:
    // a new buffer of size + 1 bytes ending in 0, *size its size. Null when
    // no pack answers (an empty entry counts as missing).
    void* Load(char* path, uint32_t* size, bool skip) const;

    const std::vector<Pack>& GetPacks() const { return m_packs; }

private:
    std::vector<Pack> m_packs;
};
