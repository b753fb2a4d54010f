/*
 * Checks the start-up pieces that add a purchase manager and a rating dialog to a client. The
 * purchaser appears when the account receives its player document, and its prices arrive one
 * engine step later. The dialog template is a callable that builds a new dialog at each call.
 */
#include "game/client/store_and_rating_start_up.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/clock.h"
#include "engine/engine.h"
#include "engine/game_object.h"
#include "engine/objects.h"
#include "game/client/client_starter.h"
#include "game/client/rate_us.h"
#include "game/network/player_account.h"
#include "ui/button.h"

namespace Vellgard {
namespace {

class StoreAndRatingStartUp : public ::testing::Test {
 protected:
  // Declared before account, since members are built in order and account creates a game object in
  // this world.
  engine::Engine world{nullptr, std::make_shared<engine::ManualClock>()};
  PlayerAccount& account = engine::GameObject::Create("account").AddComponent<PlayerAccount>();
};

TEST_F(StoreAndRatingStartUp, PurchaseManagerMakesAPurchaserAtADocumentLoad) {
  auto& persistent = engine::GameObject::Create("persistent");
  persistent.SetActive(false);
  PurchaseManager& manager = AddPurchaseManager(persistent);
  persistent.SetActive(true);
  world.Step(1.0 / 30);
  EXPECT_EQ(PurchaseManager::Instance().Get(), &manager);
  EXPECT_FALSE(manager.Purchaser());

  account.SetPlayer(std::make_shared<PlayerDbEntry>());
  ASSERT_TRUE(manager.Purchaser());
  // With the store's answer still queued, the price lookup returns the text "error".
  EXPECT_EQ(manager.GetProductCost(PRODUCT_ID::gems1), "error");
  world.Step(1.0 / 30);  // the store's answer arrives through the main-thread dispatcher
  EXPECT_EQ(manager.GetProductCost(PRODUCT_ID::gems1), "0.99 $");
}

TEST_F(StoreAndRatingStartUp, RatingTemplateCreatesADialogEachTime) {
  auto& object = engine::GameObject::Create("starter");
  object.SetActive(false);
  ClientStarter& starter = object.AddComponent<ClientStarter>();
  SetRatingDialogTemplate(starter);
  ASSERT_TRUE(starter.ratingDialogTemplate);

  starter.ratingDialogTemplate();
  world.Step(1.0 / 30);
  auto dialogs = engine::FindObjectsOfType<RateUs>();
  ASSERT_EQ(dialogs.size(), 1u);
  dialogs[0]->laterButton->Press();
  // The press closes the dialog by the end of this step, so the search after it finds none.
  world.Step(1.0 / 30);
  EXPECT_TRUE(engine::FindObjectsOfType<RateUs>().empty());

  starter.ratingDialogTemplate();  // offered again at a later load
  world.Step(1.0 / 30);
  EXPECT_EQ(engine::FindObjectsOfType<RateUs>().size(), 1u);
}

}  // namespace
}  // namespace Vellgard
