// Frames per second for N alpha-blended 64 x 64 textured quads at random
// positions on a 1024 x 768 screen, three ways on the same GL driver:
//   Engine   the engine's quad path (Gfx_BeginScene, Gfx_RenderQuad x N,
//            Gfx_EndScene with its present);
//   BareGL   one buffer upload and one draw call per frame, same vertices;
//   SdlCopy  SDL_Renderer's SDL_RenderCopy with the same texture.
// Every frame ends with a present and glFinish, so each way pays for what
// it draws. Goals: Engine/BareGL >= 0.9 and Engine/SdlCopy >= 1.0; the
// ratios of the median frame rates are printed after the run. All three
// sample the texture with linear filtering.
//
// Run headless with SDL_VIDEODRIVER=offscreen (the default here); vsync is
// off (QUORVANE_NO_VSYNC=1 for the engine, swap interval 0 for the rest).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#include <SDL.h>

#include "engine/core/HGE_Impl.h"
#include "platform/Platform.h"

namespace {

constexpr int kScreenW = 1024;
constexpr int kScreenH = 768;
constexpr int kSprite = 64;

// Frames per second of every repetition, by way and count.
std::map<std::string, std::vector<double>> g_fps;
// Process CPU milliseconds a frame: the work done, less sensitive than the
// frame rate to other programs competing for the machine.
std::map<std::string, std::vector<double>> g_cpuMs;

double Median(std::vector<double> runs)
{
    if (runs.empty())
        return 0.0;
    std::sort(runs.begin(), runs.end());
    return runs[runs.size() / 2];
}

// The sprite: a soft disc, so blending has real work to do.
std::vector<uint8_t> SpritePixels()
{
    std::vector<uint8_t> px(kSprite * kSprite * 4);
    for (int y = 0; y < kSprite; ++y)
        for (int x = 0; x < kSprite; ++x) {
            const float dx = (static_cast<float>(x) - 31.5f) / 32.0f;
            const float dy = (static_cast<float>(y) - 31.5f) / 32.0f;
            const float d = 1.0f - (dx * dx + dy * dy);
            uint8_t* p = &px[(y * kSprite + x) * 4];
            p[0] = static_cast<uint8_t>(x * 4);
            p[1] = static_cast<uint8_t>(y * 4);
            p[2] = 200;
            p[3] = static_cast<uint8_t>(d > 0 ? 40 + d * 215 : 0);
        }
    return px;
}

std::vector<std::pair<float, float>> Positions(int n)
{
    std::mt19937 rng(12345);
    std::uniform_real_distribution<float> xs(0.0f, kScreenW - kSprite);
    std::uniform_real_distribution<float> ys(0.0f, kScreenH - kSprite);
    std::vector<std::pair<float, float>> out(n);
    for (auto& p : out)
        p = {xs(rng), ys(rng)};
    return out;
}

// Wall time and the CPU time of the whole process (the software
// rasteriser's threads included) since the loop started.
struct Clock {
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    std::clock_t cpu = std::clock();
};

void Record(benchmark::State& state, const char* way, const Clock& start)
{
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start.wall).count();
    const double cpuSeconds = static_cast<double>(std::clock() - start.cpu) / CLOCKS_PER_SEC;
    const auto frames = static_cast<double>(state.iterations());
    const double fps = seconds > 0 ? frames / seconds : 0.0;
    const double cpuMs = frames > 0 ? cpuSeconds * 1000.0 / frames : 0.0;
    state.counters["fps"] = fps;
    state.counters["cpu_ms_per_frame"] = cpuMs;
    char key[64];
    std::snprintf(key, sizeof key, "%s/%lld", way, static_cast<long long>(state.range(0)));
    g_fps[key].push_back(fps);
    g_cpuMs[key].push_back(cpuMs);
}

// ------------------------------------------------------------- engine --

HGE_Impl* g_engine = nullptr;
HTEXTURE g_engineTexture = nullptr;

bool IdleFrame()
{
    return false;
}

HGE_Impl* Engine()
{
    if (g_engine)
        return g_engine;
    auto* hge = static_cast<HGE_Impl*>(HGE::Create(HGE_VERSION));
    hge->System_SetStateString(HGE_LOGFILE, "/tmp/quorvane_render_quads.log");
    hge->System_SetStateBool(HGE_WINDOWED, true);
    hge->System_SetStateBool(HGE_USESOUND, false);
    hge->System_SetStateInt(HGE_SCREENWIDTH, kScreenW);
    hge->System_SetStateInt(HGE_SCREENHEIGHT, kScreenH);
    hge->System_SetStateFunc(HGE_FRAMEFUNC, IdleFrame);
    if (!hge->System_Initiate()) {
        hge->Release();
        return nullptr;
    }
    g_engineTexture = hge->Texture_Create(kSprite, kSprite, 0, 0);
    const std::vector<uint8_t> px = SpritePixels();
    hge->Texture_SetPixels(g_engineTexture, 0, 0, px.data(), kSprite, kSprite, 0);
    g_engine = hge;
    return g_engine;
}

