// The resource manager: objects made on first request and cached, the
// get-or-load operations, groups, sprite folders and what each kind makes.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ResourceScriptKit.h"
#include "engine/resources/ResDesc.h"
#include "engine/render/hgeAnimation.h"
#include "engine/render/hgeDistortionMesh.h"
#include "engine/resources/hgeFont.h"
#include "engine/render/hgeParticleSystem.h"
#include "engine/resources/hgeResourceManager.h"
#include "engine/render/hgeSprite.h"
#include "engine/resources/hgeStringTable.h"

namespace {

class ResourceManager : public ::testing::Test {
protected:
    void Load(const std::string& text)
    {
        env.Write("Data/main.res", text);
        env.ClearLog();
        rm.ChangeScript("Data/main.res");
        reskit::Counts() = reskit::FileCounts();
    }
    const reskit::FileCounts& Files() const { return reskit::Counts(); }

    reskit::ScriptEnv env;
    hgeResourceManager rm;
};

TEST_F(ResourceManager, MakesASpriteOnceWithItsSettingsAndAgainAfterAPurge)
{
    Load("Sprite s { rect = 2, 3, 10, 20 hotspot = 3, 4 blendmode = COLORADD color = 11223344 zorder = 0.25\n"
         "  flip = true, true }");
    hgeSprite* sprite = rm.GetSprite("s");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(rm.GetSprite("s"), sprite);

    EXPECT_EQ(sprite->GetTexture(), nullptr) << "no texture: the sprite is still made";
    float x = 0, y = 0, w = 0, h = 0;
    sprite->GetTextureRect(&x, &y, &w, &h);
    EXPECT_EQ(x, 2.0f);
    EXPECT_EQ(y, 3.0f);
    EXPECT_EQ(w, 10.0f);
    EXPECT_EQ(h, 20.0f);
    for (int corner = 0; corner < 4; ++corner) {
        EXPECT_EQ(sprite->GetColor(corner), 0x11223344u) << corner;
        EXPECT_FLOAT_EQ(sprite->GetZ(corner), 0.25f) << corner;
    }
    EXPECT_EQ(sprite->GetBlendMode(), 3);
    float hx = 0, hy = 0;
    sprite->GetHotSpot(&hx, &hy);
    EXPECT_EQ(hx, 3.0f) << "the hot spot is not flipped";
    EXPECT_EQ(hy, 4.0f);
    bool flipX = false, flipY = false;
    sprite->GetFlip(&flipX, &flipY);
    EXPECT_TRUE(flipX);
    EXPECT_TRUE(flipY);

    // After a purge the entry makes a fresh sprite from its description.
    sprite->SetColor(0xFF000000);
    rm.Purge(0);
    hgeSprite* again = rm.GetSprite("s");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetColor(0), 0x11223344u);

    EXPECT_EQ(rm.GetSprite(""), nullptr);
    EXPECT_EQ(rm.GetSprite(nullptr), nullptr);
    EXPECT_EQ(rm.GetSprite("S"), nullptr) << "names are exact";
}

TEST_F(ResourceManager, AFailedGetKeepsNothingAndTriesAgain)
{
    Load("Resource r { filename = \"data.bin\" }");
    EXPECT_EQ(rm.GetResource("r"), nullptr);
    env.Write("data.bin", "payload");
    void* data = rm.GetResource("r");
    ASSERT_NE(data, nullptr);
    EXPECT_STREQ(static_cast<const char*>(data), "payload");
    EXPECT_EQ(rm.GetResource("r"), data);
    EXPECT_EQ(Files().loads.at("data.bin"), 2) << "the failed load was not cached, the good one is";
}

