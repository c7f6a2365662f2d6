// The render-target list: named off-screen targets of
// "Data/Scripts/System/RenderTargets/RTList.xml" and those made on demand.
//
// One global list; main thread. For now it holds no targets; the entries,
// their sprites and the rebuild after a device loss will live here.
#pragma once

class RenderTargetList {
public:
    static bool Load();
    // Frees every target (shutdown); the entries stay.
    static void ReleaseAll();
    // Frees and makes again every target (device restored).
    static void RecreateAll();
};
