#include "support/RecordingMagicLibrary.h"

#include <sstream>

int RecordingMagicLibrary::Count(const std::string& name) const
{
    return static_cast<int>(CallsOf(name).size());
}

std::vector<std::string> RecordingMagicLibrary::CallsOf(const std::string& name) const
{
    std::vector<std::string> out;
    for (const std::string& call : m_calls)
        if (call.compare(0, name.size(), name) == 0 && call.size() > name.size() && call[name.size()] == '(')
            out.push_back(call);
    return out;
}

void RecordingMagicLibrary::Record(const char* name, std::initializer_list<std::string> args)
{
    std::string call = name;
    call += '(';
    bool first = true;
    for (const std::string& a : args) {
        if (!first)
            call += ", ";
        call += a;
        first = false;
    }
    call += ')';
    m_calls.push_back(std::move(call));
}

int RecordingMagicLibrary::AnswerInt(const std::string& name, int value) const
{
    const auto it = m_answers.find(name);
    return it == m_answers.end() ? value : it->second;
}

std::string RecordingMagicLibrary::Arg(double value)
{
    std::ostringstream out;
    out << value;
    return out.str();
}

std::string RecordingMagicLibrary::Text(const char* text)
{
    return text ? "\"" + std::string(text) + "\"" : std::string("null");
}

std::string RecordingMagicLibrary::List(const int* values, int count)
{
    std::string out = "[";
    for (int i = 0; values && i < count; ++i)
        out += (i ? ", " : "") + std::to_string(values[i]);
    return out + "]";
}

int RecordingMagicLibrary::OpenFileInMemory(const char* image, size_t size)
{
    Record("Magic_OpenFileInMemory", {"*", Arg(size)});
    return AnswerInt("Magic_OpenFileInMemory", m_inner ? m_inner->OpenFileInMemory(image, size) : 0);
}

int RecordingMagicLibrary::OpenFile(const char* path)
{
    Record("Magic_OpenFile", {Text(path)});
    return AnswerInt("Magic_OpenFile", m_inner ? m_inner->OpenFile(path) : 0);
}

int RecordingMagicLibrary::CloseFile(int file)
{
    Record("Magic_CloseFile", {Arg(file)});
    return AnswerInt("Magic_CloseFile", m_inner ? m_inner->CloseFile(file) : 0);
}

void RecordingMagicLibrary::CloseAllFiles()
{
    Record("Magic_CloseAllFiles", {});
    if (m_inner)
        m_inner->CloseAllFiles();
}

int RecordingMagicLibrary::SetCurrentFolder(int file, const char* path)
{
    Record("Magic_SetCurrentFolder", {Arg(file), Text(path)});
    return AnswerInt("Magic_SetCurrentFolder", m_inner ? m_inner->SetCurrentFolder(file, path) : 0);
}

const char* RecordingMagicLibrary::FindFirst(int file, MagicFindRecord* record, int mode)
{
    Record("Magic_FindFirst", {Arg(file), "*", Arg(mode)});
    return m_inner ? m_inner->FindFirst(file, record, mode) : nullptr;
}

const char* RecordingMagicLibrary::FindNext(int file, MagicFindRecord* record)
{
    Record("Magic_FindNext", {Arg(file), "*"});
    return m_inner ? m_inner->FindNext(file, record) : nullptr;
}

const char* RecordingMagicLibrary::GetFileName(int file)
{
    Record("Magic_GetFileName", {Arg(file)});
    return m_inner ? m_inner->GetFileName(file) : nullptr;
}

bool RecordingMagicLibrary::HasTextures(int file)
{
    Record("Magic_HasTextures", {Arg(file)});
    return AnswerInt("Magic_HasTextures", m_inner ? (m_inner->HasTextures(file) ? 1 : 0) : 0) != 0;
}

int RecordingMagicLibrary::GetStaticAtlasCount(int file)
{
    Record("Magic_GetStaticAtlasCount", {Arg(file)});
    return AnswerInt("Magic_GetStaticAtlasCount", m_inner ? m_inner->GetStaticAtlasCount(file) : 0);
}

int RecordingMagicLibrary::LoadEmitter(int file, const char* name)
{
    Record("Magic_LoadEmitter", {Arg(file), Text(name)});
    return AnswerInt("Magic_LoadEmitter", m_inner ? m_inner->LoadEmitter(file, name) : 0);
}

int RecordingMagicLibrary::UnloadEmitter(int emitter)
{
    Record("Magic_UnloadEmitter", {Arg(emitter)});
    return AnswerInt("Magic_UnloadEmitter", m_inner ? m_inner->UnloadEmitter(emitter) : 0);
}

