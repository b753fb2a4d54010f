#pragma once

#include <cstdint>

namespace Vellgard {

// A server instruction as the player simulation keeps it.
struct GSInstruction {
  std::int32_t InstructionID = 0;
  // The start frame the instruction carries; 0 for other players' instructions.
  std::int32_t LatestFrameStart = 0;
  std::int32_t BlueprintID = 0;
  // Identifies the blueprint instance to start or to deactivate.
  std::int32_t ClientStartedBlueprintFrame = 0;
  // -2 deactivates the blueprint instance instead of starting it.
  std::int32_t StartAt = 0;
  std::int32_t StartedByEntityInstanceID = 0;

  GSInstruction() = default;
  GSInstruction(std::int32_t instructionId, std::int32_t clientStartedBlueprintFrame,
                std::int32_t blueprintId, std::int32_t latestFrameStart, std::int32_t startAt,
                std::int32_t startedByEntityInstanceId)
      : InstructionID(instructionId),
        LatestFrameStart(latestFrameStart),
        BlueprintID(blueprintId),
        ClientStartedBlueprintFrame(clientStartedBlueprintFrame),
        StartAt(startAt),
        StartedByEntityInstanceID(startedByEntityInstanceId) {}
};

}  // namespace Vellgard
