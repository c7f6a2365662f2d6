// Frames per second for alpha-blended textured quads at seeded random
// positions on a 1024 x 768 screen, three ways on the same GL driver:
//   engine   the engine's quad path (Gfx_BeginScene, Gfx_RenderQuad per
//            quad, Gfx_EndScene with its present);
//   bare GL  the vertices of a frame uploaded at once, one draw call per
//            run of quads that share a texture;
//   SDL      SDL_Renderer's SDL_RenderCopy per quad.
// Cases:
//   1 fill    one 64 px texture (the software rasteriser's fill rate);
//   2 small   2 px quads, one texture (the cost of submitting quads);
//   3 every   2 px quads, four textures, the texture changing every quad
//             (the cost of a batch break);
//   4 runs    2 px quads, four textures in runs of 250.
// Every way clears to the engine's scene colour, blends with source alpha,
// samples linearly, presents and finishes each frame, with vsync off.
// Before any timing one frame of each way is read back, and the three mean
// colours must agree, so the ways are known to draw the same picture.
//
// Goals: in cases 2 to 4, engine/bare GL (a/b) >= 0.9 and engine/SDL
// (a/c) >= 1.0; in case 1 all three within 5 %.
//
// Quad counts per case from the command line, e.g.
//   render_quads --fill=1000,10000 --small=10000,50000 --every=10000 --runs=10000
// Run headless with SDL_VIDEODRIVER=offscreen (the default here).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <type_traits>
#include <vector>

#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>
#include <SDL.h>

#include "BenchEnvironment.h"
#include "engine/core/HGE_Impl.h"
#include "platform/Gpu.h"
#include "platform/Platform.h"

namespace {

constexpr int kScreenW = 1024;
constexpr int kScreenH = 768;
// The engine's scene colour (light aquamarine); the other ways clear to it.
constexpr uint8_t kClear[3] = {127, 255, 212};
// Mean colour channels (0..255) of the three ways may differ by this much.
constexpr double kSameMeanColour = 1.0;

struct Case {
    const char* flag;
    const char* title;
    int sprite;    // quad and texture size in pixels
    int textures;  // how many textures the quads cycle through
    int run;       // quads a texture keeps before the next; 0: all
    std::vector<int> counts;
};

std::vector<Case> g_cases = {
    {"fill", "1 fill  64px 1 tex", 64, 1, 0, {1000, 10000}},
    {"small", "2 small  2px 1 tex", 2, 1, 0, {10000, 50000}},
    {"every", "3 every  2px 4 tex/1", 2, 4, 1, {10000}},
    {"runs", "4 runs   2px 4 tex/250", 2, 4, 250, {10000}},
};

// One picture: quad positions (whole pixels, so every way covers the same
// pixels) and the texture of each quad.
struct Scene {
    int sprite = 0;
    std::vector<int> x, y;
    std::vector<int> texture;
    // Runs of quads with one texture: [start, end) and the texture.
    struct Run {
        int start, end, texture;
    };
    std::vector<Run> runs;
};

Scene MakeScene(const Case& c, int quads)
{
    Scene s;
    s.sprite = c.sprite;
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> xs(0, kScreenW - c.sprite);
    std::uniform_int_distribution<int> ys(0, kScreenH - c.sprite);
    for (int i = 0; i < quads; ++i) {
        s.x.push_back(xs(rng));
        s.y.push_back(ys(rng));
        s.texture.push_back(c.run > 0 ? (i / c.run) % c.textures : 0);
        if (s.runs.empty() || s.runs.back().texture != s.texture.back())
            s.runs.push_back({i, i, s.texture.back()});
        s.runs.back().end = i + 1;
    }
    return s;
}

// Texture pixels, RGBA bytes, top row first.
std::vector<uint8_t> TexturePixels(int size, int index)
{
    std::vector<uint8_t> px(static_cast<size_t>(size) * size * 4);
    if (size == 64) {
        // A soft disc, so blending has real work to do.
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float dx = (static_cast<float>(x) - 31.5f) / 32.0f;
                const float dy = (static_cast<float>(y) - 31.5f) / 32.0f;
                const float d = 1.0f - (dx * dx + dy * dy);
                uint8_t* p = &px[(static_cast<size_t>(y) * size + x) * 4];
                p[0] = static_cast<uint8_t>(x * 4);
                p[1] = static_cast<uint8_t>(y * 4);
                p[2] = 200;
                p[3] = static_cast<uint8_t>(d > 0 ? 40 + d * 215 : 0);
            }
        return px;
    }
    // Small textures: one half-transparent colour each, a little varied.
    static const uint8_t colours[4][3] = {{230, 40, 40}, {40, 200, 60}, {50, 60, 230}, {240, 220, 30}};
    for (int i = 0; i < size * size; ++i) {
        px[i * 4 + 0] = static_cast<uint8_t>(colours[index % 4][0] - (i % 2) * 20);
        px[i * 4 + 1] = colours[index % 4][1];
        px[i * 4 + 2] = colours[index % 4][2];
        px[i * 4 + 3] = 160;
    }
    return px;
}