int RecordingMagicLibrary::DuplicateEmitter(int emitter)
{
    Record("Magic_DuplicateEmitter", {Arg(emitter)});
    return AnswerInt("Magic_DuplicateEmitter", m_inner ? m_inner->DuplicateEmitter(emitter) : 0);
}

unsigned RecordingMagicLibrary::GetEmitterID(int emitter)
{
    Record("Magic_GetEmitterID", {Arg(emitter)});
    return static_cast<unsigned>(AnswerInt("Magic_GetEmitterID", m_inner ? static_cast<int>(m_inner->GetEmitterID(emitter)) : 0));
}

int RecordingMagicLibrary::SetInterpolationMode(int emitter, bool on)
{
    Record("Magic_SetInterpolationMode", {Arg(emitter), Arg(on)});
    return AnswerInt("Magic_SetInterpolationMode", m_inner ? m_inner->SetInterpolationMode(emitter, on) : 0);
}

bool RecordingMagicLibrary::IsInterpolationMode(int emitter)
{
    Record("Magic_IsInterpolationMode", {Arg(emitter)});
    return AnswerInt("Magic_IsInterpolationMode", m_inner ? (m_inner->IsInterpolationMode(emitter) ? 1 : 0) : 0) != 0;
}

int RecordingMagicLibrary::SetLoopMode(int emitter, int mode)
{
    Record("Magic_SetLoopMode", {Arg(emitter), Arg(mode)});
    return AnswerInt("Magic_SetLoopMode", m_inner ? m_inner->SetLoopMode(emitter, mode) : 0);
}

int RecordingMagicLibrary::GetLoopMode(int emitter)
{
    Record("Magic_GetLoopMode", {Arg(emitter)});
    return AnswerInt("Magic_GetLoopMode", m_inner ? m_inner->GetLoopMode(emitter) : 0);
}

int RecordingMagicLibrary::SetEmitterPositionMode(int emitter, bool moveParticles)
{
    Record("Magic_SetEmitterPositionMode", {Arg(emitter), Arg(moveParticles)});
    return AnswerInt("Magic_SetEmitterPositionMode", m_inner ? m_inner->SetEmitterPositionMode(emitter, moveParticles) : 0);
}

bool RecordingMagicLibrary::GetEmitterPositionMode(int emitter)
{
    Record("Magic_GetEmitterPositionMode", {Arg(emitter)});
    return AnswerInt("Magic_GetEmitterPositionMode", m_inner ? (m_inner->GetEmitterPositionMode(emitter) ? 1 : 0) : 0) != 0;
}

int RecordingMagicLibrary::SetEmitterDirectionMode(int emitter, bool turnParticles)
{
    Record("Magic_SetEmitterDirectionMode", {Arg(emitter), Arg(turnParticles)});
    return AnswerInt("Magic_SetEmitterDirectionMode", m_inner ? m_inner->SetEmitterDirectionMode(emitter, turnParticles) : 0);
}

bool RecordingMagicLibrary::GetEmitterDirectionMode(int emitter)
{
    Record("Magic_GetEmitterDirectionMode", {Arg(emitter)});
    return AnswerInt("Magic_GetEmitterDirectionMode", m_inner ? (m_inner->GetEmitterDirectionMode(emitter) ? 1 : 0) : 0) != 0;
}

int RecordingMagicLibrary::SetEmitterPosition(int emitter, float x, float y)
{
    Record("Magic_SetEmitterPosition", {Arg(emitter), Arg(x), Arg(y)});
    return AnswerInt("Magic_SetEmitterPosition", m_inner ? m_inner->SetEmitterPosition(emitter, x, y) : 0);
}

int RecordingMagicLibrary::GetEmitterPosition(int emitter, float* x, float* y)
{
    Record("Magic_GetEmitterPosition", {Arg(emitter), "*", "*"});
    return AnswerInt("Magic_GetEmitterPosition", m_inner ? m_inner->GetEmitterPosition(emitter, x, y) : 0);
}

int RecordingMagicLibrary::SetEmitterPositionWithTail(int emitter, float x, float y)
{
    Record("Magic_SetEmitterPositionWithTail", {Arg(emitter), Arg(x), Arg(y)});
    return AnswerInt("Magic_SetEmitterPositionWithTail", m_inner ? m_inner->SetEmitterPositionWithTail(emitter, x, y) : 0);
}

int RecordingMagicLibrary::SetEmitterDirection(int emitter, float angle)
{
    Record("Magic_SetEmitterDirection", {Arg(emitter), Arg(angle)});
    return AnswerInt("Magic_SetEmitterDirection", m_inner ? m_inner->SetEmitterDirection(emitter, angle) : 0);
}

