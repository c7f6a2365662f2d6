#include "app/Translations.h"

#include <map>
#include <pugixml.hpp>

#include "app/Application.h"
#include "engine/core/StringUtils.h"

namespace {

std::map<std::string, std::string> g_words;
bool g_loaded = false;

}  // namespace

bool Translations::Load()
{
    return LoadFile("Data/Scripts/System/Translate.xml");
}

bool Translations::LoadFile(const std::string& path)
{
    uint32_t size = 0;
    void* buffer = VfsLoadFile(path.c_str(), &size);
    if (!buffer) {
        return false;
    }
    pugi::xml_document doc;
    doc.load_buffer(buffer, size);
    pugi::xml_node root = doc.child("Translates");
    if (!root) {
        VfsFreeFile(buffer);
        return false;
    }
    for (pugi::xml_node word = root.child("Word"); word; word = word.next_sibling("Word")) {
        pugi::xml_node title = word.child("title");
        pugi::xml_node value = word.child("value");
        if (title && value) {
            g_words[title.child_value()] = value.child_value();
        }
    }
    g_loaded = true;
    VfsFreeFile(buffer);
    return true;
}

bool Translations::IsLoaded()
{
    return g_loaded;
}

bool Translations::HasEntries()
{
    return !g_words.empty();
}

std::wstring Translations::Get(const std::string& title)
{
    auto it = g_words.find(title);
    return it == g_words.end() ? std::wstring() : Utf8ToWide(it->second);
}

std::string Translations::GetNarrow(const std::string& title)
{
    auto it = g_words.find(title);
    std::string narrow;
    if (it != g_words.end())
        Utf8StringToAnsi(it->second, narrow);
    return narrow;
}

void Translations::Clear()
{
    g_words.clear();
    g_loaded = false;
}