TEST_F(ResourceManager, GetOrLoadRegistersWhatItLoadsAndNothingElse)
{
    Load("");
    env.Write("plain.txt", "text");
    void* data = rm.GetResource("plain.txt", 4);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(rm.GetResource("plain.txt"), data);
    EXPECT_EQ(Files().loads.at("plain.txt"), 1);
    auto* entry = static_cast<RResource*>(rm.FindRes(RES_RESOURCE, "plain.txt"));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->filename, "plain.txt");
    EXPECT_EQ(entry->resgroup, 4);

    EXPECT_EQ(rm.GetResource("missing.txt"), nullptr);
    EXPECT_EQ(rm.GetTexture("missing.png"), nullptr);
    EXPECT_EQ(rm.GetResCount(RES_RESOURCE), 1u);
    EXPECT_EQ(rm.GetResCount(RES_TEXTURE), 0u);

    // The sound slots answer 0, so nothing is ever registered for them.
    env.Write("s.ogg", "OggS");
    EXPECT_EQ(rm.GetEffect("s.ogg"), 0u);
    EXPECT_EQ(rm.GetMusic("s.ogg"), 0u);
    EXPECT_EQ(rm.GetStream("s.ogg"), 0u);
    EXPECT_EQ(rm.GetResCount(RES_EFFECT) + rm.GetResCount(RES_MUSIC) + rm.GetResCount(RES_STREAM), 0u);
    EXPECT_EQ(rm.GetTarget("none"), nullptr);

    // A string table is made even for a missing file, and registered.
    hgeStringTable* table = rm.GetStringTable("Data/strings.txt", 2);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(rm.GetStringTable("Data/strings.txt"), table);
    auto* tableEntry = static_cast<RStringTable*>(rm.FindRes(RES_STRTABLE, "Data/strings.txt"));
    ASSERT_NE(tableEntry, nullptr);
    EXPECT_EQ(tableEntry->filename, "Data/strings.txt");
    EXPECT_EQ(tableEntry->resgroup, 2);
}

TEST_F(ResourceManager, PrecacheAndPurgeWorkByGroup)
{
    env.Write("a.bin", "a");
    env.Write("b.bin", "b");
    env.Write("c.bin", "c");
    Load("Resource c { filename = \"c.bin\" resgroup = 1 }\n"
         "Resource b { filename = \"b.bin\" resgroup = 2 }\n"
         "Resource a { filename = \"a.bin\" resgroup = 1 }\n"
         "Font f { resgroup = 2 }\n");

    EXPECT_TRUE(rm.Precache(1));
    EXPECT_EQ(Files().order, (std::vector<std::string>{"a.bin", "c.bin"})) << "by name within a kind";
    rm.Purge(2);
    EXPECT_TRUE(Files().freed.empty());
    rm.Purge(1);
    EXPECT_EQ(Files().freed, (std::vector<std::string>{"a.bin", "c.bin"}));

    EXPECT_TRUE(rm.Precache(0));
    EXPECT_EQ(Files().order, (std::vector<std::string>{"a.bin", "c.bin", "a.bin", "b.bin", "c.bin"}));
    hgeFont* font = rm.GetFont("f");
    ASSERT_NE(font, nullptr);
    font->SetScale(9.0f);
    rm.Purge(2);
    EXPECT_EQ(Files().freed.back(), "b.bin");
    EXPECT_FLOAT_EQ(rm.GetFont("f")->GetScale(), 1.0f) << "group 2's font was freed and is made anew";

    // Everything still held is given back when the entries go.
    rm.RemoveAll();
    EXPECT_TRUE(Files().live.empty());
    EXPECT_EQ(rm.GetResource("a"), nullptr);
    for (int kind = 0; kind < RES_KIND_COUNT; ++kind)
        EXPECT_EQ(rm.GetResCount(kind), 0u) << kind;
}

TEST_F(ResourceManager, PrecacheStopsAtTheFirstEntryThatCannotBeHad)
{
    env.Write("a.bin", "a");
    env.Write("c.bin", "c");
    Load("Resource a { filename = \"a.bin\" }\nResource b { filename = \"b.bin\" }\nResource c { filename = \"c.bin\" }");
    EXPECT_FALSE(rm.Precache(0));
    EXPECT_EQ(Files().order, (std::vector<std::string>{"a.bin", "b.bin"}));

    // Sounds never load, so a script with one never precaches fully.
    env.Write("b.bin", "b");
    EXPECT_TRUE(rm.Precache(0));
    Load("Sound s { filename = \"a.bin\" }\nResource a { filename = \"a.bin\" }");
    EXPECT_FALSE(rm.Precache(0));
}

TEST_F(ResourceManager, TheManagerGivesBackEverythingWhenItGoes)
{
    env.Write("a.bin", "a");
    env.Write("Data/main.res", "Resource a { filename = \"a.bin\" }\nSprite s { }\nFont f { }");
    {
        hgeResourceManager local("Data/main.res");
        reskit::Counts() = reskit::FileCounts();
        ASSERT_NE(local.GetResource("a"), nullptr);
        ASSERT_NE(local.GetSprite("s"), nullptr);
        ASSERT_NE(local.GetFont("f"), nullptr);
        EXPECT_EQ(Files().live.size(), 1u);
    }
    EXPECT_TRUE(Files().live.empty());
    EXPECT_EQ(Files().freed, (std::vector<std::string>{"a.bin"}));
}

