// The loading screen's percentage, which every object file the checker
// lists moves on while it is below full. The loading screen answers; with
// nobody bound the percentage stands full and nothing is counted.
//
// Main thread.
#pragma once

class LoadingScreenProgress {
public:
    virtual ~LoadingScreenProgress() = default;

    virtual float Percent() { return 100.0f; }
    virtual void Add(float percent) { (void)percent; }
};
