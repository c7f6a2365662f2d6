// The objects layer's state shared between tests: the event bus.
#include "objects/CEventsManager.h"
#include "support/TestEnvironment.h"

namespace {

const bool kObjectsResets =
    test::AddResetBetweenTests("event bus", test::kResetObjects, [] { CEventsManager::RemoveAll(); });

}  // namespace
