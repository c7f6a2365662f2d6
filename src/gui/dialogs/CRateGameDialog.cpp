#include "gui/dialogs/CRateGameDialog.h"

#include <pugixml.hpp>

#include "gui/core/GuiEvents.h"
#include "gui/widgets/ZoomableImage.h"
#include "objects/CEventsManager.h"
#include "xml/bound_xml_loader.h"

namespace {

void RateOnPictureClicked(void*, void* context)
{
    static_cast<CRateGameDialog*>(static_cast<CEventObject*>(context))->OnPictureClicked();
}

}  // namespace

CRateGameDialog::CRateGameDialog() = default;
CRateGameDialog::~CRateGameDialog() = default;

bool CRateGameDialog::Init()
{
    CXDialog::Init();
    const std::string& path = GetParamValue("data_file");
    if (!path.empty()) {
        pugi::xml_document doc;
        if (bound_xml::LoadDocument(doc, path.c_str())) {
            for (pugi::xml_node node : doc.child("params").children("zoomable_image")) {
                auto zoomable = std::make_unique<ZoomableImage>(GetChildInterface());
                zoomable->Load(node);
                m_pZoomable = std::move(zoomable);
            }
        }
    }
    if (m_pZoomable && m_pZoomable->GetParent()) {
        CEventsManager::AddListener(0, GUI_EVENT_CLICKED, m_pZoomable->GetParent(),
                                    static_cast<const CEventObject*>(this), &RateOnPictureClicked, false);
    }
    return true;
}

void CRateGameDialog::OnPictureClicked()
{
    if (m_pZoomable && m_fElapsed > kClickDelay)
        m_pZoomable->StartZoom();
}

void CRateGameDialog::Show()
{
    CXDialog::Show();
    if (m_pZoomable)
        m_pZoomable->Reset();
    m_fElapsed = 0.0f;
}

void CRateGameDialog::Update(float dt)
{
    m_fElapsed += dt;
    if (m_pZoomable && m_pZoomable->GetZoomState() != ZoomableImage::kZoomNone) {
        m_pZoomable->Update(dt);
        return;
    }
    CXDialog::Update(dt);
    if (m_pZoomable)
        m_pZoomable->Update(dt);
}

void CRateGameDialog::Render(const RenderState& state)
{
    CXDialog::Render(state);
    if (m_pZoomable)
        m_pZoomable->DrawZoom();
}

void CRateGameDialog::OnLinkedObjectChanged(BaseObject* child)
{
    CXDialog::OnLinkedObjectChanged(child);
    if (m_pZoomable)
        m_pZoomable->DrawFadeImage(child);
}

CBaseGui* CRateGameDialog::Clone()
{
    // The copy reads its own pictures at its Init.
    auto* copy = new CRateGameDialog();
    copy->CopyFrom(*this);
    FinishClone(copy);
    return copy;
}