void BM_Engine(benchmark::State& state)
{
    HGE_Impl* hge = Engine();
    if (!hge) {
        state.SkipWithError("the engine did not start");
        return;
    }
    platform::MakeGLContextCurrent(hge->System_GetStateHwnd(HGE_HWND));
    const auto pos = Positions(static_cast<int>(state.range(0)));
    hgeQuad quad{};
    quad.tex = g_engineTexture;
    quad.blend = BLEND_ALPHABLEND;
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const float corner[4][2] = {{0, 0}, {kSprite, 0}, {kSprite, kSprite}, {0, kSprite}};
    const Clock start;
    for (auto _ : state) {
        hge->Gfx_BeginScene();  // clears the back buffer
        for (const auto& [x, y] : pos) {
            for (int c = 0; c < 4; ++c)
                quad.v[c] = {x + corner[c][0], y + corner[c][1], 0.5f, 0xFFFFFFFF, uv[c][0], uv[c][1], 0, 0};
            hge->Gfx_RenderQuad(&quad);
        }
        hge->Gfx_EndScene();
        glFinish();
    }
    Record(state, "Engine", start);
}

// ------------------------------------------------------------ bare GL --

struct BareGL {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GLuint program = 0, vao = 0, vbo = 0, ibo = 0, texture = 0;
    GLint screenLoc = -1;
};
std::unique_ptr<BareGL> g_bare;

GLuint Compile(GLenum kind, const char* source)
{
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

BareGL* Bare()
{
    if (g_bare)
        return g_bare.get();
    if (!Engine())  // brings SDL's video up
        return nullptr;
    auto owned = std::make_unique<BareGL>();
    BareGL* b = owned.get();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    b->window = SDL_CreateWindow("bare gl", 0, 0, kScreenW, kScreenH, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!b->window)
        return nullptr;
    b->context = SDL_GL_CreateContext(b->window);
    if (!b->context)
        return nullptr;
    SDL_GL_MakeCurrent(b->window, b->context);
    SDL_GL_SetSwapInterval(0);
    std::printf("GL renderer: %s\n", reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    const char* vs = R"(#version 330 core
layout(location = 0) in vec3 pos;
layout(location = 1) in vec4 col;
layout(location = 2) in vec2 uv;
uniform vec2 screen;
out vec4 v_col;
out vec2 v_uv;
void main()
{
    gl_Position = vec4(pos.x / screen.x * 2.0 - 1.0, 1.0 - pos.y / screen.y * 2.0, pos.z, 1.0);
    v_col = col;
    v_uv = uv;
})";
    const char* fs = R"(#version 330 core
in vec4 v_col;
in vec2 v_uv;
uniform sampler2D tex;
out vec4 o;
void main()
{
    o = texture(tex, v_uv) * v_col;
})";
    b->program = glCreateProgram();
    glAttachShader(b->program, Compile(GL_VERTEX_SHADER, vs));
    glAttachShader(b->program, Compile(GL_FRAGMENT_SHADER, fs));
    glLinkProgram(b->program);
    b->screenLoc = glGetUniformLocation(b->program, "screen");

    glGenVertexArrays(1, &b->vao);
    glBindVertexArray(b->vao);
    glGenBuffers(1, &b->vbo);
    glBindBuffer(GL_ARRAY_BUFFER, b->vbo);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<void*>(0));
    glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, 32, reinterpret_cast<void*>(12));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<void*>(16));
    for (GLuint i = 0; i < 3; ++i)
        glEnableVertexAttribArray(i);
    std::vector<uint16_t> indices;
    for (int k = 0; k < 10000; ++k)
        for (int i : {0, 1, 2, 2, 3, 0})
            indices.push_back(static_cast<uint16_t>(k * 4 + i));
    glGenBuffers(1, &b->ibo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b->ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * 2), indices.data(),
                 GL_STATIC_DRAW);

    const std::vector<uint8_t> px = SpritePixels();
    glGenTextures(1, &b->texture);
    glBindTexture(GL_TEXTURE_2D, b->texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kSprite, kSprite, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
    g_bare = std::move(owned);
    return b;
}

void BM_BareGL(benchmark::State& state)
{
    BareGL* b = Bare();
    if (!b) {
        state.SkipWithError("no GL window");
        return;
    }
    SDL_GL_MakeCurrent(b->window, b->context);
    const auto pos = Positions(static_cast<int>(state.range(0)));
    struct Vertex {
        float x, y, z;
        uint32_t col;
        float u, v, u2, v2;
    };
    std::vector<Vertex> vertices(pos.size() * 4);
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const float corner[4][2] = {{0, 0}, {kSprite, 0}, {kSprite, kSprite}, {0, kSprite}};
    const Clock start;
    for (auto _ : state) {
        // The same per-quad vertex writes the engine path does.
        for (size_t q = 0; q < pos.size(); ++q)
            for (int c = 0; c < 4; ++c)
                vertices[q * 4 + c] = {pos[q].first + corner[c][0], pos[q].second + corner[c][1], 0.5f, 0xFFFFFFFF,
                                       uv[c][0], uv[c][1], 0, 0};
        glViewport(0, 0, kScreenW, kScreenH);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(b->program);
        glUniform2f(b->screenLoc, kScreenW, kScreenH);
        glBindVertexArray(b->vao);
        glBindTexture(GL_TEXTURE_2D, b->texture);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ZERO);
        glBindBuffer(GL_ARRAY_BUFFER, b->vbo);
        const auto bytes = static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex));
        glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(pos.size() * 6), GL_UNSIGNED_SHORT, nullptr);
        SDL_GL_SwapWindow(b->window);
        glFinish();
    }
    Record(state, "BareGL", start);
}