float RecordingMagicLibrary::GetEmitterDirection(int emitter)
{
    Record("Magic_GetEmitterDirection", {Arg(emitter)});
    return m_inner ? m_inner->GetEmitterDirection(emitter) : 0;
}

int RecordingMagicLibrary::SetScale(int emitter, float scale)
{
    Record("Magic_SetScale", {Arg(emitter), Arg(scale)});
    return AnswerInt("Magic_SetScale", m_inner ? m_inner->SetScale(emitter, scale) : 0);
}

float RecordingMagicLibrary::GetScale(int emitter)
{
    Record("Magic_GetScale", {Arg(emitter)});
    return m_inner ? m_inner->GetScale(emitter) : 0;
}

int RecordingMagicLibrary::SetRandomSeed(int emitter, uint32_t seed)
{
    Record("Magic_SetRandomSeed", {Arg(emitter), Arg(seed)});
    return AnswerInt("Magic_SetRandomSeed", m_inner ? m_inner->SetRandomSeed(emitter, seed) : 0);
}

bool RecordingMagicLibrary::Update(int emitter, double time)
{
    Record("Magic_Update", {Arg(emitter), Arg(time)});
    return AnswerInt("Magic_Update", m_inner ? (m_inner->Update(emitter, time) ? 1 : 0) : 0) != 0;
}

double RecordingMagicLibrary::GetUpdateTime(int emitter)
{
    Record("Magic_GetUpdateTime", {Arg(emitter)});
    return m_inner ? m_inner->GetUpdateTime(emitter) : 0;
}

int RecordingMagicLibrary::Stop(int emitter)
{
    Record("Magic_Stop", {Arg(emitter)});
    return AnswerInt("Magic_Stop", m_inner ? m_inner->Stop(emitter) : 0);
}

int RecordingMagicLibrary::Restart(int emitter)
{
    Record("Magic_Restart", {Arg(emitter)});
    return AnswerInt("Magic_Restart", m_inner ? m_inner->Restart(emitter) : 0);
}

bool RecordingMagicLibrary::IsInterval1(int emitter)
{
    Record("Magic_IsInterval1", {Arg(emitter)});
    return AnswerInt("Magic_IsInterval1", m_inner ? (m_inner->IsInterval1(emitter) ? 1 : 0) : 0) != 0;
}

bool RecordingMagicLibrary::InInterval(int emitter)
{
    Record("Magic_InInterval", {Arg(emitter)});
    return AnswerInt("Magic_InInterval", m_inner ? (m_inner->InInterval(emitter) ? 1 : 0) : 0) != 0;
}

int RecordingMagicLibrary::SetInterrupt(int emitter, bool on)
{
    Record("Magic_SetInterrupt", {Arg(emitter), Arg(on)});
    return AnswerInt("Magic_SetInterrupt", m_inner ? m_inner->SetInterrupt(emitter, on) : 0);
}

bool RecordingMagicLibrary::IsInterrupt(int emitter)
{
    Record("Magic_IsInterrupt", {Arg(emitter)});
    return AnswerInt("Magic_IsInterrupt", m_inner ? (m_inner->IsInterrupt(emitter) ? 1 : 0) : 0) != 0;
}

int RecordingMagicLibrary::EmitterToInterval1(int emitter, float speed, const char* cacheFile)
{
    Record("Magic_EmitterToInterval1", {Arg(emitter), Arg(speed), Text(cacheFile)});
    return AnswerInt("Magic_EmitterToInterval1", m_inner ? m_inner->EmitterToInterval1(emitter, speed, cacheFile) : 0);
}

void RecordingMagicLibrary::SetCleverModeForAtlas(bool on)
{
    Record("Magic_SetCleverModeForAtlas", {Arg(on)});
    if (m_inner)
        m_inner->SetCleverModeForAtlas(on);
}

void RecordingMagicLibrary::SetStartingScaleForAtlas(float scale)
{
    Record("Magic_SetStartingScaleForAtlas", {Arg(scale)});
    if (m_inner)
        m_inner->SetStartingScaleForAtlas(scale);
}

int RecordingMagicLibrary::CreateAtlasesForEmitters(int width, int height, int count, const int* emitters, int step, float scaleStep)
{
    Record("Magic_CreateAtlasesForEmitters", {Arg(width), Arg(height), Arg(count), List(emitters, count), Arg(step), Arg(scaleStep)});
    return AnswerInt("Magic_CreateAtlasesForEmitters", m_inner ? m_inner->CreateAtlasesForEmitters(width, height, count, emitters, step, scaleStep) : 0);
}

