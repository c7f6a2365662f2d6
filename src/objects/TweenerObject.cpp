#include "objects/TweenerObject.h"

#include <vector>

TweenerObject::TweenerObject() = default;

TweenerObject::~TweenerObject()
{
    // A tween may outlive this object (a caller or a queue keeps it): it
    // must not keep a pointer to us, nor go on running as if it had one.
    for (Tween* tween = m_tweens.front(); tween; tween = tween->GetNext())
        tween->Detach();
    m_tweens.unlink_all();
}

intrusive_ptr<Tween> TweenerObject::AddTween(const intrusive_ptr<Tween>& tween)
{
    if (!tween)
        return nullptr;
    intrusive_ptr<Tween> keep = tween;
    keep->Start(this);
    m_tweens.push_back(keep.get());
    return keep;
}

void TweenerObject::UpdateTweens(float dt)
{
    // Counted references to the tween and its successor keep the walk
    // sound while listeners add or remove tweens. A successor unlinked
    // meanwhile has no next link, so the walk ends with it.
    intrusive_ptr<Tween> tween = m_tweens.front();
    while (tween) {
        intrusive_ptr<Tween> next = tween->GetNext();
        if (tween->IsLinked())
            tween->Update(this, dt);
        if (tween->GetState() == Tween::kDone && tween->IsLinked())
            m_tweens.unlink(tween.get());
        tween = std::move(next);
    }
}

void TweenerObject::RemoveTween(const intrusive_ptr<Tween>& tween)
{
    if (!tween)
        return;
    intrusive_ptr<Tween> keep = tween;
    if (keep->IsLinked()) {
        if (keep->GetOwnerList() != &m_tweens)
            return;
        m_tweens.unlink(keep.get());
    }
    if (keep->GetNotifyOnStop() && keep->GetTarget())
        keep->Complete(keep->GetTarget());
    keep->ClearTarget();
}

void TweenerObject::StopAllTweens(bool syncOnly)
{
    StopTweensNamed(std::string(), syncOnly, false);
}

void TweenerObject::StopTweensNamed(const std::string& name, bool syncOnly)
{
    StopTweensNamed(name, syncOnly, true);
}

void TweenerObject::StopTweensNamed(const std::string& name, bool syncOnly, bool byName)
{
    // Completion listeners may change the list: work from a snapshot and
    // skip tweens that have left it meanwhile.
    std::vector<intrusive_ptr<Tween>> snapshot;
    for (Tween* tween = m_tweens.front(); tween; tween = tween->GetNext())
        if (!byName || tween->HasName(name))
            snapshot.emplace_back(tween);
    for (const intrusive_ptr<Tween>& tween : snapshot) {
        if (tween->GetOwnerList() != &m_tweens)
            continue;
        if (syncOnly)
            tween->Sync(0);
        else
            RemoveTween(tween);
    }
}

intrusive_ptr<Tween> TweenerObject::FindTween(const std::string& name) const
{
    for (Tween* tween = m_tweens.front(); tween; tween = tween->GetNext())
        if (tween->HasName(name))
            return tween;
    return nullptr;
}