// Mean red, green and blue of an RGBA picture.
struct Mean {
    double r = 0, g = 0, b = 0;
};

Mean MeanColour(const std::vector<uint8_t>& rgba)
{
    Mean m;
    const size_t n = rgba.size() / 4;
    for (size_t i = 0; i < n; ++i) {
        m.r += rgba[i * 4];
        m.g += rgba[i * 4 + 1];
        m.b += rgba[i * 4 + 2];
    }
    m.r /= static_cast<double>(n);
    m.g /= static_cast<double>(n);
    m.b /= static_cast<double>(n);
    return m;
}

// Flips rows read from GL (bottom first) to top first.
void FlipRows(std::vector<uint8_t>& rgba, int width, int height)
{
    const size_t row = static_cast<size_t>(width) * 4;
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(rgba.begin() + row * top, rgba.begin() + row * (top + 1), rgba.begin() + row * bottom);
}

// ------------------------------------------------------------- engine --

struct EngineWay {
    HGE_Impl* hge = nullptr;
    std::map<std::pair<int, int>, HTEXTURE> textures;  // by size, index

    bool Start()
    {
        auto* h = static_cast<HGE_Impl*>(HGE::Create(HGE_VERSION));
        h->System_SetStateString(HGE_LOGFILE, "/tmp/quorvane_render_quads.log");
        h->System_SetStateBool(HGE_WINDOWED, true);
        h->System_SetStateBool(HGE_USESOUND, false);
        h->System_SetStateInt(HGE_SCREENWIDTH, kScreenW);
        h->System_SetStateInt(HGE_SCREENHEIGHT, kScreenH);
        h->System_SetStateFunc(HGE_FRAMEFUNC, [] { return false; });
        if (!h->System_Initiate()) {
            h->Release();
            return false;
        }
        hge = h;
        return true;
    }

    HTEXTURE Texture(int size, int index)
    {
        HTEXTURE& tex = textures[{size, index}];
        if (!tex) {
            tex = hge->Texture_Create(size, size, 0, 0);
            const std::vector<uint8_t> px = TexturePixels(size, index);
            hge->Texture_SetPixels(tex, 0, 0, px.data(), size, size, 0);
        }
        return tex;
    }

    void MakeCurrent() { platform::MakeGLContextCurrent(hge->System_GetStateHwnd(HGE_HWND)); }

    void Draw(const Scene& s)
    {
        HTEXTURE tex[4];
        for (int i = 0; i < 4; ++i)
            tex[i] = Texture(s.sprite, i);
        hgeQuad quad{};
        quad.blend = BLEND_ALPHABLEND;
        const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const auto size = static_cast<float>(s.sprite);
        const float corner[4][2] = {{0, 0}, {size, 0}, {size, size}, {0, size}};
        for (size_t q = 0; q < s.x.size(); ++q) {
            const auto x = static_cast<float>(s.x[q]);
            const auto y = static_cast<float>(s.y[q]);
            for (int c = 0; c < 4; ++c)
                quad.v[c] = {x + corner[c][0], y + corner[c][1], 0.5f, 0xFFFFFFFF, uv[c][0], uv[c][1], 0, 0};
            quad.tex = tex[s.texture[q]];
            hge->Gfx_RenderQuad(&quad);
        }
    }

