/*
 * Builds the object tree for ads and connects its parts in code. BuildAdsObjects creates the
 * mediation wrapper, the AdsManager on its own canvas, an inactive template and a second canvas
 * with three panels, then hands the manager its two actions. The panel builders share one order:
 * create an inactive root, add the component, fill in its references, and activate the root last.
 * Cross-promotion differs, as its template is never activated itself and copies of it are shown
 * instead.
 */
#include "game/ads/ads_objects.h"

#include <memory>
#include <string>

#include "engine/objects.h"
#include "engine/ref.h"
#include "game/ads/ad_mediation_manager.h"
#include "game/ads/ads_manager.h"
#include "game/ads/ads_mediation_desktop.h"
#include "game/ads/insufficient_funds_manager.h"
#include "game/ads/no_ads_manager.h"
#include "game/ads/pay_confirmation.h"
#include "game/ads/timed_video_player.h"
#include "game/ads/yorrin_ads.h"
#include "game/ui/panel_parts.h"
#include "ui/canvas.h"
#include "ui/widget_builder.h"

namespace Vellgard {
namespace {

using ui::Placement;
namespace build = ui::build;

// Above the screens, below the shared popups (100), so "Rewarded ad not ready." stays on top.
constexpr int kCrossPromotionSortingOrder = 90;
// One above the cross-promotion canvas, so the no-ads offer and the other panels here cover a
// cross-promotion that is still open.
constexpr int kPanelsSortingOrder = 91;
constexpr double kCrossPromotionClipSeconds = 15.0;

constexpr ui::Color kParchment = PanelParts::kParchment;

// Gives the object its own canvas, so everything built under it is sorted by this one number.
engine::GameObject& CanvasObject(const std::string& name, engine::GameObject& parent, int sortingOrder) {
  auto& go = ui::CreateUiObject(name, &parent);
  go.AddComponent<ui::Canvas>().sortingOrder = sortingOrder;
  return go;
}

// Adds the panel component to a root that is still inactive and hands back, through content, the
// child that holds the visible parts. Hiding that child leaves the root and its component active.
// The caller must fill in the references before activating the root.
template <class T>
T& PanelRoot(const std::string& name, engine::GameObject& canvas, engine::GameObject*& content) {
  auto& root = PanelParts::InactiveRoot(name, canvas);
  T& panel = root.AddComponent<T>();
  content = &build::Rect("Content", root, Placement::Stretch());
  return panel;
}

void BuildNoAdsOffer(engine::GameObject& canvas) {
  engine::GameObject* content = nullptr;
  auto& panel = PanelRoot<NoAdsManager>("NoAdsManager", canvas, content);
  auto& box = PanelParts::ModalBox(*content, {600, 460});
  build::Text("Title", box, Placement::At({0.5f, 1}, {0, -80}, {520, 80}), "No more ads", 40, kParchment);
  build::Text("Message", box, Placement::Centre({0, 20}, {520, 140}),
              "Buy anything in the store and you will never see an ad again.", 30, kParchment);
  panel.storeButton = engine::Ref<ui::Button>(
      &build::TextButton("Store", box, Placement::At({0.5f, 0}, {0, 90}, {260, 80}), "Gems"));
  panel.closeButton = engine::Ref<ui::Button>(&PanelParts::CloseCross(box));
  // The content is hidden before the root is activated, so the panel component can start without
  // the offer appearing on screen.
  content->SetActive(false);
  panel.ResetToDefaults();
  panel.gameObject().SetActive(true);
}

void BuildInsufficientFunds(engine::GameObject& canvas) {
  engine::GameObject* content = nullptr;
  auto& panel = PanelRoot<InsufficientFundsManager>("InsufficientFundsManager", canvas, content);
  auto& box = PanelParts::ModalBox(*content, {600, 460});
  // Both pictures get the same place in the box, as do both texts below. This works because
  // SetNShow turns on just one picture and one text at a time.
  auto picture = [&](const char* name, const char* sprite) {
    return engine::Ref<engine::GameObject>(
        &build::Picture(name, box, Placement::At({0.5f, 1}, {0, -110}, {120, 120}), sprite).gameObject());
  };
  auto text = [&](const char* name, const char* message) {
    return engine::Ref<engine::GameObject>(
        &build::Text(name, box, Placement::Centre({0, -10}, {520, 100}), message, 34, kParchment)
             .gameObject());
  };
  panel.coinImageGO = picture("CoinImage", "icon_coin");
  panel.runeImageGO = picture("RuneImage", "icon_gem");
  panel.coinTextGO = text("CoinText", "Not enough coins!");
  panel.runeTextGO = text("RuneText", "Not enough runes!");
  panel.storeButton = engine::Ref<ui::Button>(
      &build::TextButton("Store", box, Placement::At({0.5f, 0}, {0, 90}, {260, 80}), "Shop"));
  panel.closeButton = engine::Ref<ui::Button>(&PanelParts::CloseCross(box));
  // Freshly built children are visible, so all four are hidden here; SetNShow later picks the pair
  // for the missing currency.
  panel.HideAllContent();
  content->SetActive(false);
  panel.ResetToDefaults();
  panel.gameObject().SetActive(true);
}

// This dialog is a plain Behaviour and not a PanelSingleton, so it is built without PanelRoot and
// gets its content reference by hand. The content is left active here, and the component's Start
// hides it.
void BuildPayConfirmation(engine::GameObject& canvas) {
  auto& root = PanelParts::InactiveRoot("PayConfirmation", canvas);
  auto& dialog = root.AddComponent<PayConfirmation>();
  auto& content = build::Rect("Content", root, Placement::Stretch());
  auto& box = PanelParts::ModalBox(content, {600, 380});
  dialog.payText = engine::Ref<ui::Label>(
      &build::Text("PayText", box, Placement::At({0.5f, 1}, {0, -60}, {520, 160}), "", 34, kParchment));
  // With the pivot at the middle of the top edge, the label hangs from a point 60 units below the
  // top of the box, whatever its height.
  dialog.payText->rectTransform().pivot = {0.5f, 1};
  dialog.noButton = engine::Ref<ui::Button>(
      &build::TextButton("No", box, Placement::At({0.5f, 0}, {-130, 80}, {220, 80}), "No", "button_grey"));
  dialog.yesButton = engine::Ref<ui::Button>(
      &build::TextButton("Yes", box, Placement::At({0.5f, 0}, {130, 80}, {220, 80}), "Yes"));
  dialog.content = engine::Ref<engine::GameObject>(&content);
  root.SetActive(true);
}

// The template stays inactive; each showing activates a copy of it.
engine::GameObject& BuildCrossPromotionTemplate(engine::GameObject& parent) {
  auto& root = PanelParts::InactiveRoot("YorrinAds", parent);
  auto& panel = root.AddComponent<YorrinAds>();
  build::Picture("Background", root, Placement::Stretch(), "", ui::Color{0.02f, 0.02f, 0.04f, 0.96f});
  auto& screen = build::Picture("Video", root, Placement::Centre({0, 120}, {680, 680}), "white",
                                ui::Color{0.08f, 0.08f, 0.12f, 1});
  auto& player = screen.gameObject().AddComponent<TimedVideoPlayer>();
  player.clip = {"cross_promotion", kCrossPromotionClipSeconds};
  // Nothing plays while the template is inactive. Activating a copy enables its player, which
  // starts the 15-second clip from the beginning.
  player.playOnAwake = true;
  panel.videoPlayer = engine::Ref<VideoPlayer>(&player);
  panel.spotifyLinkButton = engine::Ref<ui::Button>(
      &build::TextButton("MusicLink", root, Placement::At({0.5f, 0}, {-170, 260}, {300, 90}), "Listen"));
  panel.youtubeLinkButton = engine::Ref<ui::Button>(
      &build::TextButton("VideoLink", root, Placement::At({0.5f, 0}, {170, 260}, {300, 90}), "Subscribe"));
  auto& next = build::TextButton("Continue", root, Placement::At({0.5f, 0}, {0, 120}, {320, 90}), "Continue");
  // Hidden in the template, so each copy starts without a visible continue button.
  next.gameObject().SetActive(false);
  panel.continueButton = engine::Ref<ui::Button>(&next);
  return root;
}

}  // namespace

void BuildAdsObjects(engine::GameObject& root, platform::StoredSettings* settings) {
  auto& mediationObject = engine::GameObject::Create("AdMediationManager", &root.transform());
  auto& mediation = mediationObject.AddComponent<AdMediationManager>();
  // It has to be made with make_shared, because its delayed answers depend on a weak reference to
  // itself.
  mediation.Setup(std::make_shared<AdsMediationDesktop>());

  auto& adsObject = CanvasObject("AdsManager", root, kCrossPromotionSortingOrder);
  auto& ads = adsObject.AddComponent<AdsManager>();

  auto& templates = engine::GameObject::Create("Ads Templates", &root.transform());
  // The inactive parent keeps the template from running even if the template's own active flag
  // were switched on.
  templates.SetActive(false);
  engine::Ref<engine::GameObject> yorrinAdsGO(&BuildCrossPromotionTemplate(templates));

  auto& panels = CanvasObject("Ads Panels", root, kPanelsSortingOrder);
  BuildNoAdsOffer(panels);
  BuildInsufficientFunds(panels);
  BuildPayConfirmation(panels);

  // The action is stored inside the very manager it uses, so it holds an engine reference and
  // checks it on each call instead of trusting a raw address.
  engine::Ref<AdsManager> owner(&ads);
  ads.Setup(
      engine::Ref<AdMediationManager>(&mediation), settings,
      [owner, yorrinAdsGO] {
        AdsManager* manager = owner.Get();
        const engine::GameObject* original = yorrinAdsGO.Get();
        if (manager == nullptr || original == nullptr) return;
        // The copy goes under the manager and so onto its canvas at order 90. It inherits the
        // template's inactive state and must be switched on explicitly. Each call makes a new
        // copy.
        engine::Instantiate(*original, &manager->transform()).SetActive(true);
      },
      [] {
        // The offer panel is looked up when the action runs; if there is none, nothing is shown.
        if (engine::Ref<NoAdsManager> offer = NoAdsManager::Instance()) offer->Show(true);
      });
}

}  // namespace Vellgard
