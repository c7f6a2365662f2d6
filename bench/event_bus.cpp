// Event bus delivery speed: one million SendEvent calls, each reaching ten
// listeners (five of the sender, five for every sender; and ten for every
// sender with an event from no object). Prints calls per second.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "BenchEnvironment.h"
#include "objects/CEventObject.h"
#include "objects/CEventsManager.h"
#include "BestTimeReporter.h"

namespace {

constexpr int kCalls = 1000000;
constexpr int kListeners = 10;

struct Listener : CEventObject {
    int hits = 0;
};

void OnEvent(void* sender, void* context)
{
    ++static_cast<Listener*>(static_cast<CEventObject*>(context))->hits;
}

// Mode 0: five listeners of the sender and five for every sender, event
// from the sender. Mode 1: ten every-sender listeners, event from no object.
void BM_SendEvent(benchmark::State& state)
{
    const bool everySenderOnly = state.range(0) == 1;
    CEventsManager::RemoveAll();
    CEventObject sender;
    std::vector<Listener> listeners(kListeners);
    for (int i = 0; i < kListeners; ++i) {
        const CEventObject* key = (everySenderOnly || i % 2) ? CEventsManager::AnySender : &sender;
        CEventsManager::AddListener(1, 7, key, &listeners[i], OnEvent, true);
    }
    // Unrelated traffic in the same group, as in a running game.
    std::vector<Listener> others(50);
    for (int i = 0; i < 50; ++i)
        CEventsManager::AddListener(1, i % 25, &others[i], &others[(i + 1) % 50], OnEvent, true);

    const CEventObject* from = everySenderOnly ? CEventsManager::AnySender : &sender;
    for (auto _ : state) {
        for (int i = 0; i < kCalls; ++i)
            CEventsManager::SendEvent(1, 7, from);
    }
    long total = 0;
    for (const Listener& l : listeners)
        total += l.hits;
    if (total != static_cast<long>(state.iterations()) * kCalls * kListeners)
        state.SkipWithError("a listener missed an event");
    state.SetItemsProcessed(state.iterations() * kCalls);
    CEventsManager::RemoveAll();
}
BENCHMARK(BM_SendEvent)->Arg(0)->Arg(1)->Repetitions(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    BestTimeReporter reporter;
    reporter.RunAll(&argc, argv);
    const char* labels[] = {"sender + every-sender listeners", "every-sender listeners only"};
    for (int mode = 0; mode < 2; ++mode) {
        const auto it = reporter.seconds.find("BM_SendEvent/" + std::to_string(mode) + "/repeats:5");
        if (it != reporter.seconds.end() && it->second > 0)
            std::printf("%s: %.0f SendEvent calls/s (%d listeners each)\n", labels[mode], kCalls / it->second,
                        kListeners);
    }
    return 0;
}
