// Stand-ins for what the logical screen and the profile answer the lower
// layers: where the pointer is, and how the screen fills the window. Each
// binds itself for its life, so a fixture or a test keeps one as a member
// or on the stack and leaves nothing behind.
#pragma once

#include <functional>
#include <utility>

#include "engine/services/ScreenFillSetting.h"
#include "engine/services/Service.h"
#include "objects/services/LogicalPointer.h"

namespace test {

// The pointer where the function says (in logical coordinates).
class BoundPointer : public LogicalPointer {
public:
    explicit BoundPointer(std::function<void(float*, float*)> read) : m_read(std::move(read)) {}
    void GetPos(float* x, float* y) override { m_read(x, y); }

private:
    std::function<void(float*, float*)> m_read;
    ScopedBind<LogicalPointer> m_bind{*this};
};

// A profile whose screen fill is the given one (1 stretched, 0
// letterboxed), so clip rectangles apply.
class BoundScreenFill : public ScreenFillSetting {
public:
    explicit BoundScreenFill(int fill = 1) : m_fill(fill) {}
    int Current() override { return m_fill; }

private:
    int m_fill;
    ScopedBind<ScreenFillSetting> m_bind{*this};
};

}  // namespace test
