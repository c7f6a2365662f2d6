// The image box: a row of pictures of scene objects, one item per world
// object, each showing what the object's current state gives it (picture,
// movie, number text, particle effect). New items slide in to a centred
// row; only the first "max_image" items (the page) are shown and laid
// out. The hidden-object scene and the tool bar fill it and ask it for
// counts and positions.
//
// Ownership: the box owns its items; an item owns its text box, its
// particle system and its movie (given back to the movie manager with the
// item). Sprites are the world-object registry's. A clone starts empty
// and fills its own row.
//
// Main thread only.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"
#include "gui/core/CBaseGui.h"

class CImageBox;
class CMovieImpl;
class CTextBox;
class CWorldObject;
class hgeSprite;

// One picture of the row.
class ImageBoxItem {
public:
    static constexpr int kIdle = 0;
    static constexpr int kMoving = 1;
    static constexpr int kLeaving = 2;

    explicit ImageBoxItem(CImageBox* owner);
    ~ImageBoxItem();
    ImageBoxItem(const ImageBoxItem&) = delete;
    ImageBoxItem& operator=(const ImageBoxItem&) = delete;

    void InitFromObject(CWorldObject* object);
    // Takes the look of the object's state again once the state changed.
    void Refresh();
    void Update(float dt);
    // The number the item's text starts with, or 1 for none or 0.
    int GetCount() const;
    // The width the row gives the item.
    float GetSpriteWidth() const;

    float m_fMovieWidth = 0.0f;
    std::string m_srName;
    hgeVector m_vPosition;
    hgeSprite* m_pSprite = nullptr;
    CMovieImpl* m_pMovie = nullptr;
    int32_t m_nStateId = 0;
    CImageBox* m_pOwner = nullptr;
    CTextBox* m_pTextBox = nullptr;
    hgeVector m_vTextOffset;
    int32_t m_nState = kIdle;
    int32_t m_nFixed = 0;
    hgeVector m_vTarget;
    bool m_bParticleFinished = false;
    int32_t m_nParticle = -1;
    hgeVector m_vParticleOffset;
    float m_fSpeed = 1.0f;
    std::string m_srPopupName;
    std::string m_srPopupText;

private:
    void TakeStateLook(CWorldObject* object, bool firstTime);
    void ReplaceMovie(CMovieImpl* movie);
};

// How a scene configures its box.
struct ImageBoxItemDesc {
    float gap = 0.0f;
    float speed = 1.0f;
    int32_t max_images = 1;
};

class CImageBox : public CBaseGui {
public:
    CImageBox();
    ~CImageBox() override;

    bool HitTest(const hgeVector& screenPoint) override;
    bool Init() override;
    void Update(float dt) override;
    void Animate(float dt) override;
    void Render(const RenderState& state) override;
    bool SwapWith(CAnimObject* other, int childState) override;
    CBaseGui* Clone() override;
    bool IsUnderMouse() override;
    void ReadXmlParam(const pugi::xml_node& node) override;

    void AddItem(CWorldObject* object);
    // AddItem of the world object of that name, then Relayout.
    void SetObject(const std::string& name);
    void Relayout();
    void ResetItems();
    // Removes the item at once, or with remove unset lets it leave through
    // its particle effect.
    void SetItemState(const std::string& name, bool remove);
    void RemoveItem(ImageBoxItem* item);
    ImageBoxItem* FindItem(const std::string& name) const;
    bool GetItemScreenPosition(const std::string& name, hgeVector* point);
    int GetTotalCount() const;
    // False only when the item exists but lies beyond the page.
    bool IsOnPage(const std::string& name) const;
    bool IsPageEmpty() const { return m_vPage.empty(); }
    void RefreshItemByName(const std::string& name);
    void SetPageParam1(int maxImages) { m_nMaxImages = maxImages; }
    void SetPageParam2(float gap) { m_fGap = gap; }
    void SetPageParam3(float speed) { m_fSpeed = speed; }

    float GetSpeed() const { return m_fSpeed; }
    int GetMaxImages() const { return m_nMaxImages; }
    void RequestPopup() { m_bPopupRequested = true; }
    void QueueRemoval(ImageBoxItem* item) { m_lRemovalQueue.push_back(item); }
    const std::vector<ImageBoxItem*>& GetPage() const { return m_vPage; }
    const std::vector<std::unique_ptr<ImageBoxItem>>& GetItems() const { return m_vItems; }

    static void OnObjectStateChanged(void* sender, void* box);

private:
    bool m_bHovered = false;
    int32_t m_nSpareWord = 0;
    hgeSprite* m_pMaskSprite = nullptr;
    bool m_bMouseMoved = false;
    hgeVector m_vLastMouse;
    std::vector<ImageBoxItem*> m_vPage;
    std::vector<std::unique_ptr<ImageBoxItem>> m_vItems;
    std::list<ImageBoxItem*> m_lRemovalQueue;
    float m_fGap = 0.0f;
    int32_t m_nMaxImages = 1;
    float m_fSpeed = 1.0f;
    bool m_bPopupRequested = false;
};
