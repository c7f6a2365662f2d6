// The end of a specific dialog's movie: the movie goes at once, and the
// objects it hid or locked come back by name.
#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/THidingObjectDesc.h"
#include "scene/TStateHidingObjDesc.h"
#include "xml/THOScene.h"
#include "xml/TVeskarMovie.h"

namespace {

// The test owns its objects; the registry only lists them.
class DialogProbe : public CWorldObject {
public:
    DialogProbe() : CWorldObject(nullptr) { MarkNotCounted(); }
    ~DialogProbe() override { m_pDescription = nullptr; }
};

class DialogMovies : public CMovieManager {
public:
    DialogMovies() { m_previous = SetInstance(this); }
    ~DialogMovies() override
    {
        ReleaseAllMovies();
        SetInstance(m_previous);
    }
    CMovieImpl* Make(const std::string& name) { return AdoptLive(name, new CMovieImpl()); }

private:
    CMovieManager* m_previous = nullptr;
};

class SpecificDialogEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        TWorldField field;
        m_entry = CWorldObjectRegistry::AddGame(field, nullptr);
        for (const char* name : {"door", "lamp", "chest", "shelf"}) {
            auto description = std::make_unique<THidingObjectDesc>();
            description->name = name;
            description->states.resize(1);
            auto object = std::make_unique<DialogProbe>();
            object->m_pDescription = description.get();
            object->SetVisible(false);
            object->SetSelected(false);
            object->SetLockState(false);
            m_entry->objects.push_back(object.get());
            m_descriptions.push_back(std::move(description));
            m_objects.push_back(std::move(object));
        }
    }
    void TearDown() override
    {
        m_entry->objects.clear();
        CWorldObjectRegistry::ReleaseAllGames();
    }
    DialogProbe& Object(size_t i) { return *m_objects.at(i); }

    GameEntry* m_entry = nullptr;
    std::vector<std::unique_ptr<THidingObjectDesc>> m_descriptions;
    std::vector<std::unique_ptr<DialogProbe>> m_objects;
};

TEST_F(SpecificDialogEnd, ReleasesTheMovieAndRestoresTheNamedObjects)
{
    DialogMovies movies;
    CMovieImpl* stateMovie = movies.Make("state");
    stateMovie->SetVisible(false);
    m_descriptions[1]->states[0].m_pStateMovie = stateMovie;

    SpecificDialog dialog;
    dialog.m_pMovie = movies.Make("dialog");
    dialog.movie_hide_nameObject = true;
    dialog.name_object = "door";
    dialog.movie_hide_this = " lamp | chest |nobody";
    dialog.movie_disable_interaction = "shelf| ghost";
    dialog.OnMovieEnd();

    EXPECT_EQ(dialog.m_pMovie, nullptr);
    EXPECT_EQ(movies.GetLiveCount(), 1u) << "only the state's own movie is left";
    EXPECT_TRUE(Object(0).IsVisible());
    for (size_t i : {1u, 2u}) {
        EXPECT_TRUE(Object(i).IsVisible()) << i;
        EXPECT_EQ(Object(i).m_spriteShown, 1) << i;
    }
    EXPECT_TRUE(stateMovie->IsVisible());
    EXPECT_TRUE(Object(3).IsTweenIdle());
    EXPECT_FALSE(Object(3).IsVisible()) << "locking does not show";
    m_descriptions[1]->states[0].m_pStateMovie = nullptr;
}

TEST_F(SpecificDialogEnd, WithoutNamesOnlyTheMovieGoes)
{
    DialogMovies movies;
    SpecificDialog dialog;
    dialog.name_object = "door";  // not restored without its flag
    dialog.m_pMovie = movies.Make("dialog");
    dialog.OnMovieEnd();
    dialog.OnMovieEnd();
    EXPECT_EQ(movies.GetLiveCount(), 0u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_FALSE(Object(i).IsVisible()) << i;
}

TEST_F(SpecificDialogEnd, AReleasedObjectGivesBackItsDialogMovies)
{
    DialogMovies movies;
    TStateHidingObjDesc& state = m_descriptions[0]->states[0];
    state.specific_dlg.m_pMovie = movies.Make("main dialog");
    state.specific_dlg.movie_hide_this = "lamp";
    state.specific_dlg_list.resize(2);
    state.specific_dlg_list[1].m_pMovie = movies.Make("listed dialog");

    Object(0).Release();
    EXPECT_EQ(movies.GetLiveCount(), 0u);
    EXPECT_EQ(state.specific_dlg.m_pMovie, nullptr) << "the description keeps no freed movie";
    EXPECT_EQ(state.specific_dlg_list[1].m_pMovie, nullptr);
    EXPECT_TRUE(Object(1).IsVisible()) << "what the movie hid comes back";
}

}  // namespace
