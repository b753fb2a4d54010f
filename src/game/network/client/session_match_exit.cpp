/*
 * Forwards the steps of leaving a match to the master server session and the audio manager;
 * without an audio manager the music step does nothing.
 */
#include "game/network/client/session_match_exit.h"

#include "game/audio/audio_manager.h"
#include "game/network/client/client_requests_master_server.h"

namespace Vellgard {

void SessionMatchExit::LeaveGame() { ClientRequestsMasterServer::LeaveGame(); }

void SessionMatchExit::PlayMainMenuAudio() {
  if (auto* audio = AudioManager::Instance().Get()) audio->PlayMainMenuAudio();
}

}  // namespace Vellgard