// ------------------------------------------------------- SDL_Renderer --

struct SdlCopy {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
};
std::unique_ptr<SdlCopy> g_sdl;

SdlCopy* Sdl()
{
    if (g_sdl)
        return g_sdl.get();
    if (!Engine())  // brings SDL's video up
        return nullptr;
    auto owned = std::make_unique<SdlCopy>();
    SdlCopy* s = owned.get();
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    s->window = SDL_CreateWindow("sdl copy", 0, 0, kScreenW, kScreenH, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!s->window)
        return nullptr;
    s->renderer = SDL_CreateRenderer(s->window, -1, SDL_RENDERER_ACCELERATED);
    if (!s->renderer)
        return nullptr;
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(s->renderer, &info);
    std::printf("SDL_Renderer driver: %s\n", info.name);
    std::vector<uint8_t> px = SpritePixels();
    s->texture = SDL_CreateTexture(s->renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, kSprite, kSprite);
    SDL_UpdateTexture(s->texture, nullptr, px.data(), kSprite * 4);
    SDL_SetTextureBlendMode(s->texture, SDL_BLENDMODE_BLEND);
    // The engine samples its textures with linear filtering; so does this.
    SDL_SetTextureScaleMode(s->texture, SDL_ScaleModeLinear);
    g_sdl = std::move(owned);
    return s;
}

void BM_SdlCopy(benchmark::State& state)
{
    SdlCopy* s = Sdl();
    if (!s) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    const auto pos = Positions(static_cast<int>(state.range(0)));
    const Clock start;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(s->renderer, 0, 0, 0, 255);
        SDL_RenderClear(s->renderer);
        for (const auto& [x, y] : pos) {
            const SDL_FRect dst{x, y, kSprite, kSprite};
            SDL_RenderCopyF(s->renderer, s->texture, nullptr, &dst);
        }
        SDL_RenderPresent(s->renderer);
        glFinish();
    }
    Record(state, "SdlCopy", start);
}

BENCHMARK(BM_Engine)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);
BENCHMARK(BM_BareGL)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);
BENCHMARK(BM_SdlCopy)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);

}  // namespace

int main(int argc, char** argv)
{
    // Headless by default; frames back to back.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("QUORVANE_HEADLESS", "1", 0);
    setenv("QUORVANE_NO_VSYNC", "1", 1);
    // Repetitions in random order, so that a change in the machine's load
    // hits every way alike; later arguments override these.
    std::vector<char*> args{argv[0]};
    char reps[] = "--benchmark_repetitions=7";
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    char aggregates[] = "--benchmark_report_aggregates_only=true";
    args.insert(args.end(), {reps, interleave, aggregates});
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    for (int n : {1000, 10000}) {
        auto key = [n](const char* way) {
            char text[64];
            std::snprintf(text, sizeof text, "%s/%d", way, n);
            return std::string(text);
        };
        // Medians of the repetitions: the machine's load varies.
        const double engine = Median(g_fps[key("Engine")]);
        const double bare = Median(g_fps[key("BareGL")]);
        const double sdl = Median(g_fps[key("SdlCopy")]);
        const double engineCpu = Median(g_cpuMs[key("Engine")]);
        const double bareCpu = Median(g_cpuMs[key("BareGL")]);
        const double sdlCpu = Median(g_cpuMs[key("SdlCopy")]);
        std::printf("N=%-6d fps: engine %8.1f  bare GL %8.1f  SDL_RenderCopy %8.1f   "
                    "a/b %.3f (goal >= 0.9)  a/c %.3f (goal >= 1.0)\n",
                    n, engine, bare, sdl, bare > 0 ? engine / bare : 0.0, sdl > 0 ? engine / sdl : 0.0);
        std::printf("N=%-6d CPU ms a frame (all threads): engine %7.2f  bare GL %7.2f  SDL_RenderCopy %7.2f   "
                    "work ratio b/a %.3f  c/a %.3f\n",
                    n, engineCpu, bareCpu, sdlCpu, engineCpu > 0 ? bareCpu / engineCpu : 0.0,
                    engineCpu > 0 ? sdlCpu / engineCpu : 0.0);
    }
    if (g_engine) {
        g_engine->System_Shutdown();
        g_engine->Release();
    }
    return 0;
}
