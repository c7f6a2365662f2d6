// The resource script parser: reads a script (and every script it
// includes) into the entry tables of a resource manager.
//
// Parsing only records descriptions; the manager creates the objects when
// they are asked for. Every problem is logged through the engine
// (System_Log) and parsing goes on. Called by hgeResourceManager while it
// loads a script; main thread only.
#pragma once

class hgeResourceManager;
class ScriptLexer;

// Parses the script `name` into `rm`. `parent` is the lexer of the script
// that includes it, or null for a script the manager loads itself.
void Parse(hgeResourceManager* rm, ScriptLexer* parent, const char* name);
