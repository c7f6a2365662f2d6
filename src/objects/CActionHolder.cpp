#include "objects/CActionHolder.h"

#include <cstring>
#include <map>

#include "engine/core/StringUtils.h"
#include "objects/GuiMessage.h"
#include "objects/CActionHooks.h"
#include "engine/services/Service.h"

namespace {

using NameTable = std::map<std::string, int>;

// The tables are filled when first touched rather than by whoever builds the
// first holder: a lookup made before any holder exists would otherwise add
// its name with code 0, leave the table non-empty and keep it from ever
// being filled.
NameTable& EventNames()
{
    static NameTable table = {
        {"Click", ACTION_EVENT_CLICK},
        {"OnSkinChanged", ACTION_EVENT_ON_SKIN_CHANGED},
        {"OnMouseIntersect", ACTION_EVENT_ON_MOUSE_INTERSECT},
        {"OnMouseIntersectLost", ACTION_EVENT_ON_MOUSE_INTERSECT_LOST},
        {"Press", ACTION_EVENT_PRESS},
    };
    return table;
}

NameTable& ActionNames()
{
    static NameTable table = {
        {"StartParallelGame", ACTION_START_PARALLEL_GAME},
        {"StartGame", ACTION_START_GAME},
        {"SetSkin", ACTION_SET_SKIN},
        {"PlayMovie", ACTION_PLAY_MOVIE},
        {"StopMovie", ACTION_STOP_MOVIE},
        {"IterateState", ACTION_ITERATE_STATE},
        {"message", ACTION_MESSAGE},
    };
    return table;
}

// A name missing from a table joins it with code 0: data files with a
// misspelt event run it on Click, a misspelt type as StartParallelGame.
int Lookup(NameTable& table, const std::string& name) { return table.try_emplace(name, 0).first->second; }

}  // namespace

CActionHolder::CActionHolder() = default;

CActionHolder::~CActionHolder() = default;

int CActionHolder::EventCodeFromName(const std::string& name) { return Lookup(EventNames(), name); }

int CActionHolder::ActionCodeFromName(const std::string& name) { return Lookup(ActionNames(), name); }

void CActionHolder::FireEvent(int eventCode)
{
    // Walk by index and run a copy: an action may lead the owner to replace
    // its list (a skin that brings its own actions), which must neither
    // invalidate the walk nor the action being run.
    for (size_t i = 0; i < actions.size(); ++i) {
        if (EventCodeFromName(actions[i].event) != eventCode)
            continue;
        if (eventCode == ACTION_EVENT_ON_SKIN_CHANGED) {
            if (!IsGuiHolder())
                continue;
            if (actions[i].params.GetAttributeAsInt("skin_id") != Service<CActionHooks>::Get().GetSkin(*this))
                continue;
        }
        const TAction action = actions[i];
        RunAction(action);
    }
}

void CActionHolder::RunAction(const TAction& action)
{
    switch (ActionCodeFromName(action.type)) {
    case ACTION_START_PARALLEL_GAME:
        RunStartParallelGame(action);
        break;
    case ACTION_START_GAME:
        RunStartGame(action);
        break;
    case ACTION_SET_SKIN:
        RunSetSkin(action);
        break;
    case ACTION_PLAY_MOVIE:
        RunPlayMovie(action);
        break;
    case ACTION_STOP_MOVIE:
        RunStopMovie(action);
        break;
    case ACTION_ITERATE_STATE:
        RunIterateState(action);
        break;
    case ACTION_MESSAGE:
        RunMessage(action);
        break;
    default:
        break;
    }
}

bool CActionHolder::GetActionParam(const std::string& typeName, const std::string& key, std::string& out) const
{
    for (const TAction& action : actions) {
        if (action.type != typeName)
            continue;
        if (const char* text = action.params.GetMemberAsCStr(key.c_str())) {
            out = text;
            return true;
        }
        auto attribute = action.params.m_attributes.find(key);
        if (attribute != action.params.m_attributes.end()) {
            out = attribute->second;
            return true;
        }
    }
    return false;
}

void CActionHolder::SetActionParam(const std::string& typeName, const std::string& key, const std::string& text)
{
    for (TAction& action : actions) {
        if (action.type == typeName) {
            action.params.SetMemberString(key, text);
            return;
        }
    }
}

