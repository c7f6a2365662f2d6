#include "xml/TLocation.h"

#include "xml/PuXmlBinding.h"

void DeclareXml(pugi::XmlDecl<TPromt>& d)
{
    d.Element("token", &TPromt::token);
    d.Element("caption", &TPromt::caption);
    d.Element("text", &TPromt::text);
    d.Element("position", &TPromt::position);
    d.ItemName("promt");
}

void DeclareXml(pugi::XmlDecl<TPlayerBlockDesc>& d)
{
    using P = TPlayerBlockDesc;
    d.Element("Name", &P::Name);
    d.Element("player_index", &P::player_index);
    d.Element("global_map", &P::global_map);
    d.Element("Promts", &P::Promts);
    d.List("comics", &P::comics);
    d.List("comics_end", &P::comics_end);
    d.Element("splash_title", &P::splash_title);
    d.Element("splash_desc", &P::splash_desc);
    d.Element("splash_time", &P::splash_time);
    d.Element("Default_SubLocation", &P::Default_SubLocation);
    d.Element("Default_Game", &P::Default_Game);
    d.Element("start_game", &P::start_game);
    d.ItemName("block");
}

void DeclareXml(pugi::XmlDecl<TSubLocation>& d)
{
    using S = TSubLocation;
    d.Element("n", &S::n);
    d.Element("player_index", &S::player_index);
    d.Element("enable_default", &S::enable_default);
    d.List("enable_dependes", &S::enable_dependes);
    d.List("enable_work_dependes", &S::enable_work_dependes);
    d.List("Games", &S::Games);
    d.Element("game_data", &S::game_data);
    d.ItemName("SubLocation");
}

void DeclareXml(pugi::XmlDecl<TLocation>& d)
{
    using L = TLocation;
    d.Element("TechName", &L::TechName);
    d.Element("Resources", &L::Resources);
    d.Element("AlternativeGui", &L::AlternativeGui);
    d.Element("LevelSpritesPath", &L::LevelSpritesPath);
    d.List("MusicArray", &L::MusicArray);
    d.List("PauseMusicArray", &L::PauseMusicArray);
    d.List("Players_Desc_Blocks", &L::Players_Desc_Blocks);
    d.List("Subgame_Desc_Blocks", &L::Subgame_Desc_Blocks);
    d.List("Location", &L::Location);
    d.Element("ExtraLocations", &L::ExtraLocations);
}

void DeclareXml(pugi::XmlDecl<TExtraLocation>& d)
{
    d.Element("game", &TExtraLocation::game);
    d.Element("button", &TExtraLocation::button);
    d.ItemName("extra_location");
}

void DeclareXml(pugi::XmlDecl<TExtraLocations>& d)
{
    d.List("extra_locations", &TExtraLocations::extra_locations);
}

void TLocation::ApplySubLocationDependencies()
{
    for (TSubLocation& sub : Location) {
        if (sub.enable_dependes.empty())
            continue;
        sub.enable_default = false;
        sub.m_nState = 1;
    }
}
