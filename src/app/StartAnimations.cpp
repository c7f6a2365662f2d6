#include "app/StartAnimations.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>

#include "gui/core/CBaseGui.h"
#include "gui/core/CGuiManager.h"
#include "media/CSoundSystem.h"
#include "objects/Tween.h"
#include "objects/TweenQueue.h"
#include "xml/bound_xml_loader.h"

namespace {

constexpr int kStartAnimMenuSlot = 1;
constexpr int kStartAnimEase = 4;  // quadratic in and out

float StartAnimNumber(const std::string& text)
{
    // Text that is no number reads as 0.
    return static_cast<float>(std::strtod(text.c_str(), nullptr));
}

std::string StartAnimText(const pugi::xml_node& node, const char* child)
{
    return node.child(child).text().as_string();
}

TweenTransform StartAnimReadStep(const pugi::xml_node& node)
{
    TweenTransform step;
    step.delay = node.child("delay").text().as_float(0.0f);
    step.duration = node.child("duration").text().as_float(1.0f);
    step.type = StartAnimText(node, "type");
    step.param1 = StartAnimText(node, "param1");
    step.param2 = StartAnimText(node, "param2");
    step.param3 = StartAnimText(node, "param3");
    step.param4 = StartAnimText(node, "param4");
    step.param5 = StartAnimText(node, "param5");
    return step;
}

void StartAnimAddStep(TweenQueue& queue, const CBaseGui& control, const TweenTransform& step)
{
    const int duration = static_cast<int>(step.duration);
    const int delay = static_cast<int>(step.delay);
    const hgeVector target(StartAnimNumber(step.param1), StartAnimNumber(step.param2));
    const bool relative = std::atoi(step.param3.c_str()) != 0;
    if (step.type == "scale") {
        queue.AddScaleTween(relative ? target + control.GetScale() : target, duration, 1, false, delay,
                            kStartAnimEase);
    } else if (step.type == "position") {
        queue.AddPositionTween(relative ? target + control.GetPosition() : target, duration, 1, false, delay,
                               kStartAnimEase);
    } else if (step.type == "alpha") {
        const int alpha = std::clamp(static_cast<int>(target.x), 0, 255);
        queue.AddAlphaTween(static_cast<uint8_t>(alpha), duration, 1, false, delay, kStartAnimEase);
    } else if (step.type == "rotation") {
        queue.AddRotationTween(relative ? target.x + control.GetRotation() : target.x, duration, 1, false, delay,
                               kStartAnimEase);
    }
}

}  // namespace

void StartAnimations::Load(std::vector<GuiObjectTween>& list, const char* path)
{
    list.clear();
    pugi::xml_document doc;
    if (!bound_xml::LoadDocument(doc, path))
        return;
    pugi::xml_node root = doc.child("ctrls");
    if (!root)
        return;
    for (pugi::xml_node node : root.children()) {
        if (node.type() != pugi::node_element)
            continue;
        GuiObjectTween entry;
        entry.name = StartAnimText(node, "name");
        entry.sound = StartAnimText(node, "sound");
        entry.default_alpha = node.child("default_alpha").text().as_int(255);
        for (pugi::xml_node inner : node.child("tweens_translate").children()) {
            if (inner.type() != pugi::node_element)
                continue;
            std::vector<TweenTransform>& steps = entry.tweens_translate.emplace_back();
            for (pugi::xml_node step : inner.children()) {
                if (step.type() == pugi::node_element)
                    steps.push_back(StartAnimReadStep(step));
            }
        }
        if (g_guiManager)
            entry.m_pCtrl = g_guiManager->GetControl(kStartAnimMenuSlot, entry.name);
        list.push_back(std::move(entry));
    }
}

void StartAnimations::Run(std::vector<GuiObjectTween>& list)
{
    for (GuiObjectTween& entry : list) {
        CBaseGui* control = entry.m_pCtrl;
        if (!control)
            continue;
        const int opacity = std::min(static_cast<int>(control->GetOpacity()), entry.default_alpha);
        control->SetOpacity(static_cast<uint8_t>(std::clamp(opacity, 0, 255)));
        control->SetEnable(true);
        control->SetVisible(true);
        if (!entry.sound.empty() && !CSoundSystem::IsPlaying(entry.sound))
            CSoundSystem::PlaySound(entry.sound, false, "CAuthorizeScene");
        for (const std::vector<TweenTransform>& steps : entry.tweens_translate) {
            intrusive_ptr<TweenQueue> queue(new TweenQueue());
            for (const TweenTransform& step : steps)
                StartAnimAddStep(*queue, *control, step);
            queue->SetName(StartAnimations::kQueueName);
            control->AddTween(queue);
        }
    }
}

bool StartAnimations::AnyRunning(const std::vector<GuiObjectTween>& list)
{
    for (const GuiObjectTween& entry : list) {
        if (!entry.m_pCtrl)
            continue;
        const Tween* first = entry.m_pCtrl->GetTweens().front();
        if (first && first->HasName(StartAnimations::kQueueName))
            return true;
    }
    return false;
}
