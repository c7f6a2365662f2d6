#include "media/CAVIObject.h"

std::vector<CAVIObject*>& GetVideoList()
{
    static std::vector<CAVIObject*> list;
    return list;
}
