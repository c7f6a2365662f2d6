// Stopping a world object's movie: an answer movie playing inside it goes
// first and alone; then the movie ends for good, with its voice lines in
// the automatic test's list, the object's own listeners dropped, the state
// timer run out and the movie handed back for release.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/CommandLine.h"
#include "media/CMovieImpl.h"
#include "media/MovieDialogAnswers.h"
#include "media/VoiceOverLog.h"
#include "objects/CEventsManager.h"
#include "scene/CWorldObject.h"
#include "scene/THidingObjectDesc.h"
#include "support/EngineFixture.h"
#include "support/TemplateMovieManager.h"
#include "xml/TVeskarMovie.h"

namespace {

constexpr int kStopGameGroup = 1;
constexpr int kStopMovieEnd = 26;

void StopNoteEvent(void*, void*) {}

std::string StopReadList()
{
    std::ifstream in(kVoiceOverLogPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TLayerMovie StopVoicedLayer(const std::string& token)
{
    TLayerMovie layer;
    layer.life_time = 10.0f;
    layer.resource_text = token;
    return layer;
}

class WorldObjectMovieStop : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedFlags = g_appFlags;
        m_savedDir = std::filesystem::current_path();
        test::ScratchDir(true);
        movies.Define("answer", 1.0f);
        TVeskarMovie& talk = movies.templates["talk"];
        talk.life_time = 10.0f;
        talk.Layers = {StopVoicedLayer("VO_HELLO"), StopVoicedLayer(""), StopVoicedLayer("VO_BYE")};
        desc.states.resize(1);
        object->m_pDescription = &desc;
        object->SetStateTimer(5.0f);
    }
    void TearDown() override
    {
        CEventsManager::RemoveContext(&other, -1);
        CEventsManager::RemoveContext(static_cast<const CEventObject*>(object.get()), -1);
        object->m_pObjectMovie = nullptr;
        g_appFlags = m_savedFlags;
        std::filesystem::current_path(m_savedDir);
    }

    test::TemplateMovieManager movies;
    THidingObjectDesc desc;
    intrusive_ptr<CWorldObject> object{new CWorldObject(nullptr)};
    CEventObject other;

private:
    AppFlags m_savedFlags;
    std::filesystem::path m_savedDir;
};

TEST_F(WorldObjectMovieStop, AnAnswerMovieGoesFirstThenTheMovieEndsWithItsVoiceLines)
{
    for (bool autoTest : {false, true}) {
        SCOPED_TRACE(autoTest);
        g_appFlags.autoTest = autoTest;
        std::filesystem::remove_all("Logs");
        CMovieImpl* movie = movies.CreateMovie("talk");
        ASSERT_NE(movie, nullptr);
        movie->Update(0.0f);
        object->m_pObjectMovie = movie;
        CEventsManager::AddListener(kStopGameGroup, kStopMovieEnd, CEventsManager::AnySender,
                                    static_cast<const CEventObject*>(object.get()), StopNoteEvent, false);
        CEventsManager::AddListener(kStopGameGroup, kStopMovieEnd, CEventsManager::AnySender, &other, StopNoteEvent,
                                    false);

        // The player picked an answer: its movie plays inside the object's.
        TLayerMovieDialogAnswer picked;
        picked.movie = "answer";
        CLayerDialogAnswer answer(movie, &picked);
        movie->OnAnswerClicked(&answer);
        ASSERT_EQ(movie->GetAnswerMovies().size(), 1u);
        CMovieImpl* answerMovie = movie->GetAnswerMovies().front();

        object->StopMovie(true);
        EXPECT_FALSE(movies.IsLive(answerMovie)) << "the answer movie is released";
        EXPECT_EQ(object->m_pObjectMovie, movie) << "the object's movie plays on";
        EXPECT_FALSE(movie->IsEndProcessed());
        EXPECT_EQ(object->GetStateTimer(), 5.0f);
        EXPECT_EQ(CEventsManager::CountEntries(kStopGameGroup, kStopMovieEnd, CEventsManager::AnySender), 2);
        EXPECT_FALSE(std::filesystem::exists(kVoiceOverLogPath));

        object->StopMovie(false);
        EXPECT_EQ(object->m_pObjectMovie, nullptr);
        EXPECT_TRUE(movie->IsEndProcessed()) << "stopped";
        EXPECT_EQ(movies.GetPendingCount(), 1u) << "and queued for release";
        EXPECT_EQ(object->GetStateTimer(), -1.0f);
        EXPECT_EQ(CEventsManager::CountEntries(kStopGameGroup, kStopMovieEnd, CEventsManager::AnySender), 1)
            << "only the object's own listeners go";
        if (autoTest) {
            EXPECT_EQ(StopReadList(), "<Element> \n\t<Token>VO_HELLO</Token> \n\t<Text>VO_HELLO</Text> \n</Element> \n"
                                      "<Element> \n\t<Token>VO_BYE</Token> \n\t<Text>VO_BYE</Text> \n</Element> \n");
        } else {
            EXPECT_FALSE(std::filesystem::exists(kVoiceOverLogPath)) << "the list is the automatic test's";
        }

        object->StopMovie(false);  // nothing left to stop
        EXPECT_EQ(movies.GetPendingCount(), 1u);
        movies.ReleaseAllPending();
        CEventsManager::RemoveContext(&other, -1);
        object->SetStateTimer(5.0f);
    }
}

}  // namespace
