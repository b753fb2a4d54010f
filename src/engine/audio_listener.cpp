/*
 * Keeps enabled listeners in a list whose last entry is active: enable A, then B, and B is used;
 * disable B and A takes over again.
 */
#include "engine/audio_listener.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

// Enabled listeners in the order they were enabled.
std::vector<AudioListener*>& Listeners() {
  static std::vector<AudioListener*> listeners;
  return listeners;
}

void Forget(AudioListener* listener) { std::erase(Listeners(), listener); }

}  // namespace

AudioListener::~AudioListener() { Forget(this); }

AudioListener* AudioListener::Active() { return Listeners().empty() ? nullptr : Listeners().back(); }

void AudioListener::OnEnable() {
  // Removing first keeps a listener in the list once and moves a re-enabled one to the end.
  Forget(this);
  Listeners().push_back(this);
}

void AudioListener::OnDisable() { Forget(this); }

}  // namespace engine
