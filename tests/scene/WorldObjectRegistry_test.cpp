// The world-object registry: the scene-object factory, entries, taking
// objects out of play (found, killed, removed), closing games, releasing
// everything, cancelling waits; the lookups, picking, sprite overlap and
// the trace of unreachable hint objects.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "SceneDrawKit.h"
#include "engine/RenderTestKit.h"
#include "support/EngineFixture.h"
#include "WorldObjectRegistryKit.h"
#include "engine/render/SceneZoom.h"
#include "game/CFindObject.h"
#include "objects/names/ActionTypeNames.h"
#include "scene/SceneActionHooks.h"
#include "objects/DrawList.h"
#include "engine/services/Service.h"
#include "scene/services/StageLink.h"
#include "objects/GuiMessage.h"
#include "scene/TStateHidingObjDesc.h"

namespace {

using regkit::AddEntry;
using regkit::AddObject;
using regkit::Desc;
using regkit::Game;
using regkit::Obj;
using Reg = CWorldObjectRegistry;

class Registry : public scenekit::DrawBench {
protected:
    void SetUp() override
    {
        DrawBench::SetUp();
        regkit::g_deleted = 0;
    }
    void TearDown() override
    {
        Reg::ReleaseAllGames();
        Reg::SetKeptGames(nullptr, nullptr);
        Reg::Clear();
        SetFactoryDescriptions(nullptr);
        ForgetLoggedHintTypes();
        g_pSceneGame = nullptr;
        g_pSubGame = nullptr;
        g_sceneZoom = SceneZoom{};
        m_loader.reset();
        DrawBench::TearDown();
    }
    // An opaque sprite over a texture loaded from a file, so that it has
    // the pixel mask the overlap test reads.
    hgeSprite* MaskedSprite(int w, int h)
    {
        if (!m_loader)
            m_loader = std::make_unique<rtest::DiskLoader>(engine);
        const std::string path = test::ScratchDir() + "/mask" + std::to_string(sprites.size()) + ".png";
        HTEXTURE texture = engine->Texture_Load(rtest::WritePng(path, w, h, rtest::Solid(w, h, 0xFFFFFFFFu)).c_str());
        EXPECT_NE(texture, nullptr);
        textures.push_back(texture);
        sprites.push_back(std::make_unique<hgeSprite>(texture, 0.0f, 0.0f, float(w), float(h)));
        return sprites.back().get();
    }
    std::unique_ptr<rtest::DiskLoader> m_loader;

    static bool Holds(const std::list<CWorldObject*>& list, const CWorldObject* object)
    {
        return std::find(list.begin(), list.end(), object) != list.end();
    }
};

// ------------------------------------------------------------------ factory

TEST_F(Registry, FactoryMakesDisplayObjectsByKindAndReturnsNullForThem)
{
    struct Case {
        int kind;
        std::string resource;
        bool made;
    };
    const Case cases[] = {
        {2, "x", false}, {4, "x", false}, {5, "", false}, {5, "spr", true},  {6, "fire", true},
        {7, "intro", true}, {8, "clip", true}, {9, "clip", true}, {10, "rain", true}, {11, "x", false},
    };
    Game game;
    game.offset = hgeVector(100.0f, 50.0f);
    game.GetRootObject()->SetLayer(10);
    GameEntry* entry = AddEntry(&game);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        THOObject record;
        record.name = "thing" + std::to_string(c.kind);
        record.type = c.kind;
        record.resource = c.resource;
        record.layer = 3;
        record.position = hgeVector(5.0f, 6.0f);
        record.scale = hgeVector(2.0f, 2.0f);
        const size_t before = entry->displayObjects.size();
        EXPECT_EQ(Reg::CreateFromRecord(record, entry, true, nullptr), nullptr);
        ASSERT_EQ(entry->displayObjects.size(), before + (c.made ? 1 : 0));
        if (!c.made)
            continue;
        BaseObject* made = entry->displayObjects.back().get();
        EXPECT_EQ(made->GetParent(), game.GetRootObject());
        EXPECT_EQ(made->GetName(), record.name);
        EXPECT_EQ(made->GetLayer(), 13);
        EXPECT_EQ(made->GetPosition(), hgeVector(105.0f, 56.0f));
        EXPECT_EQ(made->GetScale(), hgeVector(2.0f, 2.0f));
    }
    EXPECT_TRUE(entry->objects.empty());

    // Under a parent the game's offset is taken back off.
    intrusive_ptr<BaseObject> parent(new BaseObject);
    THOObject record;
    record.name = "sound";
    record.type = 10;
    record.resource = "rain";
    record.position = hgeVector(5.0f, 6.0f);
    Reg::CreateFromRecord(record, entry, true, parent.get());
    EXPECT_EQ(entry->displayObjects.back()->GetParent(), parent.get());
    EXPECT_EQ(entry->displayObjects.back()->GetPosition(), hgeVector(5.0f, 6.0f));
}

