#include "engine/core/system_services.h"

#include <cstring>
#include <pugixml.hpp>
#include <string>

#include "engine/core/hge.h"

namespace {

// Collects the printed document chunk by chunk.
class xml_string_writer : public pugi::xml_writer {
public:
    std::string result;

    void write(const void* data, size_t size) override
    {
        result.append(static_cast<const char*>(data), size);
    }
};

}  // namespace

bool GetXMLPugiData(const pugi::xml_document& doc, char** data, long* length)
{
    xml_string_writer writer;
    doc.print(writer, "\t", pugi::format_indent, pugi::encoding_auto);

    const size_t len = writer.result.size();
    char* buffer = new char[len + 1];
    std::memset(buffer, 0, len + 1);
    std::memcpy(buffer, writer.result.data(), len);
    if (data)
        *data = buffer;
    else
        delete[] buffer;
    if (length)
        *length = static_cast<long>(len);
    return true;
}

bool IsWindows6OrLater()
{
    return true;
}

void ShowMessage(const std::string& title, const std::string& text, platform::MessageIcon icon)
{
    // Logged before the box: the box waits for the player, and a game
    // killed while it waits still leaves the reason in the log.
    if (g_pHGE)
        g_pHGE->System_Log("%s: %s", title.c_str(), text.c_str());
    platform::ShowMessageBox(title, text, icon);
}

void ReportCorruptFile(const char* path, const char* description)
{
    static constexpr const char* kTitle = "Error opening XML file";
    std::string text = "File ";
    text += path ? path : "";
    text += " corrupted.\nErrore: ";
    text += description ? description : "";
    ShowMessage(kTitle, text, platform::MessageIcon::Warning);
}