int RecordingMagicLibrary::CreateAtlases(int width, int height, int step, float scaleStep)
{
    Record("Magic_CreateAtlases", {Arg(width), Arg(height), Arg(step), Arg(scaleStep)});
    return AnswerInt("Magic_CreateAtlases", m_inner ? m_inner->CreateAtlases(width, height, step, scaleStep) : 0);
}

int RecordingMagicLibrary::GetNextAtlasChange(MagicAtlasChange* change)
{
    Record("Magic_GetNextAtlasChange", {"*"});
    return AnswerInt("Magic_GetNextAtlasChange", m_inner ? m_inner->GetNextAtlasChange(change) : 0);
}

int RecordingMagicLibrary::CreateFirstRenderedParticlesList(int emitter, MagicBatch* batch)
{
    Record("Magic_CreateFirstRenderedParticlesList", {Arg(emitter), "*"});
    return AnswerInt("Magic_CreateFirstRenderedParticlesList", m_inner ? m_inner->CreateFirstRenderedParticlesList(emitter, batch) : 0);
}

int RecordingMagicLibrary::CreateNextRenderedParticlesList(MagicBatch* batch)
{
    Record("Magic_CreateNextRenderedParticlesList", {"*"});
    return AnswerInt("Magic_CreateNextRenderedParticlesList", m_inner ? m_inner->CreateNextRenderedParticlesList(batch) : 0);
}

int RecordingMagicLibrary::GetNextParticleVertexes(MagicVertexRecord* vertices)
{
    Record("Magic_GetNextParticleVertexes", {"*"});
    return AnswerInt("Magic_GetNextParticleVertexes", m_inner ? m_inner->GetNextParticleVertexes(vertices) : 0);
}

int RecordingMagicLibrary::GetParticlesCount(int emitter)
{
    Record("Magic_GetParticlesCount", {Arg(emitter)});
    return AnswerInt("Magic_GetParticlesCount", m_inner ? m_inner->GetParticlesCount(emitter) : 0);
}

int RecordingMagicLibrary::GetParticlesTypeCount(int emitter)
{
    Record("Magic_GetParticlesTypeCount", {Arg(emitter)});
    return AnswerInt("Magic_GetParticlesTypeCount", m_inner ? m_inner->GetParticlesTypeCount(emitter) : 0);
}

int RecordingMagicLibrary::LockParticlesType(int emitter, int type)
{
    Record("Magic_LockParticlesType", {Arg(emitter), Arg(type)});
    return AnswerInt("Magic_LockParticlesType", m_inner ? m_inner->LockParticlesType(emitter, type) : 0);
}

int RecordingMagicLibrary::GetNextParticle(MagicParticle* particle)
{
    Record("Magic_GetNextParticle", {"*"});
    return AnswerInt("Magic_GetNextParticle", m_inner ? m_inner->GetNextParticle(particle) : 0);
}

int RecordingMagicLibrary::MoveParticle(float dx, float dy)
{
    Record("Magic_MoveParticle", {Arg(dx), Arg(dy)});
    return AnswerInt("Magic_MoveParticle", m_inner ? m_inner->MoveParticle(dx, dy) : 0);
}

int RecordingMagicLibrary::UnlockParticlesType()
{
    Record("Magic_UnlockParticlesType", {});
    return AnswerInt("Magic_UnlockParticlesType", m_inner ? m_inner->UnlockParticlesType() : 0);
}

bool RecordingMagicLibrary::IsDiagramEnabled(int emitter, int type, int diagram)
{
    Record("Magic_IsDiagramEnabled", {Arg(emitter), Arg(type), Arg(diagram)});
    return AnswerInt("Magic_IsDiagramEnabled", m_inner ? (m_inner->IsDiagramEnabled(emitter, type, diagram) ? 1 : 0) : 0) != 0;
}

int RecordingMagicLibrary::SetDiagramFactor(int emitter, int type, int diagram, float factor)
{
    Record("Magic_SetDiagramFactor", {Arg(emitter), Arg(type), Arg(diagram), Arg(factor)});
    return AnswerInt("Magic_SetDiagramFactor", m_inner ? m_inner->SetDiagramFactor(emitter, type, diagram, factor) : 0);
}

int RecordingMagicLibrary::ChangeImage(int emitter, int index, int width, int height, const uint8_t* mask, int step)
{
    Record("Magic_ChangeImage", {Arg(emitter), Arg(index), Arg(width), Arg(height), "*", Arg(step)});
    return AnswerInt("Magic_ChangeImage", m_inner ? m_inner->ChangeImage(emitter, index, width, height, mask, step) : 0);
}