    void Frame(const Scene& s)
    {
        hge->Gfx_BeginScene();  // clears to the scene colour
        Draw(s);
        hge->Gfx_EndScene();
        glFinish();
    }

    std::vector<uint8_t> ReadFrame(const Scene& s)
    {
        MakeCurrent();
        hge->Gfx_BeginScene();
        Draw(s);
        hge->Gfx_SetTransform();  // draws what is pending, changes nothing
        std::vector<uint8_t> rgba(static_cast<size_t>(kScreenW) * kScreenH * 4);
        if (!platform::gpu::ReadPixels(platform::gpu::GetBackBufferView(), 0, 0, kScreenW, kScreenH, rgba.data()))
            rgba.clear();
        hge->Gfx_EndScene();
        return rgba;
    }
};

// ------------------------------------------------------------ bare GL --

struct BareWay {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    GLuint program = 0, vao = 0, vbo = 0, ibo = 0;
    GLint screenLoc = -1;
    bool wideIndices = false;
    std::map<std::pair<int, int>, GLuint> textures;
    struct Vertex {
        float x, y, z;
        uint32_t col;
        float u, v, u2, v2;
    };
    std::vector<Vertex> vertices;

    static GLuint Compile(GLenum kind, const char* source)
    {
        GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        return shader;
    }