void CActionHolder::RunStartParallelGame(const TAction& action)
{
    CActionHooks& hooks = Service<CActionHooks>::Get();
    // Only the hidden-object game scene has a control center.
    if (!hooks.HasControlCenter())
        return;
    const bool instant = action.params.GetMemberAsInt("instant_start", 0) == 1;
    hooks.PlayParallelGame();
    if (instant)
        hooks.SetBlackoutAlpha(255.0f);
}

void CActionHolder::RunStartGame(const TAction& action)
{
    CActionHooks& hooks = Service<CActionHooks>::Get();
    if (!hooks.HasControlCenter())
        return;
    hooks.PlayLinkedGame(action.params.GetMemberAsInt("game_n", 0));
}

void CActionHolder::RunSetSkin(const TAction& action)
{
    if (!IsGuiHolder())
        return;
    Service<CActionHooks>::Get().SetSkin(*this, action.params.GetMemberAsInt("skin_id", 0));
}

void CActionHolder::RunPlayMovie(const TAction& action)
{
    // Only GUI elements play movies of their own.
    if (!IsGuiHolder())
        return;
    const UnregisteredMembers& p = action.params;
    const std::string movieName = p.getMemberAsSrString("movie_name");
    if (movieName.empty())
        return;
    CActionHooks& hooks = Service<CActionHooks>::Get();
    const bool blockClick = p.getMemberAsSrString("block_click") == "true";

    const int maxCount = p.GetMemberAsInt("movies_max_count", 0);
    if (maxCount > 0 && hooks.CountRunningMovies(*this, movieName) >= maxCount)
        return;

    float x = 0.0f;
    float y = 0.0f;
    if (p.getMemberAsSrString("movie_pos_type") == "mouse_pos")
        hooks.GetMousePos(x, y);
    x += static_cast<float>(p.GetMemberAsInt("movie_pos_offset_x", 0));
    y += static_cast<float>(p.GetMemberAsInt("movie_pos_offset_y", 0));

    GuiMessage message(GUI_MESSAGE_PLAY_MOVIE, x, y);
    message.str1 = movieName;
    message.str2 = p.getMemberAsSrString("hide_other_movies");
    message.int1 = p.getMemberAsSrString("before_draw") == "1" ? 1 : 0;
    const int changeSkin = p.GetMemberAsInt("change_skin", 0);
    message.int2 = changeSkin > 0 ? changeSkin : 0;
    if (p.getMemberAsSrString("stop_other_movies") == "1")
        message.str3 = "stop";

    if (blockClick)
        hooks.DisableClick(*this);
    hooks.ProcessMessage(*this, message);
}

void CActionHolder::RunStopMovie(const TAction& action)
{
    const std::string movieName = action.params.getMemberAsSrString("movie_name");
    if (movieName.empty())
        return;
    CActionHooks& hooks = Service<CActionHooks>::Get();
    if (IsGuiHolder()) {
        GuiMessage message(GUI_MESSAGE_STOP_MOVIE);
        message.str1 = movieName;
        hooks.ProcessMessage(*this, message);
    } else {
        hooks.FinishMovie(movieName);
    }
}

void CActionHolder::RunIterateState(const TAction& action)
{
    const std::string objectName = action.params.getMemberAsSrString("name");
    if (objectName.empty())
        return;
    Service<CActionHooks>::Get().IterateObjects(objectName);
}

void CActionHolder::RunMessage(const TAction& action)
{
    CActionHooks& hooks = Service<CActionHooks>::Get();
    const UnregisteredMembers& p = action.params;

    GuiMessage message(hooks.GuiMessageCode(p.getMemberAsSrString("msg")));
    message.int1 = p.GetMemberAsInt("int1", 0);
    message.int2 = p.GetMemberAsInt("int2", 0);
    message.float1 = p.GetMemberAsFloat("float1", 0.0f);
    message.float2 = p.GetMemberAsFloat("float2", 0.0f);
    message.str1 = p.getMemberAsSrString("str1");
    message.str2 = p.getMemberAsSrString("str2");
    message.str3 = p.getMemberAsSrString("str3");
    message.wstr1 = Utf8ToWide(p.getMemberAsSrString("wstr1"));
    // Receivers read further parameters by name, "msg" and "target" included.
    message.parameters = p;

    const std::string target = p.getMemberAsSrString("target");
    if (target == "ENGINE") {
        if (hooks.HasControlCenter())
            hooks.HandleEngineMessage(message);
        else if (IsGuiHolder())
            hooks.ProcessMessage(*this, message);
        return;
    }
    if (!hooks.SendToSceneObject(target, message))
        hooks.SendToGuiElement(target, message);
}
