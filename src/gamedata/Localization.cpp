#include "gamedata/Localization.h"

#include "gamedata/PlayState.h"

#include <cstdint>
#include <cwctype>
#include <map>
#include <pugixml.hpp>
#include <vector>

#include "engine/files/GameFiles.h"
#include "engine/core/hash_update.h"
#include "engine/core/hge.h"
#include "gamedata/Profile.h"
#include "gamedata/ProfileManager.h"
#include "engine/core/StringUtils.h"
#include "engine/services/Service.h"
#include "gamedata/services/SoundSystemLink.h"

namespace {

struct LocalizationTable {
    // Token hash → one or more texts (never an empty list).
    std::map<uint32_t, std::vector<std::wstring>> texts;
    // Token → (macro name → value).
    std::map<std::string, std::map<std::wstring, std::wstring>> tokenMacros;
};

LocalizationTable& Table()
{
    static LocalizationTable table;
    return table;
}

// Replaces every occurrence of `from`, left to right, without looking again
// at what was put in. An empty `from` matches nothing (it would otherwise
// match everywhere, for ever).
void ReplaceAll(std::wstring& text, const std::wstring& from, const std::wstring& to)
{
    if (from.empty()) {
        return;
    }
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::wstring::npos) {
        text.replace(pos, from.size(), to);
        pos += to.size();
    }
}

std::wstring FormatWholeNumber(int32_t value)
{
    return FormatStringW(L"%1.0f", static_cast<double>(value));
}

}  // namespace

void Localization::Load(const std::string& path)
{
    LocalizationTable& table = Table();
    table.texts.clear();
    uint32_t size = 0;
    void* buffer = VfsLoadFile(path.c_str(), &size);
    if (!buffer) {
        return;
    }
    {
        // The document parses the buffer where it lies; it is gone before
        // the buffer goes back.
        pugi::xml_document doc;
        if (doc.load_buffer_inplace(buffer, size)) {
            const pugi::xml_node root = doc.first_child();
            for (pugi::xml_node entry = root.child("Element"); entry; entry = entry.next_sibling("Element")) {
                const pugi::xml_node tokenNode = entry.child("Token");
                const pugi::xml_node firstText = entry.child("Text");
                const char* token = tokenNode.child_value();
                const char* text = firstText.child_value();
                if (!tokenNode || !firstText || !*token || !*text) {
                    continue;
                }
                std::vector<std::wstring> list{Utf8ToWide(text)};
                for (pugi::xml_node more = firstText.next_sibling("Text"); more; more = more.next_sibling("Text")) {
                    const char* value = more.child_value();
                    if (*value) {
                        list.push_back(Utf8ToWide(value));
                    }
                }
                table.texts[HashToken(token)] = std::move(list);
            }
        }
    }
    VfsFreeFile(buffer);
}

std::wstring Localization::GetText(const char* token)
{
    if (!token) {
        return {};
    }
    const LocalizationTable& table = Table();
    auto it = table.texts.find(HashToken(token));
    if (it == table.texts.end()) {
        return Utf8ToWide(token);
    }
    const std::vector<std::wstring>& list = it->second;
    size_t index = 0;
    // Only a choice draws from the generator, so single texts leave the
    // random sequence as it was.
    if (list.size() > 1 && g_pHGE) {
        index = static_cast<size_t>(g_pHGE->Random_Int(0, static_cast<int>(list.size()) - 1));
    }
    std::wstring text = ExpandTextMacros(list[index]);
    ApplyTokenMacros(token, text);
    return text;
}

void Localization::SetTokenMacro(const std::string& token, const std::wstring& macro, const std::wstring& value)
{
    Table().tokenMacros[token][macro] = value;
}

void Localization::RemoveTokenMacro(const std::string& token, const std::wstring& macro)
{
    auto& macros = Table().tokenMacros;
    auto it = macros.find(token);
    if (it != macros.end()) {
        it->second.erase(macro);
    }
}

void Localization::ApplyTokenMacros(const std::string& token, std::wstring& text)
{
    const auto& macros = Table().tokenMacros;
    auto it = macros.find(token);
    if (it == macros.end()) {
        return;
    }
    for (const auto& [name, value] : it->second) {
        ReplaceAll(text, name, value);
    }
}

void Localization::Reset()
{
    Table().texts.clear();
    Table().tokenMacros.clear();
}

std::wstring ExpandTextMacros(const std::wstring& text)
{
    std::wstring result = text;
    const Profile* profile = ProfileManager::GetCurrentProfile();
    if (!profile) {
        return result;
    }
    std::wstring name = profile->name;
    if (IsExtraProfileName(name)) {
        name = name.substr(0, name.find(L'.'));
    }
    ReplaceAll(result, L"__PROFILE_NAME__", name);

    const ProfileSettings& s = profile->settings;
    ReplaceAll(result, L"__MUS__", FormatWholeNumber(s.music_volume));
    ReplaceAll(result, L"__SOUND__", FormatWholeNumber(s.sound_effects_volume));
    ReplaceAll(result, L"__ENV__", FormatWholeNumber(s.sound_envirinment_volume));
    ReplaceAll(result, L"__VOC__", FormatWholeNumber(s.sound_voice_volume));
    ReplaceAll(result, L"__GAMMA__", FormatWholeNumber(s.gamma_correction));
    return result;
}

std::wstring InsertVoiceSymbol(const std::wstring& text, bool checkSound)
{
    std::wstring result = text;
    const size_t caret = result.find(L'^');
    if (caret == std::wstring::npos) {
        return result;
    }
    wchar_t symbol = L'N';
    if (const Profile* profile = ProfileManager::GetCurrentProfile()) {
        const size_t first = profile->name.find_first_not_of(L"0123456789");
        if (first != std::wstring::npos) {
            const wchar_t c = profile->name[first];
            const wchar_t upper = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
            if (!checkSound) {
                symbol = upper;
            } else {
                const wchar_t lower = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
                const std::string sound = WideToUtf8(FormatStringW(L"voice_sym_%lc_voc", static_cast<wint_t>(lower)));
                if (Service<SoundSystemLink>::Get().HasSound(sound)) {
                    symbol = upper;
                }
            }
        }
    }
    result[caret] = symbol;
    return result;
}