TEST_F(ResourceManager, EachKindMakesItsObjectFromItsDescription)
{
    Load("Sprite spr { color = 80808080 }\n"
         "Animation a { rect = 0, 0, 16, 16 frames = 6 fps = 10 mode = REVERSE, NOLOOP min_limit = 0.5 max_limit = 2\n"
         "  color = FF00FF00 zorder = 0.7 blendmode = ZWRITE }\n"
         "Font f { filename = \"Data/a.fnt\" mipmap = true color = \"7F123456\" scale = 2 proportion = 0.5 rotation = 0.25\n"
         "  tracking = 3 spacing = 1.5 }\n"
         "Particle p { filename = \"Data/fx.psi\" sprite = spr }\n"
         "Particle q { filename = \"Data/fx.psi\" sprite = nothing }\n"
         "Distortion d { rect = 0, 0, 64, 32 mesh = 3, 2 blendmode = COLORADD color = 10203040 zorder = 0.1 }\n"
         "StringTable t { filename = \"Data/strings.txt\" }\n");
    EXPECT_EQ(env.Log(), "");

    hgeAnimation* anim = rm.GetAnimation("a");
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(rm.GetAnimation("a"), anim);
    EXPECT_EQ(anim->GetFrames(), 6);
    EXPECT_FLOAT_EQ(anim->GetSpeed(), 10.0f);
    EXPECT_EQ(anim->GetMode(), 1);
    EXPECT_EQ(anim->GetFrame(), 5) << "the mode is set with rewinding: reversed, it starts at the last frame";
    float dmin = 0, dmax = 0;
    anim->GetDelayLimits(&dmin, &dmax);
    EXPECT_FLOAT_EQ(dmin, 0.5f);
    EXPECT_FLOAT_EQ(dmax, 2.0f);
    EXPECT_EQ(anim->GetColor(3), 0xFF00FF00u);
    EXPECT_FLOAT_EQ(anim->GetZ(2), 0.7f);
    EXPECT_EQ(anim->GetBlendMode(), 6);

    hgeFont* font = rm.GetFont("f");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->GetFileName(), "Data/a.fnt");
    EXPECT_TRUE(font->GetMipmap());
    EXPECT_EQ(font->GetColor(), 0x7F123456u);
    EXPECT_FLOAT_EQ(font->GetScale(), 2.0f);
    EXPECT_FLOAT_EQ(font->GetProportion(), 0.5f);
    EXPECT_FLOAT_EQ(font->GetRotation(), 0.25f);
    EXPECT_FLOAT_EQ(font->GetTracking(), 3.0f);
    EXPECT_FLOAT_EQ(font->GetSpacing(), 1.5f);

    hgeParticleSystem* ps = rm.GetParticleSystem("p");
    ASSERT_NE(ps, nullptr);
    EXPECT_EQ(ps->GetInfo().sprite, rm.GetSprite("spr")) << "the system draws with the named sprite entry's sprite";
    EXPECT_EQ(ps->GetFileName(), "Data/fx.psi");
    ASSERT_NE(rm.GetParticleSystem("q"), nullptr);
    EXPECT_EQ(rm.GetParticleSystem("q")->GetInfo().sprite, nullptr);

    hgeDistortionMesh* mesh = rm.GetDistortionMesh("d");
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetColumns(), 3);
    EXPECT_EQ(mesh->GetRows(), 2);
    EXPECT_EQ(mesh->GetBlendMode(), 3);
    EXPECT_EQ(mesh->GetTexture(), nullptr);
    EXPECT_EQ(mesh->GetColor(2, 1), 0x10203040u) << "every node is reset to the colour";
    EXPECT_FLOAT_EQ(mesh->GetZ(0, 0), 0.1f);
    const hgeVertex* corner = mesh->GetNode(2, 1);
    ASSERT_NE(corner, nullptr);
    EXPECT_FLOAT_EQ(corner->x, 64.0f) << "laid over the rectangle";
    EXPECT_FLOAT_EQ(corner->y, 32.0f);

    hgeStringTable* table = rm.GetStringTable("t");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetFileName(), "Data/strings.txt");

    EXPECT_EQ(rm.GetAnimation("spr"), nullptr) << "each kind has its own names";
    EXPECT_EQ(rm.GetFont(nullptr), nullptr);
}

// --------------------------------------------------------- sprite folders --

std::map<std::string, std::vector<std::string>>& Listings()
{
    static std::map<std::string, std::vector<std::string>> listings;
    return listings;
}
std::vector<std::string>& Asked()
{
    static std::vector<std::string> asked;
    return asked;
}