    // Buffers and indices for up to maxQuads a draw.
    bool Start(int maxQuads)
    {
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        window = SDL_CreateWindow("bare gl", 0, 0, kScreenW, kScreenH, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window)
            return false;
        context = SDL_GL_CreateContext(window);
        if (!context)
            return false;
        SDL_GL_MakeCurrent(window, context);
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
        program = glCreateProgram();
        glAttachShader(program, Compile(GL_VERTEX_SHADER, vs));
        glAttachShader(program, Compile(GL_FRAGMENT_SHADER, fs));
        glLinkProgram(program);
        screenLoc = glGetUniformLocation(program, "screen");

        glGenVertexArrays(1, &vao);
        glBindVertexArray(vao);
        glGenBuffers(1, &vbo);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<void*>(0));
        glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, 32, reinterpret_cast<void*>(12));
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 32, reinterpret_cast<void*>(16));
        for (GLuint i = 0; i < 3; ++i)
            glEnableVertexAttribArray(i);
        // 16-bit indices reach 65,536 vertices; more quads need 32-bit ones.
        wideIndices = static_cast<int64_t>(maxQuads) * 4 > 65536;
        std::vector<uint32_t> wide;
        std::vector<uint16_t> narrow;
        for (int k = 0; k < maxQuads; ++k)
            for (int i : {0, 1, 2, 2, 3, 0}) {
                if (wideIndices)
                    wide.push_back(static_cast<uint32_t>(k * 4 + i));
                else
                    narrow.push_back(static_cast<uint16_t>(k * 4 + i));
            }
        glGenBuffers(1, &ibo);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo);
        if (wideIndices)
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(wide.size() * 4), wide.data(),
                         GL_STATIC_DRAW);
        else
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(narrow.size() * 2), narrow.data(),
                         GL_STATIC_DRAW);
        return true;
    }

    GLuint Texture(int size, int index)
    {
        GLuint& tex = textures[{size, index}];
        if (!tex) {
            const std::vector<uint8_t> px = TexturePixels(size, index);
            glGenTextures(1, &tex);
            glBindTexture(GL_TEXTURE_2D, tex);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
        }
        return tex;
    }

    void MakeCurrent() { SDL_GL_MakeCurrent(window, context); }

    void Draw(const Scene& s)
    {
        GLuint tex[4];
        for (int i = 0; i < 4; ++i)
            tex[i] = Texture(s.sprite, i);
        // The same per-quad vertex writes the engine path does.
        vertices.resize(s.x.size() * 4);
        const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const auto size = static_cast<float>(s.sprite);
        const float corner[4][2] = {{0, 0}, {size, 0}, {size, size}, {0, size}};
        for (size_t q = 0; q < s.x.size(); ++q) {
            const auto x = static_cast<float>(s.x[q]);
            const auto y = static_cast<float>(s.y[q]);
            for (int c = 0; c < 4; ++c)
                vertices[q * 4 + c] = {x + corner[c][0], y + corner[c][1], 0.5f, 0xFFFFFFFF, uv[c][0], uv[c][1], 0, 0};
        }
        glViewport(0, 0, kScreenW, kScreenH);
        glClearColor(kClear[0] / 255.0f, kClear[1] / 255.0f, kClear[2] / 255.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glUseProgram(program);
        glUniform2f(screenLoc, kScreenW, kScreenH);
        glBindVertexArray(vao);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ZERO);
        glBindBuffer(GL_ARRAY_BUFFER, vbo);
        const auto bytes = static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex));
        glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
        const GLenum type = wideIndices ? GL_UNSIGNED_INT : GL_UNSIGNED_SHORT;
        const size_t indexBytes = wideIndices ? 4 : 2;
        GLuint last = 0;
        for (const Scene::Run& run : s.runs) {
            if (tex[run.texture] != last) {
                glBindTexture(GL_TEXTURE_2D, tex[run.texture]);
                last = tex[run.texture];
            }
            glDrawElements(GL_TRIANGLES, (run.end - run.start) * 6, type,
                           reinterpret_cast<const void*>(static_cast<uintptr_t>(run.start) * 6 * indexBytes));
        }
    }

    void Frame(const Scene& s)
    {
        Draw(s);
        SDL_GL_SwapWindow(window);
        glFinish();
    }

    std::vector<uint8_t> ReadFrame(const Scene& s)
    {
        MakeCurrent();
        Draw(s);
        std::vector<uint8_t> rgba(static_cast<size_t>(kScreenW) * kScreenH * 4);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, kScreenW, kScreenH, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        FlipRows(rgba, kScreenW, kScreenH);
        SDL_GL_SwapWindow(window);
        return rgba;
    }
};

// ------------------------------------------------------- SDL_Renderer --

struct SdlWay {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::map<std::pair<int, int>, SDL_Texture*> textures;

    bool Start()
    {
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
        window = SDL_CreateWindow("sdl copy", 0, 0, kScreenW, kScreenH, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window)
            return false;
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer)
            return false;
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer, &info);
        std::printf("SDL_Renderer driver: %s\n", info.name);
        return true;
    }

    SDL_Texture* Texture(int size, int index)
    {
        SDL_Texture*& tex = textures[{size, index}];
        if (!tex) {
            const std::vector<uint8_t> px = TexturePixels(size, index);
            tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, size, size);
            SDL_UpdateTexture(tex, nullptr, px.data(), size * 4);
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
            // The engine samples its textures with linear filtering; so does this.
            SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        }
        return tex;
    }

    void Draw(const Scene& s)
    {
        SDL_Texture* tex[4];
        for (int i = 0; i < 4; ++i)
            tex[i] = Texture(s.sprite, i);
        SDL_SetRenderDrawColor(renderer, kClear[0], kClear[1], kClear[2], 255);
        SDL_RenderClear(renderer);
        const auto size = static_cast<float>(s.sprite);
        for (size_t q = 0; q < s.x.size(); ++q) {
            const SDL_FRect dst{static_cast<float>(s.x[q]), static_cast<float>(s.y[q]), size, size};
            SDL_RenderCopyF(renderer, tex[s.texture[q]], nullptr, &dst);
        }
    }

    void Frame(const Scene& s)
    {
        Draw(s);
        SDL_RenderPresent(renderer);
        glFinish();
    }

    std::vector<uint8_t> ReadFrame(const Scene& s)
    {
        Draw(s);
        std::vector<uint8_t> rgba(static_cast<size_t>(kScreenW) * kScreenH * 4);
        if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, rgba.data(), kScreenW * 4) != 0)
            rgba.clear();
        SDL_RenderPresent(renderer);
        return rgba;
    }
};

