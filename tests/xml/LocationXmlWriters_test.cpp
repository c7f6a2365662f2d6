// The scene layout and location writers: into a given element, and into a
// whole document text under a root of the caller's name, read back through
// the same bindings.
#include <gtest/gtest.h>

#include <cstring>
#include <pugixml.hpp>
#include <string>

#include "xml/LocationXmlWriters.h"
#include "xml/PuXmlBinding.h"
#include "xml/THOScene.h"
#include "xml/TLocation.h"

namespace {

THOScene MakeScene()
{
    THOScene scene;
    TWorldField field;
    field.index = 3;
    field.rect = TRECT{1, 2, 30, 40};
    THOObject object;
    object.name = "lamp";
    object.layer = 7;
    object.position = hgeVector(12.5f, -4.0f);
    THOObject child;
    child.name = "flame";
    object.objects.push_back(child);
    field.objects.push_back(object);
    scene.fields.push_back(field);
    return scene;
}

TLocation MakeLocation()
{
    TLocation location;
    location.TechName = "harbour";
    location.Resources = "res.xml";
    location.MusicArray = {"a.ogg", "b.ogg"};
    location.PauseMusicArray = {1.5f};
    TSubLocation sub;
    sub.n = 4;
    sub.enable_work_dependes = {"w"};
    location.Location.push_back(sub);
    return location;
}

TEST(LocationXmlWriters, ElementWritersFillTheGivenElement)
{
    pugi::xml_document document;
    pugi::xml_node sceneElement = document.append_child("Anything");
    EXPECT_TRUE(WriteSceneToXmlNode(sceneElement, MakeScene()));
    THOScene scene;
    pugi::fromXml(sceneElement, scene);
    ASSERT_EQ(scene.fields.size(), 1u);
    EXPECT_EQ(scene.fields[0].index, 3);
    EXPECT_EQ(scene.fields[0].rect.right, 30);
    ASSERT_EQ(scene.fields[0].objects.size(), 1u);
    EXPECT_EQ(scene.fields[0].objects[0].name, "lamp");
    EXPECT_EQ(scene.fields[0].objects[0].layer, 7);
    EXPECT_EQ(scene.fields[0].objects[0].position.x, 12.5f);
    ASSERT_EQ(scene.fields[0].objects[0].objects.size(), 1u);
    EXPECT_EQ(scene.fields[0].objects[0].objects[0].name, "flame");

    pugi::xml_node locationElement = document.append_child("Other");
    EXPECT_TRUE(WriteLocationToXmlNode(locationElement, MakeLocation()));
    EXPECT_STREQ(locationElement.child("TechName").text().get(), "harbour");
    TLocation location;
    pugi::fromXml(locationElement, location);
    EXPECT_EQ(location.Resources, "res.xml");
    EXPECT_EQ(location.MusicArray, (std::vector<std::string>{"a.ogg", "b.ogg"}));
    ASSERT_EQ(location.Location.size(), 1u);
    EXPECT_EQ(location.Location[0].n, 4);
}

TEST(LocationXmlWriters, TextWritersMakeAWholeDocument)
{
    long length = -5;
    std::unique_ptr<char[]> text = WriteLocationToXmlText(MakeLocation(), "LocationDesc", length);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(length, static_cast<long>(std::strlen(text.get())));
    EXPECT_NE(std::string(text.get()).find("\n\t<TechName>harbour</TechName>"), std::string::npos);
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(text.get()));
    pugi::xml_node root = document.document_element();
    EXPECT_STREQ(root.name(), "LocationDesc");
    EXPECT_EQ(root.next_sibling(), pugi::xml_node());
    TLocation location;
    pugi::fromXml(root, location);
    EXPECT_EQ(location.TechName, "harbour");
    EXPECT_EQ(location.PauseMusicArray, std::vector<float>{1.5f});
    ASSERT_EQ(location.Location.size(), 1u);
    EXPECT_EQ(location.Location[0].enable_work_dependes, std::vector<std::string>{"w"});

    text = WriteSceneToXmlText(MakeScene(), "Scene", length);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(length, static_cast<long>(std::strlen(text.get())));
    ASSERT_TRUE(document.load_string(text.get()));
    EXPECT_STREQ(document.document_element().name(), "Scene");
    EXPECT_TRUE(document.document_element().child("fields"));
    THOScene scene;
    pugi::fromXml(document.document_element(), scene);
    ASSERT_EQ(scene.fields.size(), 1u);
    ASSERT_EQ(scene.fields[0].objects.size(), 1u);
    EXPECT_EQ(scene.fields[0].objects[0].objects[0].name, "flame");
}

TEST(LocationXmlWriters, TextWritersRefuseAMissingRootName)
{
    long length = 42;
    EXPECT_EQ(WriteSceneToXmlText(MakeScene(), nullptr, length), nullptr);
    EXPECT_EQ(WriteSceneToXmlText(MakeScene(), "", length), nullptr);
    EXPECT_EQ(WriteLocationToXmlText(MakeLocation(), nullptr, length), nullptr);
    EXPECT_EQ(WriteLocationToXmlText(MakeLocation(), "", length), nullptr);
    EXPECT_EQ(length, 42);
}

}  // namespace
