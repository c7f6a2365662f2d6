#include "gui/widgets/PopupDialogs.h"

namespace {

struct PopupRequest {
    std::string dialog;
    std::string text;
    int count = 0;
};

PopupRequest g_popupRequest;

}  // namespace

void PopupDialogs::Hide()
{
}

void PopupDialogs::UpdateTimer(float dt)
{
    (void)dt;
}

void PopupDialogs::RenderCurrent(const RenderState& state)
{
    (void)state;
}

void ReleasePopupDialogs()
{
}

PopupDialogs* GetPopupDialogs()
{
    return nullptr;
}

void PopupDialogs::ShowFromParam(const std::string& param)
{
    const size_t bar = param.find('|');
    g_popupRequest.dialog = param.substr(0, bar);
    g_popupRequest.text = bar == std::string::npos ? std::string() : param.substr(bar + 1);
    ++g_popupRequest.count;
}

const std::string& PopupDialogs::GetRequestedDialog()
{
    return g_popupRequest.dialog;
}

const std::string& PopupDialogs::GetRequestedText()
{
    return g_popupRequest.text;
}

int PopupDialogs::GetRequestCount()
{
    return g_popupRequest.count;
}