TEST_F(Registry, FactoryRefusesMissingNameEntryRootAndDescription)
{
    Game game;
    GameEntry* entry = AddEntry(&game);
    GameEntry* rootless = AddEntry(nullptr);
    THOObject record;
    record.type = 5;
    record.resource = "spr";
    EXPECT_EQ(Reg::CreateFromRecord(record, entry, false, nullptr), nullptr);  // no name
    record.name = "spr";
    EXPECT_EQ(Reg::CreateFromRecord(record, nullptr, false, nullptr), nullptr);
    EXPECT_EQ(Reg::CreateFromRecord(record, rootless, false, nullptr), nullptr);
    EXPECT_TRUE(rootless->displayObjects.empty());
    record.type = 0;  // a world object kind without a description
    EXPECT_EQ(Reg::CreateFromRecord(record, entry, false, nullptr), nullptr);
    EXPECT_EQ(Reg::CreateWorldObject("spr", 0, entry, 1, false), nullptr);
    EXPECT_TRUE(entry->objects.empty());
    EXPECT_TRUE(entry->displayObjects.empty());
}

TEST_F(Registry, FactoryBindsASpriteObjectToItsDescriptionUnderTheGameRoot)
{
    THidingObjectDesc description = Desc("lamp", "lamp_type");
    description.layer = 4;
    {
        CSpriteWorldObject probe(nullptr);
        probe.MarkNotCounted();
        if (!probe.SetDescription(&description))
            GTEST_SKIP() << "the sprite kind does not bind descriptions in this build";
    }
    std::map<std::string, THidingObjectDesc*> table{{"lamp", &description}};
    SetFactoryDescriptions(&table);
    Game game;
    game.GetRootObject()->SetLayer(10);
    GameEntry* entry = AddEntry(&game);
    THOObject record;
    record.name = "lamp";
    record.type = 0;
    CWorldObject* object = Reg::CreateFromRecord(record, entry, false, nullptr);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(entry->objects.front(), object);
    EXPECT_EQ(object->GetParent(), game.GetRootObject());
    EXPECT_EQ(object->GetLayer(), 14);
    EXPECT_EQ(object->GetKind(), 0);
    EXPECT_EQ(object->m_descLayer, 4);
    record.type = 1;  // an animated object needs an animation to show
    EXPECT_EQ(Reg::CreateFromRecord(record, entry, false, nullptr), nullptr);
    Reg::ReleaseAllGames();  // before the description and the game go
}

TEST_F(Registry, EntriesNumberInOrderAndKeepTheFieldIndexAndRectangle)
{
    Game game;
    TWorldField field;
    field.index = 7;
    field.rect = TRECT{1, 2, 3, 4};
    GameEntry* first = Reg::AddGame(field, &game);
    GameEntry* second = AddEntry(nullptr, 8);
    EXPECT_EQ(first->number, 7);
    EXPECT_EQ(first->rect[3], 4.0f);
    EXPECT_EQ(Reg::GetGameEntryAt(), second);
    EXPECT_EQ(Reg::GetGameObjects(nullptr), first);
    EXPECT_EQ(Reg::GetGameEntry(&game), first);
    EXPECT_EQ(Reg::GetEntryCounter(), 2);
    Reg::ReleaseAllGames();
    EXPECT_EQ(Reg::GetEntryCounter(), 0);
    EXPECT_TRUE(Reg::GetEntries().empty());
}

// ------------------------------------------------------------------ taking objects out of play

// The last frame's draw list still names an object the registry deletes;
// the entry must go with the object (a later clear would touch freed
// memory).
TEST_F(Registry, AnObjectLeavingForGoodLeavesTheLastFramesDrawList)
{
    DrawList drawn;
    DrawList* previous = BaseObject::GetRootDrawList();
    BaseObject::SetRootDrawList(&drawn);
    Game game;
    GameEntry* entry = AddEntry(&game);
    Obj* object = AddObject(entry, "vase");
    Obj* other = AddObject(entry, "cup");
    drawn.Insert(3, object);
    drawn.Insert(3, other);

    Reg::KillObject(object, true);
    Reg::Update(0.1f);
    EXPECT_EQ(regkit::g_deleted, 1);
    EXPECT_EQ(drawn.Count(), 1);
    std::vector<BaseObject*> left;
    drawn.ForEach([&left](int, BaseObject* o) {
        left.push_back(o);
        return true;
    });
    EXPECT_EQ(left, std::vector<BaseObject*>{other});
    drawn.Clear();
    BaseObject::SetRootDrawList(previous);
}

