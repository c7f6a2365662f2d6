// The mesh manager: mesh templates ("data/scripts/system/Pellow.xml") and
// the mesh animations they name.
//
// Main thread. For now it loads nothing; the templates and animated meshes
// will live here.
#pragma once

class CMeshImplMan {
public:
    // Loads the mesh templates (start-up).
    static void LoadTemplates();
};
