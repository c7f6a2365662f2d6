// Rich text speed with a TrueType font (DejaVu Sans, 20 pixels): laying out
// rich texts of 1,000 and of 10,000 characters with coloured runs (the time
// per character must stay about the same: wrapping and spreading the runs
// grow linearly), and drawing a screen of rich text for 100 frames, where
// the first frame sets the text (laying it out and painting its glyphs)
// and the later ones only draw: the count of layouts done from scratch
// after the first frame is printed and must be 0. Runs headless like the
// tests (SDL_VIDEODRIVER=offscreen, software GL); takes a few seconds.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "BenchEnvironment.h"
#include "engine/core/HGE_Impl.h"
#include "engine/core/hge.h"
#include "gui/fonts/TTFBitmapFont.h"
#include "gui/widgets/CRichText.h"
#include "BestTimeReporter.h"
#include "FontBenchWorld.h"

namespace {

constexpr int kRichBenchScreenW = 800;
constexpr int kRichBenchScreenH = 600;
constexpr int kRichBenchFrames = 100;

// Words of varied length, every seventh one in a colour of its own and a
// forced line break now and then; about `count` characters shown.
std::wstring RichTextOf(size_t count)
{
    static const wchar_t* const words[] = {L"the",   L"lantern", L"hung",  L"over",    L"a",     L"quiet",
                                           L"harbour", L"where",  L"gulls", L"circled", L"old",   L"ropes,",
                                           L"and",   L"someone", L"had",   L"left",    L"keys.", L"Strange!"};
    static const wchar_t* const colours[] = {L"#FFFF4040", L"#FF40FF40", L"#FF4080FF"};
    std::wstring text;
    size_t shown = 0;
    for (size_t i = 0; shown < count; ++i) {
        const std::wstring word = words[i % std::size(words)];
        if (i % 7 == 3)
            text += std::wstring(colours[i % 3]) + L"*" + word + L"*";
        else
            text += word;
        text += (i % 97 == 96) ? L'\u2665' : L' ';
        shown += word.size() + 1;
    }
    return text;
}

// The text world, and the font the rich texts draw in; the font goes
// before the engine.
class RichBench {
public:
    RichBench() : m_world("rich_text", kRichBenchScreenW, kRichBenchScreenH), m_font(m_world.LoadFont()) {}

    HGE_Impl* Engine() const { return m_world.Engine(); }
    TTFBitmapFont* Font() const { return m_font.get(); }

private:
    FontBenchWorld m_world;
    std::unique_ptr<TTFBitmapFont> m_font;
};

RichBench& Bench()
{
    static RichBench bench;
    return bench;
}

// Opens the font slot of the rich text to the bench.
class BenchRichText : public CRichText {
public:
    void UseFont(BitMapFont* font) { m_pBitmapFont = font; }
};

BenchRichText* MakeRichText(BitMapFont* font, int width, int height)
{
    auto* text = new BenchRichText();
    text->SetHitRect({0, 0, width, height});
    text->UseFont(font);
    return text;
}

// Each round lays the text out in a fresh element: a text once laid out
// would come from the element's cache.
void BM_LayoutRichText(benchmark::State& state)
{
    TTFBitmapFont* font = Bench().Font();
    if (!font) {
        state.SkipWithError("no engine or no TrueType face");
        return;
    }
    const std::wstring text = RichTextOf(static_cast<size_t>(state.range(0)));
    BenchRichText* warm = MakeRichText(font, 600, 100000);
    warm->SetText(text);  // the glyph metrics are read once, as in the game
    int lines = warm->GetLineCount();
    DestroyElement(warm);
    for (auto _ : state) {
        state.PauseTiming();
        BenchRichText* element = MakeRichText(font, 600, 100000);
        state.ResumeTiming();
        element->SetText(text);
        benchmark::DoNotOptimize(element->GetLineCount());
        state.PauseTiming();
        DestroyElement(element);
        state.ResumeTiming();
    }
    state.counters["lines"] = lines;
}
BENCHMARK(BM_LayoutRichText)->Arg(1000)->Arg(10000)->Repetitions(3)->MinTime(0.2)->Unit(benchmark::kMillisecond);

double g_richFirstFrame = 0.0;
double g_richLaterFrames = 0.0;
uint64_t g_richLaterLayouts = 0;
int g_richLines = 0;

// A screen of rich text drawn for 100 frames; the times go to main.
void BM_DrawRichScreen(benchmark::State& state)
{
    RichBench& bench = Bench();
    TTFBitmapFont* font = bench.Font();
    if (!font) {
        state.SkipWithError("no engine or no TrueType face");
        return;
    }
    HGE_Impl* hge = bench.Engine();
    const std::wstring screen = RichTextOf(2600);  // about 26 lines
    for (auto _ : state) {
        using Clock = std::chrono::steady_clock;
        BenchRichText* element = MakeRichText(font, kRichBenchScreenW, kRichBenchScreenH);
        double later = 0.0;
        uint64_t layoutsAfterFirst = 0;
        for (int frame = 0; frame < kRichBenchFrames; ++frame) {
            const auto start = Clock::now();
            hge->Gfx_BeginScene();
            if (frame == 0)
                element->SetText(screen);
            element->Draw();
            hge->Gfx_EndScene();
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            if (frame == 0) {
                g_richFirstFrame = seconds;
                layoutsAfterFirst = element->GetFreshLayoutCount();
            } else {
                later += seconds;
            }
        }
        g_richLaterFrames = later / (kRichBenchFrames - 1);
        g_richLaterLayouts = element->GetFreshLayoutCount() - layoutsAfterFirst;
        g_richLines = element->GetLineCount();
        DestroyElement(element);
    }
    state.counters["lines"] = g_richLines;
}
BENCHMARK(BM_DrawRichScreen)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    BestTimeReporter reporter;
    reporter.RunAll(&argc, argv);

    reporter.PrintTextScaling("rich layout", "BM_LayoutRichText", "/min_time:0.200/repeats:3");
    if (g_richFirstFrame > 0) {
        std::printf("screen of rich text (%d lines): first frame %.3f ms, mean of the %d later frames %.3f ms; "
                    "layouts from scratch after the first frame: %llu\n",
                    g_richLines, g_richFirstFrame * 1e3, kRichBenchFrames - 1, g_richLaterFrames * 1e3,
                    static_cast<unsigned long long>(g_richLaterLayouts));
    }
    return 0;
}
