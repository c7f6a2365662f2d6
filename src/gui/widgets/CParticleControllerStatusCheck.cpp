// The particle controller status check: emitters that follow the bar.

#include "gui/widgets/CParticleControllerStatusCheck.h"

#include <algorithm>

#include "engine/core/StringUtils.h"
#include "engine/particles/MagicParticles.h"
#include "gui/core/CGuiManager.h"
#include "gui/core/GuiEvents.h"
#include "media/ParticleSystems.h"
#include "objects/CEventsManager.h"
#include "objects/names/GuiTypeNames.h"

namespace {

constexpr int kPcscNoEmitter = -1;

CParticleControllerStatusCheck* PcscFindControl(const std::string& name)
{
    if (!g_guiManager)
        return nullptr;
    CBaseGui* control = g_guiManager->FindControlDeep(g_guiManager->GetCurrentInterface(), name.c_str());
    if (!control || control->GetKind() != EGT_ParticleControllerStatusCheck)
        return nullptr;
    return dynamic_cast<CParticleControllerStatusCheck*>(control);
}

}  // namespace

CParticleControllerStatusCheck::CParticleControllerStatusCheck()
{
    m_nKind = EGT_ParticleControllerStatusCheck;
    Listen();
}

CParticleControllerStatusCheck::~CParticleControllerStatusCheck()
{
    m_mapBindings.clear();
}

void CParticleControllerStatusCheck::Listen()
{
    CEventsManager::AddListener(0, GUI_EVENT_VALUE_CHANGED, this, this, &OnValueChanged, false);
    // A drag's end changes nothing the emitters see.
    CEventsManager::AddListener(0, GUI_EVENT_DRAG_ENDED, this, this, &OnDragEnded, false);
}

void CParticleControllerStatusCheck::OnValueChanged(void* sender, void* context)
{
    (void)sender;
    static_cast<CParticleControllerStatusCheck*>(static_cast<CEventObject*>(context))->ApplyBindings();
}

void CParticleControllerStatusCheck::OnDragEnded(void* sender, void* context)
{
    (void)sender;
    (void)context;
}

CBaseGui* CParticleControllerStatusCheck::Clone()
{
    auto* copy = new CParticleControllerStatusCheck();
    copy->CopyFrom(*this);
    copy->CopyStatusCheckFields(*this);
    copy->m_mapBindings = m_mapBindings;
    FinishClone(copy);
    return copy;
}

void CParticleControllerStatusCheck::AddBinding(int emitter, const std::string& bindingText)
{
    if (emitter == kPcscNoEmitter)
        return;
    const std::vector<std::string> pieces = SplitNonEmpty(bindingText, ":");
    if (pieces.size() >= 2) {
        DiagramBinding binding;
        if (pieces[0] == "DIAGRAM_NUMBER") {
            binding.kind = 1;
            const std::vector<std::string> range = SplitNonEmpty(pieces[1], ",");
            if (range.size() >= 2) {
                binding.minimum = GuiParamFloat(range[0]);
                binding.maximum = GuiParamFloat(range[1]);
            }
        }
        m_mapBindings[emitter].push_back(binding);
    }
    ApplyBindings();
}

void CParticleControllerStatusCheck::RemoveBinding(int emitter)
{
    if (emitter == kPcscNoEmitter)
        return;
    m_mapBindings.erase(emitter);
}

void CParticleControllerStatusCheck::ApplyBindings()
{
    const float percent = GetPercent();
    for (const auto& [emitter, bindings] : m_mapBindings) {
        for (const DiagramBinding& binding : bindings) {
            if (binding.kind != 1)
                continue;
            const float factor = binding.minimum + (binding.maximum - binding.minimum) * percent / 100.0f;
            ParticleSystems::SetDiagramFactor(emitter, kMagicDiagramNumber, factor);
        }
    }
}

void CParticleControllerStatusCheck::AddBindingsToControl(int emitter, const std::string& control,
                                                          const std::vector<std::string>& bindingTexts)
{
    if (emitter == kPcscNoEmitter)
        return;
    if (CParticleControllerStatusCheck* check = PcscFindControl(control))
        for (const std::string& bindingText : bindingTexts)
            check->AddBinding(emitter, bindingText);
}

void CParticleControllerStatusCheck::RemoveBindingsFromControl(int emitter, const std::string& control)
{
    if (emitter == kPcscNoEmitter)
        return;
    if (CParticleControllerStatusCheck* check = PcscFindControl(control))
        check->RemoveBinding(emitter);
}

void CParticleControllerStatusCheck::BindFromParticles(const std::string& control, const std::string& bindingText,
                                                       int emitter)
{
    AddBindingsToControl(emitter, control, {bindingText});
}

void CParticleControllerStatusCheck::UnbindFromParticles(const std::string& control, int emitter)
{
    RemoveBindingsFromControl(emitter, control);
}
