// The XML layer's state shared between tests: the game parameters, back to
// those of a run that has read no game_param.xml.
#include "support/TestEnvironment.h"
#include "xml/GameParams.h"

namespace {

const bool kXmlResets =
    test::AddResetBetweenTests("game parameters", test::kResetXml, [] { g_gameParams = TGameParams(); });

}  // namespace
