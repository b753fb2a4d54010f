/*
 * Gives the package's own messages fixed 16-bit numbers. Names without a value count up by one
 * from ZullStart, so a name's place in the list decides its number, and the checks at the end stop
 * the build when the count up to them shifts.
 */
#pragma once

#include <cstdint>

namespace Tessel::Networking {

// Op codes of the package's own messages. Wrapped so the names stay scoped while the
// values convert to the 16-bit op code field.
struct ZullOpCodes {
  enum Value : int16_t {
    // The one negative value, apart from the run that starts at 32000.
    Error = -1,
    // AesKeyRequest becomes 32001, RequestPermissionLevel 32002 and so on; a name put in the
    // middle moves those after it up by one.
    ZullStart = 32000,
    AesKeyRequest,
    RequestPermissionLevel,
    PeerGuidRequest,
    RegisterRoom,
    DestroyRoom,
    SaveRoomOptions,
    GetRoomAccess,
    ProvideRoomAccessCheck,
    ValidateRoomAccess,
    PlayerLeftRoom,
    RegisterSpawner,
    SpawnRequest,
    ClientsSpawnRequest,
    SpawnRequestStatusChange,
    RegisterSpawnedProcess,
    CompleteSpawnProcess,
    KillSpawnedProcess,
    ProcessStarted,
    ProcessKilled,
    AbortSpawnRequest,
    GetSpawnFinalizationData,
    UpdateSpawnerProcessesCount,
    FindGames,
    CreateAccount,
    LogIn,
    RegisterAccount,
    PasswordResetCodeRequest,
    RequestEmailConfirmCode,
    ConfirmEmail,
    GetLoggedInCount,
    PasswordChange,
    GetPeerAccountInfo,
    PickUsername,
    JoinChannel,
    LeaveChannel,
    GetCurrentChannels,
    ChatMessage,
    GetUsersInChannel,
    UserJoinedChannel,
    UserLeftChannel,
    SetDefaultChannel,
    JoinLobby,
    LeaveLobby,
    CreateLobby,
    LobbyInfo,
    SetLobbyProperties,
    SetMyLobbyProperties,
    LobbySetReady,
    LobbyStartGame,
    LobbyChatMessage,
    LobbySendChatMessage,
    JoinLobbyTeam,
    LobbyGameAccessRequest,
    LobbyIsInLobby,
    LobbyMasterChange,
    LobbyStateChange,
    LobbyStatusTextChange,
    LobbyMemberPropertySet,
    LeftLobby,
    LobbyPropertyChanged,
    LobbyMemberJoined,
    LobbyMemberLeft,
    LobbyMemberChangedTeam,
    LobbyMemberReadyStatusChange,
    LobbyMemberPropertyChanged,
    GetLobbyRoomAccess,
    GetLobbyMemberData,
    GetLobbyInfo,
    ClientProfileRequest,
    ServerProfileRequest,
    UpdateServerProfile,
    UpdateClientProfile,
  };
};

// One name too many above LogIn would make it 32026 and fail here.
static_assert(ZullOpCodes::LogIn == 32025);
static_assert(ZullOpCodes::GetLobbyInfo == 32068);
// The last code stays below 32767, the largest int16_t.
static_assert(ZullOpCodes::UpdateClientProfile == 32072);

}  // namespace Tessel::Networking
