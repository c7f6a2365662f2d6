// The clean-up a scene object runs when its specific dialog's movie is
// over: the movie goes, and the objects it hid or locked come back.
#include <string>
#include <vector>

#include "engine/core/StringUtils.h"
#include "media/CMovieImpl.h"
#include "media/CMovieManager.h"
#include "scene/CWorldObject.h"
#include "scene/CWorldObjectRegistry.h"
#include "scene/TStateHidingObjDesc.h"
#include "xml/TVeskarMovie.h"

void SpecificDialog::OnMovieEnd()
{
    if (m_pMovie) {
        CMovieManager::Instance().ReleaseMovie(m_pMovie);
        m_pMovie = nullptr;
    }

    if (movie_hide_nameObject) {
        if (CWorldObject* object = CWorldObjectRegistry::FindByName(name_object))
            object->SetVisible(true);
    }

    if (!movie_hide_this.empty()) {
        std::vector<std::string> names;
        SplitParamString(movie_hide_this, "|", names, true);
        for (const std::string& name : names) {
            CWorldObject* object = CWorldObjectRegistry::FindByName(name);
            if (!object)
                continue;
            object->SetVisible(true);
            object->SetSelected(true);
            if (TStateHidingObjDesc* state = object->GetCurrentState())
                if (state->m_pStateMovie)
                    state->m_pStateMovie->SetVisible(true);
        }
    }

    if (!movie_disable_interaction.empty()) {
        std::vector<std::string> names;
        SplitParamString(movie_disable_interaction, "|", names, true);
        for (const std::string& name : names) {
            if (CWorldObject* object = CWorldObjectRegistry::FindByName(name))
                object->SetLockState(true);
        }
    }
}