TEST_F(Registry, FoundObjectKeepsUpdatingUntilKilledThenLeavesAtTheNextUpdate)
{
    Game game;
    g_pSceneGame = &game;
    GameEntry* entry = AddEntry(&game);
    Obj* object = AddObject(entry, "vase");

    Reg::KillObject(object, false);
    EXPECT_TRUE(Holds(Reg::GetFoundList(), object));
    EXPECT_FALSE(Reg::IsRegistered(object));
    EXPECT_EQ(object->GetParent(), game.GetRootObject());  // still showing its found effect
    EXPECT_EQ(game.removed, std::vector<CWorldObject*>{object});
    Reg::Update(0.1f);
    EXPECT_TRUE(Holds(Reg::GetFoundList(), object));
    EXPECT_EQ(regkit::g_deleted, 0);

    Reg::KillObject(object, true);
    EXPECT_TRUE(Holds(Reg::GetKillList(), object));
    EXPECT_EQ(regkit::g_deleted, 0);
    Reg::Update(0.1f);
    EXPECT_TRUE(Reg::GetKillList().empty());
    EXPECT_TRUE(Reg::GetFoundList().empty());
    EXPECT_EQ(regkit::g_deleted, 1);
    EXPECT_EQ(game.GetRootObject()->GetChildCount(), 1u);  // the game's own content node only
}

TEST_F(Registry, RemovedObjectIsDetachedAndForgottenAndItsFollowersLetGo)
{
    Game game;
    GameEntry* entry = AddEntry(&game);
    Obj* parent = AddObject(entry, "shelf");
    Obj* object = AddObject(entry, "book");
    parent->m_childRecordNames = {"cup", "book", "book"};
    object->AttachTo(parent);
    Obj* follower = AddObject(entry, "shadow");
    follower->m_linkedObjects = {object, parent};

    Reg::RemoveFromScene(object);
    EXPECT_EQ(object->GetParent(), nullptr);
    EXPECT_EQ(parent->m_childRecordNames, (std::vector<std::string>{"cup", "book"}));
    EXPECT_TRUE(Holds(Reg::GetKillList(), object));

    // Queued for removal while in the kill list: not unregistered this time.
    Reg::QueueRemoval(follower);
    Reg::RemoveFromScene(follower);
    Reg::QueueRemoval(parent);
    Reg::Update(0.0f);
    EXPECT_EQ(regkit::g_deleted, 3);  // the killed book, the killed follower, the removed shelf
    EXPECT_TRUE(entry->objects.empty());
}

TEST_F(Registry, UnregisterClearsLinksToTheDeletedObject)
{
    Game game;
    GameEntry* entry = AddEntry(&game);
    Obj* kept = AddObject(entry, "kept");
    Obj* doomed = AddObject(entry, "doomed");
    kept->m_linkedObjects = {doomed, kept};
    CWorldObject* slot = doomed;
    Reg::Unregister(slot);
    EXPECT_EQ(slot, nullptr);
    EXPECT_EQ(regkit::g_deleted, 1);
    EXPECT_EQ(kept->m_linkedObjects, std::vector<CWorldObject*>{kept});
}

TEST_F(Registry, RemoveGameDismantlesItsEntriesButLeavesKeptGamesAlone)
{
    Game closing;
    Game other;
    Game current;
    g_pSceneGame = &current;
    GameEntry* entry = AddEntry(&closing);
    AddEntry(&closing);
    AddEntry(&other);
    Obj* dragged = AddObject(entry, "key");
    AddObject(entry, "door");
    Obj* otherObject = AddObject(Reg::GetGameEntry(&other), "lamp");
    THOObject record;
    record.name = "snd";
    record.type = 10;
    record.resource = "rain";
    Reg::CreateFromRecord(record, entry, false, nullptr);
    current.dragged = dragged;
    Reg::RemoveFromScene(dragged);
    Reg::GetEntries();
    entry->objects.push_back(dragged);  // back in its field for the close

    Reg::SetKeptGames(&closing, nullptr);
    Reg::RemoveGame(&closing);
    EXPECT_EQ(Reg::GetEntries().size(), 3u);
    Reg::SetKeptGames(nullptr, nullptr);

    Reg::RemoveGame(&closing);
    EXPECT_EQ(Reg::GetEntries().size(), 1u);
    EXPECT_EQ(current.dragged, nullptr);
    EXPECT_EQ(closing.dragCancels, 2);
    EXPECT_EQ(regkit::g_deleted, 2);
    EXPECT_TRUE(Reg::GetKillList().empty());
    EXPECT_EQ(closing.GetRootObject()->GetChildCount(), 1u);  // the game's own content node only
    EXPECT_TRUE(Reg::IsRegistered(otherObject));
}