int ListFolder(const char* folder, std::vector<std::string>* out)
{
    Asked().push_back(folder);
    for (const std::string& file : Listings()[folder])
        out->push_back(file);
    return 0;
}

TEST_F(ResourceManager, ASpriteFolderMakesATextureAndSpriteForEveryImage)
{
    Listings() = {
        {"data/sprites/items/",
         {"data/sprites/items/keys/Gold.png", "data/sprites/items/Note.PNG", "data/sprites/items/readme.txt",
          "data/sprites/items/a.b/c.jpg", "data\\sprites\\items\\sub\\data/sprites/items/x.png", "png"}},
        {"data/other/", {"data/other/keys/gold.png"}},
    };
    Asked().clear();
    env.hge()->System_SetStateFuncEnum(HGE_ENUMFUNC, ListFolder);
    Load("SptFolder folders {\n path = \"Data\\Sprites\\Items\\\\\"\n path = data/other\n resgroup = 2 }\n"
         "SptFolder again { }\n");
    EXPECT_EQ(env.Log(),
              "Data/main.res, line 4: Unsupported resource parameter 'resgroup'.\n"
              "Data/main.res, line 5: Resource 'again' of the same type already has been defined.\n");
    EXPECT_EQ(Asked(), (std::vector<std::string>{"data/sprites/items/", "data/other/"}));

    auto* folder = static_cast<RSpriteFolder*>(rm.FindRes(RES_SPTFOLDER, "SPTFOLDER"));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->paths, (std::vector<std::string>{"data/sprites/items/", "data/other/"}));

    // Keys: below the folder, lower case, no extension, "/" made "_"; upper-
    // case extensions and other files do not count.
    for (const char* key : {"keys_gold", "a.b_c", "sub_x"}) {
        auto* texture = static_cast<RTexture*>(rm.FindRes(RES_TEXTURE, key));
        auto* sprite = static_cast<RSprite*>(rm.FindRes(RES_SPRITE, key));
        ASSERT_NE(texture, nullptr) << key;
        ASSERT_NE(sprite, nullptr) << key;
        EXPECT_EQ(sprite->texname, key);
        EXPECT_EQ(sprite->w, 0.0f) << "the sprite shows the whole texture";
        EXPECT_FALSE(texture->mipmap);
        EXPECT_EQ(texture->resgroup, 0);
    }
    EXPECT_EQ(rm.GetResCount(RES_TEXTURE), 3u);
    EXPECT_EQ(rm.GetResCount(RES_SPRITE), 3u);
    EXPECT_EQ(rm.GetSpriteTexturePath("keys_gold"), "data/other/keys/gold.png") << "the later listing wins";
    EXPECT_EQ(rm.GetSpriteTexturePath("sub_x"), "data\\sprites\\items\\sub\\data/sprites/items/x.png")
        << "the file name is the listed path as given";
}

TEST_F(ResourceManager, WithoutAFolderListerASpriteFolderBlockIsLeftUnread)
{
    Load("SptFolder f { path = \"a\" }\nTexture t { }");
    EXPECT_EQ(env.Log(), "Data/main.res, line 1: Unrecognized resource specificator 'path'.\n");
    EXPECT_EQ(rm.GetResCount(RES_SPTFOLDER), 0u);
    EXPECT_NE(rm.FindRes(RES_TEXTURE, "t"), nullptr);
}

TEST_F(ResourceManager, SpriteTexturePathFollowsTheSpritesTextureEntry)
{
    Load("Texture t { filename = \"img/t.png\" }\nSprite s { texture = t }\nSprite loose { texture = \"img/u.png\" }");
    EXPECT_EQ(rm.GetSpriteTexturePath("s"), "img/t.png");
    const std::string* own = rm.FindSpriteTexturePath("s");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own, &static_cast<RTexture*>(rm.FindRes(RES_TEXTURE, "t"))->filename);
    EXPECT_EQ(rm.GetSpriteTexturePath("loose"), "");
    EXPECT_EQ(rm.FindSpriteTexturePath("loose"), nullptr);
    EXPECT_EQ(rm.GetSpriteTexturePath("none"), "");
    EXPECT_EQ(rm.GetSpriteTexturePath(nullptr), "");
}

// --------------------------------------------------------------- textures --

