// The sound back end as the engine sees it: whole in-memory effects played
// through OpenAL.
//
// Free functions with C linkage over one process-wide manager, implemented
// in the platform layer (platform/AudioManager.cpp), the only place that
// sees OpenAL and the decoders. Handles are the OpenAL names themselves
// (buffer for an effect, source for a channel); 0 names nothing. No call
// waits for decoding: work is queued to the back end's own worker thread.
// Without a started back end every function does nothing and answers 0
// (state 4 for a channel's state).
//
// Threads: called from the main thread; the worker reads the clock
// function from its own thread.
#pragma once

#include <cstdint>

extern "C" {

typedef float (*AudioClockFunc)();

// 0 on success; 1 when already initialised or OpenAL could not be opened.
int Audio_Init(AudioClockFunc clock);
void Audio_Shutdown();
void Audio_PauseAll();
void Audio_ResumeAll();
void Audio_StopAll();
// Percents above 100 count as 100 (for the channel volume too).
void Audio_SetMasterVolume(uint32_t percent);
// The master gain (percent / 100); 0 without a back end.
float Audio_GetMasterVolume();
uint32_t Audio_LoadEffect(const void* data, uint32_t size);
void Audio_FreeEffect(uint32_t effect);
uint32_t Audio_PlayEffect(uint32_t effect);
void Audio_PauseChannel(uint32_t channel);
void Audio_ResumeChannel(uint32_t channel, bool restart);
void Audio_StopChannel(uint32_t channel);
// 1 initial, 2 playing, 3 paused, 4 stopped (also for an unknown channel).
// A channel whose sound ended by itself answers 4 and is forgotten at the
// next play or resume-all, which gives its OpenAL source back.
int Audio_GetChannelState(uint32_t channel);
// The channel's gain times 100, truncated: 53 reads back as 52.
int Audio_GetChannelVolume(uint32_t channel);
void Audio_SetChannelVolume(uint32_t channel, uint32_t percent);
void Audio_SetChannelLoop(uint32_t channel, bool loop);
float Audio_GetChannelPos(uint32_t channel);
void Audio_SetChannelPos(uint32_t channel, float seconds);
float Audio_GetChannelLength(uint32_t channel);
}