// A closing game's objects leave together; nothing the registry keeps may
// still point at one of them: the snapshot, the kill list, another field
// that listed one too, and the links of the objects that stay.
TEST_F(Registry, AClosingGamesObjectsLeaveEveryListAndLinkTogether)
{
    Game closing;
    Game other;
    GameEntry* entry = AddEntry(&closing);
    GameEntry* otherEntry = AddEntry(&other);
    Obj* a = AddObject(entry, "a");
    Obj* b = AddObject(entry, "b");
    Obj* lamp = AddObject(otherEntry, "lamp");
    otherEntry->objects.push_back(b);  // listed in the other field as well
    lamp->m_linkedObjects = {a, lamp, b};
    a->m_linkedObjects = {b};
    Reg::Update(0.0f);  // the snapshot of every object
    ASSERT_EQ(Reg::GetSnapshot().size(), 3u);
    Reg::AddToKillList(a);

    Reg::RemoveGame(&closing);
    EXPECT_EQ(regkit::g_deleted, 2);
    EXPECT_EQ(Reg::GetSnapshot(), std::vector<CWorldObject*>{lamp});
    EXPECT_TRUE(Reg::GetKillList().empty());
    EXPECT_EQ(lamp->m_linkedObjects, std::vector<CWorldObject*>{lamp});
    EXPECT_EQ(otherEntry->objects, std::list<CWorldObject*>{lamp});
    EXPECT_TRUE(Reg::IsRegistered(lamp));
}

TEST_F(Registry, ReleaseAllGamesReleasesAndDeletesEveryObjectWhereverItHangs)
{
    Game game;
    GameEntry* entry = AddEntry(&game);
    Obj* attached = AddObject(entry, "a");
    auto* loose = new Obj(&game, "b");
    entry->objects.push_back(loose);
    Obj* found = AddObject(entry, "c");
    Obj* killed = AddObject(entry, "d");
    Reg::KillObject(found, false);
    Reg::AddToKillList(killed);  // killed while still in its field
    Reg::ReleaseAllGames();
    EXPECT_EQ(regkit::g_deleted, 4);
    EXPECT_TRUE(Reg::GetFoundList().empty());
    EXPECT_TRUE(Reg::GetKillList().empty());
    EXPECT_EQ(game.GetRootObject()->GetChildCount(), 1u);  // the game's own content node only
    (void)attached;
}

TEST_F(Registry, CancelWaitTimersMarksEachWaitOnceAndSendsFoundObjectsOff)
{
    Game game;
    GameEntry* entry = AddEntry(&game);
    THidingObjectDesc waiting = Desc("clock", "clock");
    waiting.states[0].m_actionType = ActionTypes::WaitTimeWithHint;
    THidingObjectDesc decoration = Desc("bird", "bird");
    decoration.decorate = true;
    decoration.states[0].m_actionType = ActionTypes::WaitTime;
    Obj* clock = AddObject(entry, "clock", &waiting);
    Obj* bird = AddObject(entry, "bird", &decoration);
    AddObject(entry, "plain", nullptr);

    EXPECT_TRUE(Reg::CancelWaitTimers());
    EXPECT_EQ(clock->GetStateTimer(), -142.0f);
    EXPECT_EQ(bird->GetStateTimer(), -142.0f);
    EXPECT_FALSE(Reg::CancelWaitTimers());  // marked waits count once

    Obj* found = AddObject(entry, "coin");
    Reg::KillObject(found, false);
    EXPECT_TRUE(Reg::CancelWaitTimers());
    EXPECT_TRUE(Holds(Reg::GetKillList(), found));
}

// ------------------------------------------------------------------ lookups

