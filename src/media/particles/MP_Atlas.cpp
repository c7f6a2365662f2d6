#include "media/particles/MP_Atlas.h"

MP_Atlas::MP_Atlas(int width, int height, const char* file) : m_width(width), m_height(height), m_file(file) {}

MP_Atlas::~MP_Atlas() = default;

void MP_Atlas::BeginEmitter(MP_Emitter* /*emitter*/) {}
void MP_Atlas::EndEmitter(MP_Emitter* /*emitter*/) {}
void MP_Atlas::BeginBatch() {}
void MP_Atlas::EndBatch() {}
