#include "media/CMovieImpl.h"

void CMovieImpl::RenderAt(const hgeVector* position, const float* scale, const float* rotation, const int* alpha)
{
    (void)position;
    (void)scale;
    (void)rotation;
    (void)alpha;
}
