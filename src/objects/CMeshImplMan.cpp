// Mesh templates are read here by hand with pugixml, following the rules
// of the XML binding layer (element names compared without regard to case,
// unknown children ignored); the binding layer takes this reader over once
// it exists.
#include "objects/CMeshImplMan.h"

#include <cctype>
#include <pugixml.hpp>

#include "objects/CMeshImpl.h"
#include "engine/core/hge.h"
#include "engine/core/system_services.h"
#include "engine/resources/xml_value_readers.h"
#include "platform/Platform.h"

namespace {

bool SameNameIgnoringCase(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b) {
        if (std::tolower(static_cast<unsigned char>(*a)) != std::tolower(static_cast<unsigned char>(*b)))
            return false;
    }
    return *a == *b;
}

// The child element of that name, compared without regard to case.
pugi::xml_node FindChild(const pugi::xml_node& node, const char* name)
{
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && SameNameIgnoringCase(child.name(), name))
            return child;
    }
    return {};
}

TMeshImpl ReadTemplate(const pugi::xml_node& node)
{
    TMeshImpl t;
    if (pugi::xml_node child = FindChild(node, "base"))
        t.base = XmlReadChildVector(node, child.name(), t.base);
    if (pugi::xml_node child = FindChild(node, "speed"))
        t.speed = XmlReadChildVector(node, child.name(), t.speed);
    if (pugi::xml_node child = FindChild(node, "vector"))
        t.vector = XmlReadChildVector(node, child.name(), t.vector);
    if (pugi::xml_node child = FindChild(node, "anim"))
        t.anim = child.child_value();
    if (pugi::xml_node child = FindChild(node, "type"))
        t.type = XmlReadChildInt(node, child.name(), t.type);
    return t;
}

// Parses the file from disk, else through the engine's file loading. False
// without a message when it cannot be read; a parse failure shows the
// message box and answers false too.
bool LoadDocument(const std::string& path, pugi::xml_document* doc)
{
    pugi::xml_parse_result parsed;
    const std::string diskPath = platform::ResolvePath(path);
    if (platform::FileExists(diskPath)) {
        parsed = doc->load_file(diskPath.c_str());
        if (parsed.status == pugi::status_file_not_found || parsed.status == pugi::status_io_error)
            return false;
    } else {
        HGE* hge = HGE::Create(HGE_VERSION);
        if (!hge)
            return false;
        uint32_t size = 0;
        void* data = hge->Resource_Load(path.c_str(), &size);
        if (!data) {
            hge->Release();
            return false;
        }
        parsed = doc->load_buffer(data, size);
        hge->Resource_Free(data);
        hge->Release();
    }
    if (!parsed) {
        ShowMessage("Error opening XML file", "File " + path + " corrupted.\nErrore: " + parsed.description(),
                    platform::MessageIcon::Warning);
        return false;
    }
    return true;
}

}  // namespace

CMeshImplMan::CMeshImplMan() = default;
CMeshImplMan::~CMeshImplMan() = default;

CMeshImplMan& CMeshImplMan::Instance()
{
    static CMeshImplMan manager;
    return manager;
}

bool CMeshImplMan::LoadTemplates()
{
    return Instance().Load(kTemplateFile);
}

bool CMeshImplMan::Load(const std::string& path)
{
    m_templates.clear();
    pugi::xml_document doc;
    if (!LoadDocument(path, &doc))
        return false;
    const pugi::xml_node root = doc.document_element();
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element)
            m_templates.push_back(ReadTemplate(child));
    }
    return true;
}

std::unique_ptr<CMeshImpl> CMeshImplMan::CreateMesh(int index, float speedX, float speedY, float amplitudeX,
                                                    float amplitudeY, float columns, float rows) const
{
    const TMeshImpl* t = GetTemplate(index);
    if (!t) {
        return std::make_unique<CMeshImpl>(static_cast<int>(columns), static_cast<int>(rows),
                                           hgeVector(speedX, speedY), hgeVector(amplitudeX, amplitudeY), -1);
    }
    auto mesh = std::make_unique<CMeshImpl>(static_cast<int>(t->base.x), static_cast<int>(t->base.y), t->speed,
                                            t->vector, t->type);
    if (!t->anim.empty())
        mesh->LoadAnimation(t->anim);
    return mesh;
}

const TMeshImpl* CMeshImplMan::GetTemplate(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_templates.size())
        return nullptr;
    return &m_templates[static_cast<size_t>(index)];
}