EngineWay g_engine;
BareWay g_bare;
SdlWay g_sdl;

// ------------------------------------------------------------- timing --

// Wall time and the CPU time of the whole process (the software
// rasteriser's threads included) over the timed frames.
void SetCounters(benchmark::State& state, std::chrono::steady_clock::time_point wallStart, std::clock_t cpuStart)
{
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double cpuSeconds = static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    const auto frames = static_cast<double>(state.iterations());
    state.counters["fps"] = seconds > 0 ? frames / seconds : 0.0;
    state.counters["cpu_ms"] = frames > 0 ? cpuSeconds * 1000.0 / frames : 0.0;
}

template <typename Way>
void Time(benchmark::State& state, Way* way, const Scene* scene)
{
    if constexpr (!std::is_same_v<Way, SdlWay>)
        way->MakeCurrent();
    const auto wall = std::chrono::steady_clock::now();
    const std::clock_t cpu = std::clock();
    for (auto _ : state)
        way->Frame(*scene);
    SetCounters(state, wall, cpu);
}

// Keeps the counters of the timed repetitions only (not the runs that
// Google Benchmark makes to find an iteration count), by benchmark name
// ("case/size/way"); shows only the aggregates.
class FrameReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        std::vector<Run> aggregates;
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate) {
                aggregates.push_back(run);
                continue;
            }
            if (run.error_occurred)
                continue;
            const std::string name = run.run_name.function_name;
            fps[name].push_back(run.counters.at("fps").value);
            cpuMs[name].push_back(run.counters.at("cpu_ms").value);
        }
        if (!aggregates.empty())
            ConsoleReporter::ReportRuns(aggregates);
    }
    std::map<std::string, std::vector<double>> fps, cpuMs;
};

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0.0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

std::vector<int> ParseCounts(const char* text)
{
    std::vector<int> out;
    while (*text) {
        char* end = nullptr;
        const long n = std::strtol(text, &end, 10);
        if (end == text || n <= 0) {
            std::fprintf(stderr, "render_quads: bad quad count in \"%s\"\n", text);
            std::exit(2);
        }
        out.push_back(static_cast<int>(n));
        text = *end == ',' ? end + 1 : end;
    }
    return out;
}

double LoadAverage()
{
    double load = -1;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1)
            load = -1;
        std::fclose(f);
    }
    return load;
}

}  // namespace

