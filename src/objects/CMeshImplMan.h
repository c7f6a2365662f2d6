// The mesh manager: the mesh templates of "data/scripts/system/Pellow.xml"
// and the animated meshes (CMeshImpl) made from them.
//
// One global manager (CMeshImplMan::Instance) lives for the whole run; the
// start-up sequence loads the templates once. Main thread. Meshes it makes
// belong to whoever asked for them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry/hgeVector.h"

class CMeshImpl;

// One mesh template; every member is a child element of the template's
// element.
struct TMeshImpl {
    hgeVector base{32.0f, 32.0f};  // x columns, y rows (whole numbers)
    hgeVector speed{0.0f, 0.0f};  // wave frequencies (x horizontal, y vertical)
    hgeVector vector{0.0f, 0.0f};  // wave amplitudes
    std::string anim;  // animation file; loaded when not empty
    int type = 1;  // deformation mode (CMeshImpl::MODE_*)
};

class CMeshImplMan {
public:
    static constexpr const char* kTemplateFile = "data/scripts/system/Pellow.xml";

    CMeshImplMan();
    virtual ~CMeshImplMan();
    CMeshImplMan(const CMeshImplMan&) = delete;
    CMeshImplMan& operator=(const CMeshImplMan&) = delete;

    // The global manager.
    static CMeshImplMan& Instance();
    // Loads the template file into the global manager (start-up); false
    // when it cannot be found or read.
    static bool LoadTemplates();

    // Reads a template file into this manager (from disk first, else
    // through the engine's file loading): every child of the root is one
    // template, whatever its name. The list is emptied first. A file that
    // does not parse shows "File %s corrupted.\nErrore: %s" and leaves no
    // templates; a missing one just leaves none.
    bool Load(const std::string& path);

    // A new mesh owned by the caller. A valid template index decides grid
    // size, frequency, amplitude and mode (and loads the template's
    // animation); any other index takes the arguments (columns and rows
    // truncated) with mode -1, which animates as the wave.
    std::unique_ptr<CMeshImpl> CreateMesh(int index, float speedX, float speedY, float amplitudeX, float amplitudeY,
                                          float columns, float rows) const;

    const std::vector<TMeshImpl>& GetTemplates() const { return m_templates; }
    // The template of that index, or null.
    const TMeshImpl* GetTemplate(int index) const;

private:
    std::vector<TMeshImpl> m_templates;
};
