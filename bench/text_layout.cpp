// Text box speed with a TrueType font (DejaVu Sans, 20 pixels): laying out
// a wrapped box of 1,000 and of 10,000 characters (the time per character
// must stay about the same: layout grows linearly), and drawing a screen
// of text for 100 frames through the engine, where the first frame paints
// the glyphs into the atlas and the later ones paint nothing (the count of
// glyph pixel blocks written after the first frame is printed and must be
// 0). Runs headless like the tests (SDL_VIDEODRIVER=offscreen, software
// GL); takes a few seconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "BenchEnvironment.h"
#include "engine/core/HGE_Impl.h"
#include "engine/core/hge.h"
#include "gui/fonts/GlyphAtlas.h"
#include "gui/fonts/TTFBitmapFont.h"
#include "gui/widgets/CTextBox.h"
#include "objects/RenderState.h"
#include "objects/STDMaterial.h"
#include "BestTimeReporter.h"
#include "FontBenchWorld.h"

namespace {

constexpr int kTextBenchScreenW = 800;
constexpr int kTextBenchScreenH = 600;
constexpr int kTextBenchFrames = 100;

// Words of varied length with a paragraph break now and then, `count`
// characters in all.
std::wstring TextOf(size_t count)
{
    static const wchar_t* const words[] = {L"the",   L"lantern", L"hung",  L"over",    L"a",     L"quiet",
                                           L"harbour", L"where",  L"gulls", L"circled", L"old",   L"ropes,",
                                           L"and",   L"someone", L"had",   L"left",    L"keys.", L"Strange!"};
    std::wstring text;
    for (size_t i = 0; text.size() < count; ++i) {
        text += words[i % std::size(words)];
        text += (i % 97 == 96) ? L'\n' : L' ';
    }
    text.resize(count);
    return text;
}

// The text world and the material that draws.
class TextBench {
public:
    TextBench() : m_world("text_layout", kTextBenchScreenW, kTextBenchScreenH)
    {
        m_material = std::make_unique<STDMaterial>();
    }

    bool Ready() const { return m_world.Ready(); }
    HGE_Impl* Engine() const { return m_world.Engine(); }
    Material* GetMaterial() const { return m_material.get(); }
    // A fresh font: its atlas starts empty.
    std::unique_ptr<TTFBitmapFont> LoadFont() const { return m_world.LoadFont(); }

private:
    FontBenchWorld m_world;
    std::unique_ptr<STDMaterial> m_material;
};

TextBench& Bench()
{
    static TextBench bench;
    return bench;
}

// Opens the font slot of the box to the bench.
class BenchTextBox : public CTextBox {
public:
    void UseFont(BitMapFont* font) { m_pFont = font; }
};

BenchTextBox* MakeBox(BitMapFont* font, int width, int height)
{
    auto* box = new BenchTextBox();
    box->SetHitRect({0, 0, width, height});
    box->AddStyleWords(1, 0);  // TS_MULTILINE: wrap
    box->UseFont(font);
    return box;
}

void BM_LayoutTextBox(benchmark::State& state)
{
    TextBench& bench = Bench();
    std::unique_ptr<TTFBitmapFont> font = bench.Ready() ? bench.LoadFont() : nullptr;
    if (!font) {
        state.SkipWithError("no engine or no TrueType face");
        return;
    }
    const std::wstring text = TextOf(static_cast<size_t>(state.range(0)));
    BenchTextBox* box = MakeBox(font.get(), 600, 100000);
    box->SetText(text);  // the glyph metrics are read once, as in the game
    for (auto _ : state) {
        box->ClearText();
        box->SetText(text);
        benchmark::DoNotOptimize(box->GetLineCount());
    }
    state.counters["lines"] = box->GetLineCount();
    DestroyElement(box);
}
BENCHMARK(BM_LayoutTextBox)->Arg(1000)->Arg(10000)->Repetitions(3)->MinTime(0.2)->Unit(benchmark::kMillisecond);

double g_firstFrame = 0.0;
double g_laterFrames = 0.0;
uint64_t g_laterUploads = 0;

// A screen of wrapped text drawn for 100 frames; the times go to main.
void BM_DrawTextScreen(benchmark::State& state)
{
    TextBench& bench = Bench();
    std::unique_ptr<TTFBitmapFont> font = bench.Ready() ? bench.LoadFont() : nullptr;
    if (!font) {
        state.SkipWithError("no engine or no TrueType face");
        return;
    }
    HGE_Impl* hge = bench.Engine();
    BenchTextBox* box = MakeBox(font.get(), kTextBenchScreenW, kTextBenchScreenH);
    box->SetText(TextOf(2600));  // about 26 lines of 100 characters
    RenderState render;
    render.material = bench.GetMaterial();
    for (auto _ : state) {
        using Clock = std::chrono::steady_clock;
        double later = 0.0;
        uint64_t uploadsAfterFirst = 0;
        for (int frame = 0; frame < kTextBenchFrames; ++frame) {
            const auto start = Clock::now();
            hge->Gfx_BeginScene();
            box->Render(render);
            hge->Gfx_EndScene();
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            if (frame == 0) {
                g_firstFrame = seconds;
                uploadsAfterFirst = font->GetAtlas()->GetUploadsWritten();
            } else {
                later += seconds;
            }
        }
        g_laterFrames = later / (kTextBenchFrames - 1);
        g_laterUploads = font->GetAtlas()->GetUploadsWritten() - uploadsAfterFirst;
    }
    state.counters["lines"] = box->GetLineCount();
    DestroyElement(box);
}
BENCHMARK(BM_DrawTextScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    BestTimeReporter reporter;
    reporter.RunAll(&argc, argv);

    reporter.PrintTextScaling("layout", "BM_LayoutTextBox", "/min_time:0.200/repeats:3");
    if (g_firstFrame > 0) {
        std::printf("screen of text: first frame %.3f ms, mean of the %d later frames %.3f ms; glyph blocks "
                    "written after the first frame: %llu\n",
                    g_firstFrame * 1e3, kTextBenchFrames - 1, g_laterFrames * 1e3,
                    static_cast<unsigned long long>(g_laterUploads));
    }
    return 0;
}