TEST_F(Registry, LookupsFindTheFirstMatchInEntryOrder)
{
    Game first;
    Game second;
    GameEntry* a = AddEntry(&first);
    GameEntry* b = AddEntry(&second);
    THidingObjectDesc cupDesc = Desc("cup_desc", "cup");
    THidingObjectDesc keyDesc = Desc("key_desc", "key");
    Obj* cup1 = AddObject(a, "cup", &cupDesc);
    Obj* key = AddObject(a, "key", &keyDesc);
    Obj* cup2 = AddObject(b, "cup", &cupDesc);
    cup2->SetCloneId("copy");
    cup2->SetPosition(100.0f, 100.0f);
    key->SetPosition(300.0f, 0.0f);

    struct Case {
        const char* what;
        std::function<CWorldObject*()> lookup;
        CWorldObject* expected;
    };
    const Case cases[] = {
        {"by name, all games", [] { return Reg::FindByName("cup"); }, cup1},
        {"by name, one game", [&] { return Reg::FindByName("cup", &second); }, cup2},
        {"by name, empty", [] { return Reg::FindByName(""); }, nullptr},
        {"by name in entry", [&] { return Reg::FindInEntryByName("key", a); }, key},
        {"by clone id", [] { return Reg::FindByCloneId("copy"); }, cup2},
        {"by type", [&] { return Reg::FindByType("cup", &second); }, cup2},
        {"by type, no game", [] { return Reg::FindByType("cup", nullptr); }, nullptr},
        {"by description name", [&] { return Reg::FindByDescName("key_desc", &first); }, key},
        {"nearest", [&] { return Reg::FindNearest(hgeVector(105.0f, 100.0f), &second, 10.0f); }, cup2},
        {"nearest, out of reach", [&] { return Reg::FindNearest(hgeVector(150.0f, 100.0f), &second, 10.0f); }, nullptr},
        {"by description", [&] { return Reg::FindByDescription(&keyDesc); }, key},
        {"last by name", [] { return Reg::FindLastByName("cup"); }, cup2},
        {"alive", [&] { return Reg::IsRegisteredAlive(cup2); }, cup2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.lookup(), c.expected) << c.what;
    EXPECT_EQ(Reg::FindEntryOfObject(cup2), b);
    EXPECT_EQ(Reg::FindGameOfObject(key), &first);
}

TEST_F(Registry, CollectionsNeverRepeatAnObjectAndCollectObjectsAppends)
{
    Game game;
    GameEntry* entry = AddEntry(&game);
    THidingObjectDesc cupDesc = Desc("cup_desc", "cup");
    Obj* cup1 = AddObject(entry, "cup", &cupDesc);
    Obj* cup2 = AddObject(entry, "cup2", &cupDesc);
    entry->objects.push_back(cup1);  // listed twice in its field

    std::vector<CWorldObject*> out;
    EXPECT_TRUE(Reg::CollectByName("cup_desc", out));
    EXPECT_EQ(out, (std::vector<CWorldObject*>{cup1, cup2}));
    EXPECT_TRUE(Reg::CollectByType("cup", out, &game));
    EXPECT_EQ(out, (std::vector<CWorldObject*>{cup1, cup2}));
    EXPECT_FALSE(Reg::CollectByName2("", out));

    std::vector<CWorldObject*> near{cup2};
    Reg::CollectObjects(near, hgeVector(), &game, 1.0f);
    EXPECT_EQ(near, (std::vector<CWorldObject*>{cup2, cup1, cup2, cup1}));
    Reg::CollectObjects(near, hgeVector(), nullptr, 1.0f);
    EXPECT_EQ(near.size(), 4u);
    entry->objects.pop_back();
}

TEST_F(Registry, LinkedGamesAreLeftOutOfTheUnlinkedWalks)
{
    Game scene;
    Game partner;
    scene.linked = &partner;
    g_pSceneGame = &scene;
    AddEntry(&scene);
    GameEntry* linked = AddEntry(&partner);
    Obj* hidden = AddObject(linked, "cup");
    EXPECT_TRUE(Reg::IsGameLinked(linked));
    EXPECT_EQ(Reg::FindLastByName("cup"), nullptr);
    EXPECT_EQ(Reg::FindUnlinkedEntryOfObject(hidden), nullptr);
    EXPECT_EQ(Reg::FindByName("cup"), hidden);  // the plain lookups see every entry
    Reg::Update(0.0f);
    EXPECT_FALSE(Reg::IsInSnapshot(hidden));
    scene.linked = nullptr;
    Reg::Update(0.0f);
    EXPECT_TRUE(Reg::IsInSnapshot(hidden));
    EXPECT_TRUE(Reg::IsInCurrentScene(hidden));
}

TEST_F(Registry, KillRecordedObjectsSendsListedDescriptionsOffOnce)
{
    Game game;
    GameEntry* entry = AddEntry(&game);
    THidingObjectDesc coin = Desc("coin", "coin");
    Obj* object = AddObject(entry, "coin1", &coin);
    AddObject(entry, "other", nullptr);
    Reg::KillRecordedObjects({{1, {"coin"}}, {2, {"coin", "gem"}}});
    EXPECT_EQ(Reg::GetKillList(), std::list<CWorldObject*>{object});
}

// ------------------------------------------------------------------ picking and overlap

TEST_F(Registry, PickObjectAsksTheGameAtTheScenePointAndSkipsStartingFoundEffects)
{
    Game game;
    AddEntry(&game);
    Obj* object = AddObject(Reg::GetGameEntry(&game), "cup");
    g_sceneZoom.scale = 2.0f;
    game.underPoint = object;
    EXPECT_EQ(Reg::PickObject(hgeVector(100.0f, 60.0f), &game), object);
    EXPECT_EQ(game.askedAt.back(), hgeVector(50.0f, 30.0f));

    object->m_scaleEffectMode = 1;
    EXPECT_EQ(Reg::PickObject(hgeVector(100.0f, 60.0f), &game), nullptr);

    intrusive_ptr<BaseObject> plain(new BaseObject);
    game.underPoint = plain.get();
    EXPECT_EQ(Reg::PickObject(hgeVector(100.0f, 60.0f), &game), nullptr);

    Game without;
    without.underPoint = object;
    EXPECT_EQ(Reg::PickObject(hgeVector(), &without), nullptr);
    EXPECT_EQ(Reg::PickObject(hgeVector(), nullptr), nullptr);
}

// The hidden-object game's object at a point: the topmost picture there,
// and only it is hit-tested (a hit runs the object's intersect step).
TEST_F(Registry, TheGameAnswersTheTopmostObjectAndLeavesTheOnesBelowAlone)
{
    CFindObject game;
    GameEntry* entry = AddEntry(&game);
    THidingObjectDesc descLow = Desc("low", "low", 2);
    THidingObjectDesc descTop = Desc("top", "top", 2);
    for (THidingObjectDesc* d : {&descLow, &descTop}) {
        d->states[0].m_pSprite = MaskedSprite(20, 20);
        d->states[0].intersect_iterate = true;
    }
    Obj* low = AddObject(entry, "low", &descLow);  // filed first, on a lower layer
    Obj* top = AddObject(entry, "top", &descTop);
    top->SetLayer(5);
    low->SetLayer(2);
    top->SetPosition(100.0f, 100.0f);
    low->SetPosition(100.0f, 100.0f);

    EXPECT_EQ(game.GetObjectAt(hgeVector(105.0f, 105.0f)), top);
    EXPECT_EQ(top->GetStateIndex(), 1) << "the hit ran its intersect step";
    EXPECT_EQ(low->GetStateIndex(), 0) << "the object below was not asked";
    EXPECT_EQ(game.GetObjectAt(hgeVector(300.0f, 300.0f)), nullptr);
    Reg::ReleaseAllGames();  // before the descriptions and the game go
}

// The pick keeps its order between pointer moves: objects shown, hidden,
// excluded, nested, moved to another layer or gone between two picks
// change the answer at the very next pick.
TEST_F(Registry, TheGamesPickFollowsTheSceneBetweenPointerMoves)
{
    CFindObject game;
    GameEntry* entry = AddEntry(&game);
    std::vector<THidingObjectDesc> descs;
    const char* names[] = {"low", "mid", "hidden", "off", "inner", "twin"};
    for (const char* name : names)
        descs.push_back(Desc(name, name));
    for (THidingObjectDesc& d : descs)
        d.states[0].m_pSprite = MaskedSprite(20, 20);
    Obj* low = AddObject(entry, "low", &descs[0]);
    Obj* mid = AddObject(entry, "mid", &descs[1]);
    Obj* hidden = AddObject(entry, "hidden", &descs[2]);
    Obj* off = AddObject(entry, "off", &descs[3]);
    Obj* inner = AddObject(entry, "inner", &descs[4]);
    Obj* twin = AddObject(entry, "twin", &descs[5]);
    for (Obj* o : {low, mid, hidden, off, twin})
        o->SetPosition(100.0f, 100.0f);
    AddChild(low, inner);  // nested: placed from its parent, on a layer of its own
    low->SetLayer(2);
    mid->SetLayer(4);
    hidden->SetLayer(9);
    off->SetLayer(8);
    inner->SetLayer(1);
    twin->SetLayer(-1);
    hidden->SetVisible(false);
    off->m_pickOff = 1;
    const hgeVector at(105.0f, 105.0f);

    struct Step {
        const char* change;
        std::function<void()> apply;
        Obj* expected;
    };
    const Step steps[] = {
        {"the top visible pickable object", [] {}, mid},
        {"a nested object raised over it", [&] { inner->SetLayer(6); }, inner},
        {"the nested object hidden", [&] { inner->SetVisible(false); }, mid},
        {"a hidden object shown", [&] { hidden->SetVisible(true); }, hidden},
        {"an object excluded from picking", [&] { hidden->m_pickOff = 1; }, mid},
        {"an excluded object let back in", [&] { off->m_pickOff = 0; }, off},
        {"an object moved to the bottom", [&] { off->SetLayer(-5); }, mid},
        {"an equal layer: the later filed lies on top", [&] { twin->SetLayer(4); }, twin},
        {"the top object gone", [&] { CWorldObject* gone = twin; Reg::Unregister(gone); }, mid},
    };
    for (const Step& step : steps) {
        step.apply();
        EXPECT_EQ(game.GetObjectAt(at), step.expected) << step.change;
        EXPECT_EQ(game.GetObjectAt(at), step.expected) << step.change << " (asked again)";
    }
    EXPECT_EQ(game.GetObjectAt(hgeVector(300.0f, 300.0f)), nullptr);
    Reg::ReleaseAllGames();
}

TEST_F(Registry, ObjectsIntersectByTheirStateSpritesAtGivenOrOwnPlaces)
{
    Game game;
    GameEntry* entry = AddEntry(&game);
    THidingObjectDesc descA = Desc("a", "a");
    THidingObjectDesc descB = Desc("b", "b");
    descA.states[0].m_pSprite = MaskedSprite(40, 4);
    descB.states[0].m_pSprite = MaskedSprite(4, 4);
    Obj* a = AddObject(entry, "a", &descA);
    Obj* b = AddObject(entry, "b", &descB);
    a->SetPosition(100.0f, 100.0f);
    b->SetPosition(120.0f, 101.0f);

    EXPECT_TRUE(CheckObjectsIntersect(a, b, hgeVector(), hgeVector(), 0.0f, 0.0f));
    EXPECT_FALSE(CheckObjectsIntersect(a, b, hgeVector(), hgeVector(300.0f, 300.0f), 0.0f, 0.0f));
    // Standing a quarter turn the long sprite no longer reaches the small one.
    EXPECT_FALSE(CheckObjectsIntersect(a, b, hgeVector(), hgeVector(), 1.5707964f, 0.0f));
    a->SetRotation(1.5707964f);
    EXPECT_FALSE(CheckObjectsIntersect(a, b, hgeVector(), hgeVector(), 9999.0f, 0.0f));
    EXPECT_TRUE(CheckObjectsIntersect(a, b, hgeVector(), hgeVector(), 0.0f, 0.0f));
    // A named and loaded mask decides instead of the sprite.
    descB.states[0].mask_sprite = "mask";
    descB.states[0].m_pMaskSprite = MaskedSprite(1, 1);
    b->SetPosition(145.0f, 101.0f);
    EXPECT_FALSE(CheckObjectsIntersect(a, b, hgeVector(), hgeVector(), 0.0f, 0.0f));
    b->m_pDescription = nullptr;
    EXPECT_FALSE(CheckObjectsIntersect(a, b, hgeVector(), hgeVector(), 0.0f, 0.0f));
    EXPECT_FALSE(CheckObjectsIntersect(a, nullptr, hgeVector(), hgeVector(), 0.0f, 0.0f));
}

// A point of one object over the mask of another, turned with the target.
TEST_F(Registry, APointLiesOverAnotherObjectsMaskAsItIsDrawn)
{
    Game game;
    GameEntry* entry = AddEntry(&game);
    THidingObjectDesc descTrain = Desc("train", "train");
    THidingObjectDesc descRail = Desc("rail", "rail");
    descRail.states[0].sprite = "rail";
    descRail.states[0].m_pSprite = MaskedSprite(40, 4);
    Obj* train = AddObject(entry, "train", &descTrain);
    Obj* rail = AddObject(entry, "rail", &descRail);
    rail->SetPosition(100.0f, 100.0f);

    struct Case {
        hgeVector at;
        float railTurn;
        hgeVector offset;
        bool over;
    };
    const Case cases[] = {
        {{120.0f, 102.0f}, 0.0f, {}, true},              // on the rail
        {{120.0f, 110.0f}, 0.0f, {}, false},             // beside it
        {{120.0f, 110.0f}, 0.0f, {0.0f, -8.0f}, true},   // brought onto it by the offset
        {{98.0f, 120.0f}, 1.5707964f, {}, true},         // the rail turned a quarter: now it runs down
        {{120.0f, 102.0f}, 1.5707964f, {}, false},
    };
    for (const Case& c : cases) {
        train->SetPosition(c.at);
        rail->SetRotation(c.railTurn);
        EXPECT_EQ(CheckObjectOverMask(train, rail, c.offset.x, c.offset.y), c.over)
            << c.at.x << "," << c.at.y << " turn " << c.railTurn;
    }
    // A named mask decides instead of the sprite; no picture, no answer.
    rail->SetRotation(0.0f);
    train->SetPosition(hgeVector(120.0f, 102.0f));
    descRail.states[0].mask_sprite = "rail_mask";
    descRail.states[0].m_pMaskSprite = MaskedSprite(4, 4);
    EXPECT_FALSE(CheckObjectOverMask(train, rail, 0.0f, 0.0f));
    descRail.states[0].m_pMaskSprite = nullptr;
    EXPECT_FALSE(CheckObjectOverMask(train, rail, 0.0f, 0.0f));
    EXPECT_FALSE(CheckObjectOverMask(nullptr, rail, 0.0f, 0.0f));
}

// ------------------------------------------------------------------ hint tracing

class HintTrace : public Registry {
protected:
    void SetUp() override
    {
        Registry::SetUp();
        m_oldDir = std::filesystem::current_path();
        m_dir = std::filesystem::temp_directory_path() / ("woreg_trace_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        std::filesystem::current_path(m_dir);
    }
    void TearDown() override
    {
        std::filesystem::current_path(m_oldDir);
        std::filesystem::remove_all(m_dir);
        Registry::TearDown();
    }
    static std::string LogBytes()
    {
        std::ifstream in("Logs/trace-fail.txt", std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::filesystem::path m_oldDir;
    std::filesystem::path m_dir;
};

BaseObject* g_pickAnswer = nullptr;

// The stage's pick walk finds what the test says and counts the pick list's
// resets.
class PickStage : public StageLink {
public:
    void ResetPickList(bool) override { ++resets; }
    BaseObject* PickObject(const hgeVector&, int) override { return g_pickAnswer; }
    int resets = 0;
};

TEST_F(HintTrace, AnUnreachableHintObjectIsLoggedOncePerType)
{
    Game game;
    GameEntry* entry = AddEntry(&game);
    THidingObjectDesc hintDesc = Desc("key", "key_type", 2);
    hintDesc.states[1].m_pSprite = MakeSprite(10, 10);
    hintDesc.states[0].m_pSprite = hintDesc.states[1].m_pSprite;
    THidingObjectDesc boxDesc = Desc("box", std::string(40000, 'b'));
    Obj* hint = AddObject(entry, "key", &hintDesc);
    hint->m_nCurrentState = 1;
    Obj* box = AddObject(entry, "box", &boxDesc);
    box->m_stateLayer = 5;
    hint->m_stateLayer = 5;
    if (!hint->GetHitSprite())
        GTEST_SKIP() << "the sprite kind has no hit sprite in this build";

    PickStage stage;
    ScopedBind<StageLink> stageBind{stage};

    // Covered by a box whose type is longer than any fixed line buffer.
    g_pickAnswer = box;
    EXPECT_EQ(Reg::TraceHintVisibility(hgeVector(), 0, hint), nullptr);
    EXPECT_EQ(Reg::TraceHintVisibility(hgeVector(), 0, hint), nullptr);
    const std::string expected =
        "Trace objs: {" + boxDesc.type + " State: 0}. Hint Obj: key_type with state: 1 \n";
    EXPECT_EQ(LogBytes(), expected);
    EXPECT_EQ(stage.resets, 4);

    // Nothing at all under another type's object.
    THidingObjectDesc ringDesc = Desc("ring", "ring_type");
    ringDesc.states[0].m_pSprite = MakeSprite(10, 10);
    Obj* ring = AddObject(entry, "ring", &ringDesc);
    g_pickAnswer = nullptr;
    Reg::TraceHintVisibility(hgeVector(), 0, ring);
    EXPECT_EQ(LogBytes(), expected + "No trace objects... Hint Obj: ring_type with state: 0 \n");

    // Reached once, never logged afterwards.
    THidingObjectDesc capDesc = Desc("cap", "cap_type");
    capDesc.states[0].m_pSprite = MakeSprite(10, 10);
    Obj* cap = AddObject(entry, "cap", &capDesc);
    g_pickAnswer = cap;
    EXPECT_EQ(Reg::TraceHintVisibility(hgeVector(), 0, cap), cap);
    g_pickAnswer = nullptr;
    Reg::TraceHintVisibility(hgeVector(), 0, cap);
    EXPECT_EQ(LogBytes().find("cap_type"), std::string::npos);

    // With an added game the hint answers when that game holds its name.
    Game added;
    g_pSubGame = &added;
    AddObject(AddEntry(&added), "ring");
    EXPECT_EQ(Reg::TraceHintVisibility(hgeVector(), 0, ring), ring);
}

}  // namespace

namespace {

// ------------------------------------------------------------------ object actions

TEST_F(Registry, ObjectActionsReachTheSceneObjectsOfAName)
{
    Game game;
    GameEntry* entry = AddEntry(&game);
    Obj* first = AddObject(entry, "lever");
    Obj* disabled = AddObject(entry, "lever");
    disabled->SetEnabled(false);
    AddObject(entry, "door");
    SceneActionHooks hooks;
    hooks.IterateObjects("lever");
    EXPECT_EQ(game.actedOn, std::vector<CWorldObject*>{first});
    EXPECT_TRUE(hooks.SendToSceneObject("door", GuiMessage{}));
    EXPECT_FALSE(hooks.SendToSceneObject("window", GuiMessage{}));
}

}  // namespace