int main(int argc, char** argv)
{
    UseBenchEnvironment();

    // Our own flags: --<case>=n,n,...; the rest goes to Google Benchmark.
    std::vector<char*> args{argv[0]};
    char reps[] = "--benchmark_repetitions=5";
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.end(), {reps, interleave});
    for (int i = 1; i < argc; ++i) {
        bool ours = false;
        for (Case& c : g_cases) {
            const std::string prefix = std::string("--") + c.flag + "=";
            if (std::strncmp(argv[i], prefix.c_str(), prefix.size()) == 0) {
                c.counts = ParseCounts(argv[i] + prefix.size());
                ours = true;
            }
        }
        if (!ours)
            args.push_back(argv[i]);
    }
    int maxQuads = 1;
    for (const Case& c : g_cases)
        for (int n : c.counts)
            maxQuads = std::max(maxQuads, n);

    if (!g_engine.Start() || !g_bare.Start(maxQuads) || !g_sdl.Start()) {
        std::fprintf(stderr, "render_quads: a way could not start: %s\n", SDL_GetError());
        return 1;
    }

    // The scenes, each checked once: the three ways must draw the same
    // picture before their speeds mean anything.
    std::vector<std::unique_ptr<Scene>> scenes;
    for (const Case& c : g_cases)
        for (int n : c.counts) {
            scenes.push_back(std::make_unique<Scene>(MakeScene(c, n)));
            const Scene* s = scenes.back().get();
            const std::vector<uint8_t> frames[3] = {g_engine.ReadFrame(*s), g_bare.ReadFrame(*s),
                                                    g_sdl.ReadFrame(*s)};
            Mean means[3];
            for (int w = 0; w < 3; ++w) {
                if (frames[w].empty()) {
                    std::fprintf(stderr, "render_quads: case %s N=%d: way %d could not be read back\n", c.title, n, w);
                    return 1;
                }
                means[w] = MeanColour(frames[w]);
            }
            std::printf("check %-22s N=%-6d mean RGB  engine %.2f %.2f %.2f  bare GL %.2f %.2f %.2f  SDL %.2f %.2f %.2f\n",
                        c.title, n, means[0].r, means[0].g, means[0].b, means[1].r, means[1].g, means[1].b, means[2].r,
                        means[2].g, means[2].b);
            for (int w = 1; w < 3; ++w)
                if (std::fabs(means[w].r - means[0].r) > kSameMeanColour ||
                    std::fabs(means[w].g - means[0].g) > kSameMeanColour ||
                    std::fabs(means[w].b - means[0].b) > kSameMeanColour) {
                    std::fprintf(stderr,
                                 "render_quads: case %s N=%d: %s drew another picture than the engine "
                                 "(mean colour differs by more than %.1f)\n",
                                 c.title, n, w == 1 ? "bare GL" : "SDL_RenderCopy", kSameMeanColour);
                    return 1;
                }
            const std::string base = std::string(c.flag) + "/" + std::to_string(n) + "/";
            for (const char* way : {"engine", "bare", "sdl"}) {
                benchmark::internal::Benchmark* b = nullptr;
                if (std::strcmp(way, "engine") == 0)
                    b = benchmark::RegisterBenchmark((base + way).c_str(), Time<EngineWay>, &g_engine, s);
                else if (std::strcmp(way, "bare") == 0)
                    b = benchmark::RegisterBenchmark((base + way).c_str(), Time<BareWay>, &g_bare, s);
                else
                    b = benchmark::RegisterBenchmark((base + way).c_str(), Time<SdlWay>, &g_sdl, s);
                b->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(0.5);
            }
        }

    const double loadBefore = LoadAverage();
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    FrameReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const double loadAfter = LoadAverage();

    // Medians of the timed repetitions: the machine's load varies.
    std::printf("\nload average (1 min): %.1f before, %.1f after; %ld cores\n", loadBefore, loadAfter,
                static_cast<long>(SDL_GetCPUCount()));
    std::printf("%-22s %7s | %-26s | %-23s | ratios of fps\n", "case", "quads", "fps  a engine, b GL, c SDL",
                "CPU ms a frame  a, b, c");
    for (const Case& c : g_cases)
        for (int n : c.counts) {
            const std::string base = std::string(c.flag) + "/" + std::to_string(n) + "/";
            const double a = Median(reporter.fps[base + "engine"]);
            const double b = Median(reporter.fps[base + "bare"]);
            const double cc = Median(reporter.fps[base + "sdl"]);
            std::printf("%-22s %7d | %8.1f %8.1f %8.1f | %7.2f %7.2f %7.2f | a/b %.2f a/c %.2f\n", c.title, n, a,
                        b, cc, Median(reporter.cpuMs[base + "engine"]), Median(reporter.cpuMs[base + "bare"]),
                        Median(reporter.cpuMs[base + "sdl"]), b > 0 ? a / b : 0.0, cc > 0 ? a / cc : 0.0);
        }
    g_engine.hge->System_Shutdown();
    g_engine.hge->Release();
    return 0;
}
