#include "xml/bound_xml_loader.h"

#include <cstring>
#include <string>

#include "engine/files/GameFiles.h"
#include "engine/core/system_services.h"
#include "platform/Platform.h"

namespace bound_xml {

bool LoadDocument(pugi::xml_document& doc, const char* path)
{
    if (!path) {
        return false;
    }
    // The parser's own read first. Its failure, whatever the cause (no file,
    // unreadable, malformed), only sends us on to the file system, whose
    // copy is the one that gets reported. Only a plain file is handed to
    // it: a folder opens too, and its "size" is 2^63 bytes.
    const std::string disk = platform::ResolvePath(path);
    if (platform::FileExists(disk) && doc.load_file(disk.c_str())) {
        return true;
    }

    uint32_t size = 0;
    void* buffer = VfsLoadFile(path, &size);
    if (!buffer) {
        return false;
    }
    // The parser copies the block, so it goes back to the file system at
    // once, whatever the outcome. (The file system's blocks are its own
    // arrays; the parser must never free them.)
    const pugi::xml_parse_result parsed = doc.load_buffer(buffer, size);
    VfsFreeFile(buffer);
    if (!parsed) {
        ReportCorruptFile(path, parsed.description());
        return false;
    }
    return true;
}

bool ParseText(pugi::xml_document& doc, char* text, bool inPlace)
{
    if (!text) {
        return false;
    }
    if (inPlace) {
        return static_cast<bool>(doc.load_buffer_inplace(text, std::strlen(text)));
    }
    return static_cast<bool>(doc.load_buffer(text, std::strlen(text)));
}

bool ParseText(pugi::xml_document& doc, const char* text)
{
    if (!text) {
        return false;
    }
    return static_cast<bool>(doc.load_buffer(text, std::strlen(text)));
}

pugi::xml_node FindRoot(const pugi::xml_document& doc, const char* rootName)
{
    if (!rootName) {
        return doc.first_child();
    }
    return doc.child(rootName);
}


}  // namespace bound_xml
