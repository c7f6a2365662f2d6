// What the harness does around every test of every program (TestMain.cpp
// installs it), so that tests pass in any order and alone:
//
//   - Services (engine/services/Service.h): the bindings of every service
//     are noted when a test starts, and when a test suite starts. A test or
//     suite that ends with other bindings than it found fails, naming each
//     such service, and the noted bindings are put back.
//   - Shared state: after every test the resets registered here run, the
//     highest layer first, and then the shared engine's states go back to
//     those the harness gave it (EngineFixture.h). Each reset is the game's
//     own way of emptying that state (the application flags, the event
//     bus, the game parameters, the profiles, the movies, the particle
//     layer, the world objects ...).
//
// The support library sits on the engine layer; a higher layer's resets
// live in tests/support/resets/<layer>.cpp, which the build compiles into
// every test program that links that layer:
//
//     const bool kSceneResets = test::AddResetBetweenTests(
//         "world-object registry", test::kResetScene, [] { CWorldObjectRegistry::Clear(); });
//
// Main thread.
#pragma once

namespace test {

// The order resets run in: a higher rank first (a scene's objects let go of
// their movies before the movies go).
constexpr int kResetEngine = 1;
constexpr int kResetObjects = 2;
constexpr int kResetXml = 3;
constexpr int kResetGamedata = 4;
constexpr int kResetMedia = 5;
constexpr int kResetScene = 6;
constexpr int kResetGui = 7;
constexpr int kResetGame = 8;
constexpr int kResetApp = 12;

using ResetFunction = void (*)();

// Registers a reset run after every test. Answers true, for a namespace-
// scope constant to hold.
bool AddResetBetweenTests(const char* name, int rank, ResetFunction reset);

// The harness's side; not for tests.
void InstallTestEnvironment();

}  // namespace test
