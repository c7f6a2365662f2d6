// The game's find list: which object types the player looks for, how they are chosen and counted, and their lines in "list_game".
//
// Entries are keyed by the description "type", which is also the name of
// the description that gives the line its text and font. The configured
// lists (pinned and main) come from "finds"; the shown list is chosen from
// them when the list is set up, and every find refreshes the lines from it.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/StringUtils.h"
#include "engine/core/hge.h"
#include "engine/resources/hgeResourceManager.h"
#include "engine/services/Service.h"
#include "game/CBaseGame.h"
#include "game/CFindObject.h"
#include "gamedata/Localization.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/CInterface.h"
#include "gui/fonts/FontLibrary.h"
#include "gui/widgets/CBaseListBox.h"
#include "gui/widgets/CImageBox.h"
#include "gui/widgets/CMultiElement.h"
#include "gui/widgets/CProgressBar.h"
#include "gui/widgets/CToolbarPanel.h"
#include "objects/CAnimationLibrary.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/SceneDescriptionLoader.h"
#include "scene/THidingObjectDesc.h"
#include "scene/services/HiddenObjectView.h"
#include "xml/GameParams.h"

std::string g_srLastFoundType;
bool FreePlayMode = false;

namespace {

// The animation a line of the find list plays when its type is finished.
constexpr const char* kFindListLineAnimation = "list_line";
constexpr float kFindListLineAlpha = 255.0f;
constexpr float kFindListDoneAlpha = 128.0f;

// An index drawn by the engine's generator, 0 to size - 1; without the
// engine (tools, tests that start none) the first.
size_t FindListRandomIndex(size_t size)
{
    if (size < 2 || !g_pHGE)
        return 0;
    const int drawn = g_pHGE->Random_Int(0, static_cast<int>(size) - 1);
    return drawn < 0 ? 0 : std::min(static_cast<size_t>(drawn), size - 1);
}

// The decimal number at the start of a text ("3*" reads 3, "x" reads 0).
int32_t FindListLeadingNumber(const std::string& text)
{
    const long value = std::strtol(text.c_str(), nullptr, 10);
    return static_cast<int32_t>(std::clamp<long>(value, INT32_MIN, INT32_MAX));
}

// Lines are rebuilt on every refresh: the strike-through instances of the
// old lines go back to the library first, or each find would leave a
// handful of instances behind for the rest of the run.
void ClearFindListLines(CBaseListBox* list)
{
    CAnimationLibrary& animations = CAnimationLibrary::Instance();
    for (int i = 0, count = list->GetItemCount(); i < count; ++i) {
        if (CListBoxBaseElement* row = list->GetItem(i); row && row->animation != -1)
            animations.ReleaseInstance(row->animation, true);
    }
    list->Clear();
}

// The pieces of a "a|b|c" list, empty ones skipped.
void SplitFindListText(const std::string& text, std::vector<std::string>& out)
{
    out.clear();
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('|', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

bool FindListHasType(const std::vector<FindListEntry>& entries, const std::string& type)
{
    return std::any_of(entries.begin(), entries.end(), [&](const FindListEntry& e) { return e.type == type; });
}

// The name a find-list line stands for: its description's name, which is
// also the type it counts.
std::string FindListRowName(const void* userData)
{
    return static_cast<const THidingObjectDesc*>(userData)->name;
}

// What the scene objects ask of the hidden-object scene on screen: where a
// found object of a type flies to, the restyling of a line, the image box
// the game names, and the scene files read so far. Owned by the game and
// bound while the game shows a find list; a released game answers as if it
// showed none.
class GameFindListView final : public HiddenObjectView {
public:
    explicit GameFindListView(CBaseGame& game) : m_game(game), m_bind(*this) {}

    void SetImageBoxObject(const char* control, const char* objectName) override
    {
        if (m_game.IsReleased() || !control || !objectName || !g_guiManager)
            return;
        if (auto* box = dynamic_cast<CImageBox*>(g_guiManager->FindGuiElement(control)))
            box->SetObject(objectName);
    }
    bool ImageBoxItemTarget(const std::string& name, hgeVector* point) override
    {
        if (m_game.IsReleased() || !g_guiManager)
            return false;
        const std::string boxName = m_game.GetParam("imagebox");
        auto* box = boxName.empty() ? nullptr : dynamic_cast<CImageBox*>(g_guiManager->FindGuiElement(boxName.c_str()));
        if (box && box->GetItemScreenPosition(name, point))
            return true;
        // Not in the box: the item's element in the inventory strip, which
        // answers the unset point when it does not hold it.
        auto* strip = dynamic_cast<CMultiElement*>(CBaseGame::FindInventoryPanel());
        if (!strip)
            return false;
        *point = strip->GetElementPosition(name);
        return true;
    }
    // The scene files are read again when next asked, whether or not this
    // game is still running.
    void ClearSceneFileCache() override { ClearSceneDescriptionCache(); }

    bool FindListTarget(const std::string& type, hgeVector* point) override
    {
        return !m_game.IsReleased() && m_game.FindListTarget(type, point);
    }
    void RestyleFindListEntry(const std::string& nameDesc) override
    {
        if (!m_game.IsReleased())
            m_game.RestyleFindListEntry(nameDesc);
    }
    void RemoveAddedObject(BaseObject* object) override { m_game.RemoveAddedObject(object); }

private:
    CBaseGame& m_game;
    ScopedBind<HiddenObjectView> m_bind;
};

}  // namespace

// ---------------------------------------------------------------- model

std::string CBaseGame::GetCounterText()
{
    return {};
}

std::string CFindObject::GetCounterText()
{
    return FormatString("(%d/%d)", m_nFindCount - m_nShownLinesCount, m_nFindCount);
}

int CBaseGame::GetProgressCount()
{
    int progress = 0;
    for (const FindListEntry& entry : m_vShownFindList) {
        if (entry.count == 0)
            ++progress;
    }
    for (const auto& [type, found] : m_mapFoundCounts) {
        for (const FindListEntry& entry : m_vFindList) {
            if (entry.type == type)
                progress += found;
        }
    }
    return progress;
}

void CBaseGame::MarkListObjects()
{
    for (const FindListEntry& entry : m_vShownFindList) {
        for (const auto& [number, field] : CWorldObjectRegistry::GetEntries()) {
            if (field.game != this)
                continue;
            for (CWorldObject* object : field.objects) {
                const THidingObjectDesc* description = object->GetDescription();
                if (description && description->type == entry.type)
                    CWorldObjectRegistry::AddToKillList(object);
            }
        }
    }
    m_vShownFindList.clear();
}

int CBaseGame::GetFindListSize()
{
    return static_cast<int>(m_vFindList.size());
}

void CBaseGame::RemoveFromFindList()
{
    m_nShownLinesCount = 0;
    m_vShownFindList.clear();
    std::set<std::string> goneMain;
    std::set<std::string> gonePinned;

    if (CBaseListBox* list = m_pFindListBox) {
        ClearFindListLines(list);
        list->SetSelectedIndex(-1);

        std::vector<FindListEntry> pinned = m_vPinnedFindList;
        std::erase_if(pinned, [&](const FindListEntry& entry) {
            if (IsFindListEntryValid(entry.type))
                return false;
            gonePinned.insert(entry.type);
            return true;
        });

        const int32_t limit = m_nFindCount;
        std::vector<FindListEntry> main = m_vFindList;
        if (GetParam("remove_find_object_from_list").empty() && g_gameParams.remove_findobject_list) {
            std::erase_if(main, [&](const FindListEntry& entry) {
                if (IsFindListEntryValid(entry.type))
                    return false;
                goneMain.insert(entry.type);
                return true;
            });
        }
        // Without "random_list" the first ones go, so the last ones remain.
        while (!main.empty() && static_cast<int64_t>(main.size()) > limit) {
            const size_t at = g_gameParams.random_list ? FindListRandomIndex(main.size()) : 0;
            main.erase(main.begin() + static_cast<std::ptrdiff_t>(at));
        }
        if (main.size() >= 2) {
            const size_t at = g_gameParams.random_list ? FindListRandomIndex(main.size()) : 0;
            std::swap(main[0], main[at]);
        }
        // One by one at the front: the pinned entries end up reversed.
        for (const FindListEntry& entry : pinned)
            main.insert(main.begin(), entry);

        int64_t foundTotal = 0;
        for (const auto& [type, found] : m_mapFoundCounts)
            foundTotal += found;
        int64_t skipped = 0;
        for (size_t i = 0; i < main.size(); ++i) {
            if (static_cast<int64_t>(i) >= m_nFindCount - foundTotal + skipped)
                break;
            const FindListEntry& entry = main[i];
            const auto asksNone = [&](const FindListEntry& configured) {
                return configured.type == entry.type && configured.count < 1;
            };
            if (std::any_of(m_vPinnedFindList.begin(), m_vPinnedFindList.end(), asksNone) ||
                std::any_of(m_vFindList.begin(), m_vFindList.end(), asksNone)) {
                ++skipped;
                continue;
            }
            if (CWorldObjectRegistry::FindDescription(entry.type.c_str()))
                m_vShownFindList.push_back(entry);
        }
    }

    if (m_nFindCount <= static_cast<int32_t>(m_mapFoundCounts.size()))
        m_vShownFindList.clear();

    int64_t shownTotal = 0;
    for (FindListEntry& entry : m_vShownFindList) {
        if (const THidingObjectDesc* description = CWorldObjectRegistry::FindDescription(entry.type.c_str())) {
            int present = 0;
            CountSceneObjects(description, present, this);
            entry.count = present;
        }
        shownTotal += entry.count;
    }
    // Give up the excess one object at a time, from the end of the list.
    for (int64_t excess = shownTotal - m_nFindCount; excess > 0; --excess) {
        auto last = std::find_if(m_vShownFindList.rbegin(), m_vShownFindList.rend(),
                                 [](const FindListEntry& entry) { return entry.count > 0; });
        if (last == m_vShownFindList.rend())
            break;
        if (last->count > 1)
            --last->count;
        else
            m_vShownFindList.erase(std::next(last).base());
    }

    for (const std::string& type : goneMain)
        m_vShownFindList.push_back({type, 0});
    for (const std::string& type : gonePinned)
        m_vShownFindList.push_back({type, 0});
    RefreshFindList();
}

bool CBaseGame::IsFindListEntryValid(const std::string& type)
{
    for (const auto& [number, field] : CWorldObjectRegistry::GetEntries()) {
        for (CWorldObject* object : field.objects) {
            const THidingObjectDesc* description = object->GetDescription();
            if (description && description->type == type)
                return true;
        }
    }
    return false;
}

bool CBaseGame::CountSceneObjects(const THidingObjectDesc* description, int& count, CBaseGame* game)
{
    count = 0;
    if (!description)
        return false;
    const SceneGame* owner = game ? game : this;
    for (const auto& [number, field] : CWorldObjectRegistry::GetEntries()) {
        if (field.game != owner)
            continue;
        for (CWorldObject* object : field.objects) {
            const THidingObjectDesc* own = object->GetDescription();
            if (own && own->type == description->type)
                ++count;
        }
    }
    return count > 0;
}

int CBaseGame::GetFoundCount(const THidingObjectDesc* description)
{
    if (!description)
        return 0;
    const auto it = m_mapFoundCounts.find(description->type);
    return it == m_mapFoundCounts.end() ? 0 : it->second;
}

int CBaseGame::GetFindListLines()
{
    return m_nFindListLines;
}

void CBaseGame::SetFindList(const std::string& text)
{
    m_vPinnedFindList.clear();
    m_vFindList.clear();
    if (!FreePlayMode || g_gameParams.free_play_hiddens_like_normals) {
        std::vector<std::string> pieces;
        SplitFindListText(text, pieces);
        for (const std::string& piece : pieces) {
            const size_t hash = piece.find('#');
            if (hash == std::string::npos)
                continue;
            FindListEntry entry{piece.substr(0, hash), FindListLeadingNumber(piece.substr(hash + 1))};
            (piece.back() == '*' ? m_vPinnedFindList : m_vFindList).push_back(std::move(entry));
        }
    } else {
        // Free play lists every kind of object of the scene, decor aside.
        std::map<std::string, int32_t> byType;
        for (const auto& [number, field] : CWorldObjectRegistry::GetEntries()) {
            for (CWorldObject* object : field.objects) {
                const THidingObjectDesc* description = object->GetDescription();
                if (description && !description->decor)
                    ++byType[description->type];
            }
        }
        for (const auto& [type, count] : byType)
            m_vFindList.push_back({type, count});
        const size_t keep = static_cast<size_t>(std::max(g_gameParams.free_game_max_count_objs, 0));
        while (m_vFindList.size() > keep) {
            const size_t at = g_gameParams.random_list ? FindListRandomIndex(m_vFindList.size()) : 0;
            m_vFindList.erase(m_vFindList.begin() + static_cast<std::ptrdiff_t>(at));
        }
        m_nFindCount = 10000;
    }
    RemoveFromFindList();
}

void CBaseGame::CountFoundObject(CWorldObject* object)
{
    const THidingObjectDesc* description = object ? object->GetDescription() : nullptr;
    if (!description)
        return;
    ++m_mapFoundCounts[description->type];
    RefreshFindList();
}

void CBaseGame::CountFind(CWorldObject* object)
{
    const THidingObjectDesc* description = object ? object->GetDescription() : nullptr;
    if (!description || IsTypeFinished(description->type))
        return;
    g_srLastFoundType = description->type;
    CountFoundObject(object);
    UpdateProgressBar(1.0f);
}

bool CBaseGame::IsTypeFinished(const std::string& type) const
{
    for (const FindListEntry& entry : m_vShownFindList) {
        if (entry.type == type && entry.count == 0)
            return true;
    }
    const auto found = m_mapFoundCounts.find(type);
    if (found == m_mapFoundCounts.end())
        return false;
    return std::any_of(m_vFindList.begin(), m_vFindList.end(), [&](const FindListEntry& entry) {
        return entry.type == type && entry.count == found->second;
    });
}

bool CBaseGame::IsFindListDone() const
{
    if (m_bForceFindListDone)
        return true;
    if (!m_pFindListBox)
        return true;
    for (int i = 0, count = m_pFindListBox->GetItemCount(); i < count; ++i) {
        if (const CListBoxBaseElement* row = m_pFindListBox->GetItem(i); row && row->active)
            return false;
    }
    return true;
}

// -------------------------------------------------------------- display

void CBaseGame::RefreshFindList()
{
    CBaseListBox* list = m_pFindListBox;
    if (!list)
        return;
    // The scene objects' flights look for their lines from now on.
    if (!m_pFindListView)
        m_pFindListView = std::make_shared<GameFindListView>(*this);

    m_nShownLinesCount = 0;
    m_nFoundInListCount = 0;
    ClearFindListLines(list);
    list->SetSelectedIndex(-1);
    if (list->GetMaxVisible() == -1)
        list->SetMaxVisible(m_nFindListLines);

    int64_t foundInList = 0;
    for (const auto& [type, found] : m_mapFoundCounts) {
        if (FindListHasType(m_vFindList, type) || FindListHasType(m_vPinnedFindList, type))
            foundInList += found;
    }
    m_nFoundInListCount = static_cast<int32_t>(std::min<int64_t>(foundInList, INT32_MAX));
    if (m_nFoundInListCount >= m_nFindCount)
        return;

    for (const FindListEntry& entry : m_vShownFindList) {
        if (m_nShownLinesCount >= m_nFindCount - m_nFoundInListCount) {
            SinkFinishedLines();
            return;
        }
        if (const THidingObjectDesc* description = CWorldObjectRegistry::FindDescription(entry.type.c_str()))
            AddFindListLine(description, list, entry.count);
    }
    SinkFinishedLines();
    g_srLastFoundType.clear();
}

void CBaseGame::AddFindListLine(const THidingObjectDesc* description, CBaseListBox* listBox, int countAsked)
{
    if (!description || !listBox)
        return;
    int present = 0;
    CountSceneObjects(description, present, this);

    std::wstring text = Localization::GetText(description->name_desc.c_str());
    BitMapFont* font = nullptr;
    hgeFont* engineFont = nullptr;
    if (!description->alternative_font.empty()) {
        if (hgeResourceManager* resources = listBox->GetSpriteSource())
            engineFont = resources->GetFont(description->alternative_font.c_str());
        font = GetFont(description->alternative_font);
    }

    if (present > 0) {
        const int wanted = std::min(present, countAsked);
        int shown = wanted;
        const int room = m_nFindCount - m_nFoundInListCount;
        if (shown > 0 && m_nShownLinesCount + shown > room)
            shown = room - m_nShownLinesCount;
        m_nShownLinesCount += shown;
        if (shown >= 2)
            text += FormatStringW(L" $%d", shown);
        CListBoxBaseElement* row = listBox->AddItemForObject(text, const_cast<THidingObjectDesc*>(description),
                                                             std::string(), font, engineFont, shown);
        if (!row)
            return;
        row->count = shown;
        row->SetAnimation(kFindListLineAnimation);
        row->active = wanted > 0;
        row->opacity = wanted >= 1 ? kFindListLineAlpha : kFindListDoneAlpha;
        return;
    }

    CListBoxBaseElement* row = listBox->AddItemForObject(text, const_cast<THidingObjectDesc*>(description),
                                                         std::string(), font, engineFont, -1);
    if (!row)
        return;
    row->count = -1;
    row->SetAnimation(kFindListLineAnimation);
    row->active = false;
    row->opacity = kFindListDoneAlpha;
    // Only the type just found strikes its line through before the
    // player's eyes; types finished before show it done at once.
    row->animationStarted = description->type != g_srLastFoundType;
}

namespace {

// A layout number of the game's parameters. The list box keeps a stack per
// setting that the game's end pops again, so a value that is no number still
// takes its place (as 0, or its leading digits) and is logged by its key.
float FindListLayoutNumber(const char* key, const std::string& text)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    const float value = std::strtof(begin, &end);
    while (end && (*end == ' ' || *end == '\t'))
        ++end;
    const bool number = end != begin && std::isfinite(value);
    if (!number || (end && *end != '\0'))
        LogDataLine("CBaseGame: \"%s\" of the find list is no number: \"%s\"", key, text.c_str());
    // Screen positions and line counts: far beyond any screen is a typo.
    return number ? std::clamp(value, -100000.0f, 100000.0f) : 0.0f;
}

}  // namespace

void CBaseGame::ApplyFindListLayout()
{
    CBaseListBox* list = m_pFindListBox;
    if (!list)
        return;
    if (const std::string xs = GetParam("list_game_pos_x"); !xs.empty()) {
        std::vector<std::string> pieces;
        SplitFindListText(xs, pieces);
        if (static_cast<int64_t>(pieces.size()) > m_nLayoutUseCount && m_nLayoutUseCount >= 0) {
            list->PushTextX(FindListLayoutNumber("list_game_pos_x", pieces[static_cast<size_t>(m_nLayoutUseCount)]));
            ++m_nLayoutUseCount;
        }
    }
    if (const std::string y = GetParam("list_game_pos_y"); !y.empty())
        list->PushTextY(FindListLayoutNumber("list_game_pos_y", y));
    if (const std::string perColumn = GetParam("list_game_max_in_column"); !perColumn.empty())
        list->PushMaxInColumn(static_cast<int>(FindListLayoutNumber("list_game_max_in_column", perColumn)));
    if (const std::string widthStep = GetParam("list_game_width_step"); !widthStep.empty())
        list->PushWidthStep(FindListLayoutNumber("list_game_width_step", widthStep));
    if (const std::string heightStep = GetParam("list_game_height_step"); !heightStep.empty())
        list->PushHeightStep(FindListLayoutNumber("list_game_height_step", heightStep));
}

void CBaseGame::RestoreFindListLayout()
{
    CBaseListBox* list = m_pFindListBox;
    if (!list)
        return;
    if (!GetParam("list_game_pos_x").empty())
        list->PopTextX();
    if (!GetParam("list_game_pos_y").empty())
        list->PopTextY();
    if (!GetParam("list_game_max_in_column").empty())
        list->PopMaxInColumn();
    if (!GetParam("list_game_width_step").empty())
        list->PopWidthStep();
    if (!GetParam("list_game_height_step").empty())
        list->PopHeightStep();
}

void CBaseGame::SinkFinishedLines()
{
    CBaseListBox* list = m_pFindListBox;
    if (!g_gameParams.vertical_toolbar || !list)
        return;
    // On a vertical tool bar only the first lines can be seen: lines still
    // to find go first, each group in its own order.
    std::vector<CListBoxBaseElement> rows;
    rows.reserve(static_cast<size_t>(list->GetItemCount()));
    for (int i = 0, count = list->GetItemCount(); i < count; ++i)
        rows.push_back(*list->GetItem(i));
    if (std::is_partitioned(rows.begin(), rows.end(), [](const CListBoxBaseElement& row) { return row.active; }))
        return;
    std::stable_partition(rows.begin(), rows.end(), [](const CListBoxBaseElement& row) { return row.active; });
    const int selected = list->GetSelectedIndex();
    list->Clear();
    for (const CListBoxBaseElement& row : rows)
        list->AppendRow(row);
    list->SetSelectedIndex(selected);
}

void CBaseGame::SaveStruckFlags(std::vector<bool>& bits) const
{
    bits.clear();
    if (!m_pFindListBox)
        return;
    for (int i = 0, count = m_pFindListBox->GetItemCount(); i < count; ++i)
        bits.push_back(m_pFindListBox->GetItem(i)->animationStarted);
}

void CBaseGame::RestoreStruckFlags(const std::vector<bool>& bits)
{
    if (bits.empty() || !m_pFindListBox || m_pFindListBox->GetItemCount() != static_cast<int>(bits.size()))
        return;
    for (size_t i = 0; i < bits.size(); ++i)
        m_pFindListBox->GetItem(static_cast<int>(i))->animationStarted = bits[i];
}

void CBaseGame::SaveFindList()
{
    SaveStruckFlags(m_vSavedStruckFlags);
}

void CBaseGame::CompareFindList()
{
    RestoreStruckFlags(m_vSavedStruckFlags);
}

void CBaseGame::UpdateProgressBar(float value)
{
    auto* bar = dynamic_cast<CProgressBar*>(GetProgressBar());
    if (!bar || !bar->IsVisible())
        return;
    // A list with no main entries has nothing to measure: an empty bar
    // rather than a division by zero.
    const int size = GetFindListSize();
    const float progress = size > 0 ? static_cast<float>(GetProgressCount()) / static_cast<float>(size) : 0.0f;
    bar->SetProgress(progress, value != 0.0f);
}

CBaseGui* CBaseGame::GetProgressBar() const
{
    // The bar of the tool bar's panel on show.
    CBaseGui* panel = CToolbarPanel::GetVisiblePanel();
    return panel ? dynamic_cast<CProgressBar*>(panel->GetChild("hidden_progress_bar", true)) : nullptr;
}

// ------------------------------------------- what the scene objects ask

bool CBaseGame::FindListTarget(const std::string& type, hgeVector* point) const
{
    if (!m_pFindListBox || !point)
        return false;
    for (int i = 0, count = m_pFindListBox->GetItemCount(); i < count; ++i) {
        const CListBoxBaseElement* row = m_pFindListBox->GetItem(i);
        if (row->userData && FindListRowName(row->userData) == type) {
            *point = m_pFindListBox->GetItemPositionByName(type, &FindListRowName);
            return true;
        }
    }
    return false;
}

void CBaseGame::RestyleFindListEntry(const std::string& nameDesc)
{
    CBaseListBox* list = m_pFindListBox;
    if (!list)
        return;
    // The line of that description; its text is the localised one, so the
    // description decides, and the raw text only for a line without one.
    CListBoxBaseElement* line = nullptr;
    for (int i = 0, count = list->GetItemCount(); i < count && !line; ++i) {
        CListBoxBaseElement* row = list->GetItem(i);
        const auto* description = static_cast<const THidingObjectDesc*>(row->userData);
        if (description && description->name_desc == nameDesc)
            line = row;
    }
    if (!line)
        line = list->FindItemByText(Utf8ToWide(nameDesc));
    CInterface* children = list->GetChildInterface();
    CBaseGui* text = children ? children->FindControl("text_template") : nullptr;
    if (!line || !text)
        return;
    const std::string fontName = text->GetParamValue("font_name");
    if (BitMapFont* font = GetFont(fontName))
        line->font = font;
    if (hgeResourceManager* resources = list->GetSpriteSource()) {
        if (hgeFont* engineFont = fontName.empty() ? nullptr : resources->GetFont(fontName.c_str()))
            line->secondFont = engineFont;
    }
}
