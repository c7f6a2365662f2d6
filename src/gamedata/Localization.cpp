#include "gamedata/Localization.h"

#include <map>
#include <pugixml.hpp>

#include "app/Application.h"
#include "gamedata/StringUtils.h"

namespace {

std::map<std::string, std::wstring>& Table()
{
    static std::map<std::string, std::wstring> table;
    return table;
}

}  // namespace

void Localization::Load(const std::string& path)
{
    Table().clear();
    uint32_t size = 0;
    void* buffer = VfsLoadFile(path.c_str(), &size);
    if (!buffer) {
        return;
    }
    pugi::xml_document doc;
    if (doc.load_buffer(buffer, size)) {
        pugi::xml_node root = doc.first_child();
        for (pugi::xml_node entry = root.child("Element"); entry; entry = entry.next_sibling("Element")) {
            std::string token = entry.child("Token").child_value();
            std::string text = entry.child("Text").child_value();
            if (token.empty() || text.empty()) {
                continue;
            }
            Table()[token] = Utf8ToWide(text);
        }
    }
    VfsFreeFile(buffer);
}

std::wstring Localization::GetText(const char* token)
{
    if (!token) {
        return {};
    }
    auto it = Table().find(token);
    if (it == Table().end()) {
        return Utf8ToWide(token);
    }
    return it->second;
}