TEST_F(ResourceManager, TexturesAreLoadedByNameOrFileAndRegistered)
{
    reskit::WritePng(env.dir() + "/img/a.png", 16, 8, 0xFF336699);
    reskit::WritePng(env.dir() + "/img/b.png", 4, 2, 0xFFFFFFFF);
    Load("Texture ta { filename = \"img/a.png\" }\n"
         "Sprite whole { texture = ta }\n"
         "Sprite byfile { texture = \"img/b.png\" rect = 1, 0, 2, 2 }\n"
         "Distortion d { texture = ta rect = 0, 0, 16, 8 }\n");

    HTEXTURE ta = rm.GetTexture("ta");
    ASSERT_NE(ta, nullptr) << "texture loading is not available";
    EXPECT_EQ(rm.GetTexture("ta"), ta);
    EXPECT_EQ(rm.GetSprite("whole")->GetTexture(), ta);
    EXPECT_EQ(rm.GetSprite("whole")->GetWidth(), 16.0f) << "a sprite of size 0 shows its whole texture";
    EXPECT_EQ(rm.GetDistortionMesh("d")->GetTexture(), ta);

    // A texture name that is a file: loaded once, registered under it.
    hgeSprite* byfile = rm.GetSprite("byfile");
    ASSERT_NE(byfile->GetTexture(), nullptr);
    auto* registered = static_cast<RTexture*>(rm.FindRes(RES_TEXTURE, "img/b.png"));
    ASSERT_NE(registered, nullptr);
    EXPECT_EQ(registered->filename, "img/b.png");
    EXPECT_EQ(rm.GetTexture("img/b.png"), byfile->GetTexture());
    EXPECT_EQ(rm.GetResCount(RES_TEXTURE), 2u);
    EXPECT_EQ(byfile->GetWidth(), 2.0f);
}

TEST_F(ResourceManager, GetSpriteFromFileCoversTheWholeImage)
{
    reskit::WritePng(env.dir() + "/img/c.png", 32, 16, 0xFF000000);
    Load("");
    hgeSprite* sprite = rm.GetSpriteFromFile("img/c.png");
    ASSERT_NE(sprite, nullptr) << "texture loading is not available";
    float x = 1, y = 1, w = 0, h = 0;
    sprite->GetTextureRect(&x, &y, &w, &h);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(w, 32.0f);
    EXPECT_EQ(h, 16.0f);
    EXPECT_EQ(rm.GetSprite("img/c.png"), sprite);
    EXPECT_EQ(rm.GetSpriteTexturePath("img/c.png"), "img/c.png");

    // Asked again, the sprite entry is made anew; the first sprite stays
    // valid for whoever still holds it.
    hgeSprite* second = rm.GetSpriteFromFile("img/c.png");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, sprite);
    EXPECT_EQ(second->GetTexture(), sprite->GetTexture());
    EXPECT_EQ(sprite->GetWidth(), 32.0f);
    EXPECT_EQ(rm.GetResCount(RES_SPRITE), 1u);
    EXPECT_EQ(rm.GetResCount(RES_TEXTURE), 1u);

    EXPECT_EQ(rm.GetSpriteFromFile("img/missing.png"), nullptr);
    EXPECT_EQ(rm.GetResCount(RES_SPRITE), 1u);
    EXPECT_EQ(rm.GetSpriteFromFile(nullptr), nullptr);
}

// The game's own script parses cleanly and its entries can be made.
TEST(DemoResourceScript, ParsesWithoutADiagnosticAndMakesItsEntries)
{
    reskit::ScriptEnv env;
    // The script names its files relative to the game's folder; only read.
    std::filesystem::current_path(std::filesystem::path(QUORVANE_SOURCE_DIR) / "demo");
    {
        hgeResourceManager rm("Data/main.res");
        EXPECT_EQ(env.Log(), "");
        hgeSprite* badge = rm.GetSprite("spt_badge");
        hgeSprite* red = rm.GetSprite("spt_badge_red");
        hgeAnimation* dot = rm.GetAnimation("anim_dot");
        ASSERT_NE(badge, nullptr);
        ASSERT_NE(red, nullptr);
        ASSERT_NE(dot, nullptr);
        ASSERT_NE(badge->GetTexture(), nullptr) << "Data/Images/demo_sheet.png";
        EXPECT_EQ(env.hge()->Texture_GetWidth(badge->GetTexture()), 256);
        EXPECT_EQ(red->GetTexture(), badge->GetTexture());
        float hx = 0, hy = 0;
        red->GetHotSpot(&hx, &hy);
        EXPECT_EQ(hx, 32.0f) << "inherited from the blue badge";
        EXPECT_EQ(dot->GetFrames(), 8);
        EXPECT_NE(rm.FindRes(RES_EFFECT, "snd_click"), nullptr);
        EXPECT_TRUE(std::filesystem::exists("Data/Sounds/click.ogg"));
    }
    std::filesystem::current_path(env.dir());
}

}  // namespace
