#include "scene/ObjectRedefiner.h"

#include <cstdint>
#include <pugixml.hpp>

#include "engine/files/GameFiles.h"
#include "gamedata/ProfileManager.h"

namespace {

std::vector<RedefinedParam>& RedefinerTable()
{
    static std::vector<RedefinedParam> table;
    return table;
}

// Only the first list element of a param counts; a later "value" with the
// same profile value replaces the earlier one.
void ReadRedefinedNames(const pugi::xml_node& list, const char* itemName, std::vector<RedefinedName>& out)
{
    for (pugi::xml_node item = list.child(itemName); item; item = item.next_sibling(itemName)) {
        RedefinedName entry;
        entry.name = item.attribute("name").value();
        for (pugi::xml_node value = item.child("value"); value; value = value.next_sibling("value")) {
            entry.names[value.attribute("type").value()] = value.attribute("var").value();
        }
        out.push_back(std::move(entry));
    }
}

// The first record whose key the current profile holds and which lists the
// name decides, even when it has nothing for the profile's value: a data set
// names the one key that governs each movie or sound.
const std::string& LookUpRedefinition(const std::string& name, std::vector<RedefinedName> RedefinedParam::*list)
{
    std::string value;
    for (const RedefinedParam& param : RedefinerTable()) {
        if (!ProfileManager::GetProfileString(param.name, value)) {
            continue;
        }
        for (const RedefinedName& entry : param.*list) {
            if (entry.name != name) {
                continue;
            }
            auto it = entry.names.find(value);
            return it != entry.names.end() ? it->second : name;
        }
    }
    return name;
}

}  // namespace

void ObjectRedefiner::Init()
{
    Load("data/scripts/game/ObjectRedefiner.xml");
}

bool ObjectRedefiner::Load(const std::string& path)
{
    std::vector<RedefinedParam>& table = RedefinerTable();
    table.clear();
    uint32_t size = 0;
    void* buffer = VfsLoadFile(path.c_str(), &size);
    if (!buffer) {
        return false;
    }
    {
        // A broken document still gives what was read before the fault; the
        // document parses the buffer where it lies and is gone before the
        // buffer goes back.
        pugi::xml_document doc;
        doc.load_buffer_inplace(buffer, size);
        const pugi::xml_node root = doc.child("params");
        for (pugi::xml_node node = root.child("param"); node; node = node.next_sibling("param")) {
            RedefinedParam param;
            param.name = node.attribute("name").value();
            ReadRedefinedNames(node.child("movies"), "movie", param.movies);
            ReadRedefinedNames(node.child("sounds"), "sound", param.sounds);
            table.push_back(std::move(param));
        }
    }
    VfsFreeFile(buffer);
    return true;
}

const std::string& ObjectRedefiner::GetMovieParam(const std::string& name)
{
    return LookUpRedefinition(name, &RedefinedParam::movies);
}

const std::string& ObjectRedefiner::GetParam(const std::string& name)
{
    return LookUpRedefinition(name, &RedefinedParam::sounds);
}

const std::vector<RedefinedParam>& ObjectRedefiner::Params()
{
    return RedefinerTable();
}
