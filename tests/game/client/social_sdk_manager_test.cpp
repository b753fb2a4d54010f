/*
 * Checks how SocialSdkManager turns pauses and resumes into start requests and activations, using
 * a desktop SDK that answers when the test calls Complete.
 */
#include "game/client/social_sdk_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "platform/social_sdk_desktop.h"

namespace Vellgard {
namespace {

// A resume while the SDK is still starting asks again; once started, resumes only activate.
TEST(SocialSdkManagerTest, StartsOnceReadyAndActivatesOnEveryResume) {
  engine::Engine world{nullptr, std::make_shared<engine::ManualClock>()};
  auto sdk = std::make_shared<platform::DesktopSocialSdk>();
  SocialSdkManager::SetSdk(sdk);
  engine::GameObject::Create("social").AddComponent<SocialSdkManager>();
  EXPECT_EQ(sdk->InitRequests(), 1);
  world.SetPaused(true);
  world.SetPaused(false);
  world.Step(1.0 / 30);
  EXPECT_EQ(sdk->InitRequests(), 2);
  EXPECT_EQ(sdk->Activations(), 0);
  sdk->Complete();
  // Both requests, from the first start and from the resume, were still waiting, so completing
  // gives two activations.
  EXPECT_EQ(sdk->Activations(), 2);
  world.SetPaused(true);
  world.SetPaused(false);
  world.Step(1.0 / 30);
  EXPECT_EQ(sdk->InitRequests(), 2);
  EXPECT_EQ(sdk->Activations(), 3);
  // SetSdk is static and keeps the SDK beyond the manager; clearing it stops this one from
  // reaching later tests.
  SocialSdkManager::SetSdk(nullptr);
}

}  // namespace
}  // namespace Vellgard
