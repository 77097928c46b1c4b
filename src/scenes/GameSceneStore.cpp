// The store: its button in the bottom bar, the panel with the gem packs, the boost tabs and packs and
// the social links, and the success panel of a gem purchase.
#include <array>
#include <string>

#include "platform/purchases/PurchaseButton.h"
#include "platform/ui/Button.h"
#include "rewards/StorePacks.h"
#include "rewards/sStore.h"
#include "scenes/GameSceneParts.h"
#include "scenes/OverlayPanelRoot.h"
#include "scenes/RewardsKit.h"
#include "scenes/SceneKit.h"
#include "scenes/StoreTabLook.h"

namespace hatchery::scenes {

namespace {

constexpr Color kCaption = Color::FromBytes(200, 200, 230);

// The strings are taken by value and moved on into the label, so a caller's temporary is not
// copied again.
void Caption(GameObject& card, std::string name, float y, std::string text) {
  Label(card, std::move(name), 40, y, 880, 50, std::move(text), 34, kCaption, Text::Align::Left, true);
}

// Six gem packs in two rows, each buying its product through the purchase service.
void BuildGemPacks(GameObject& card, sStore& store) {
  Caption(card, "GemPacksCaption", 110, "Gem packs");
  const auto& packs = StorePacks::GemPacks();
  for (std::size_t i = 0; i < packs.size(); ++i) {
    // The gem amount makes the object name, so two packs with equal amounts would end up with the
    // same names.
    const std::string name = "BuyGems" + std::to_string(packs[i].gems);
    // Three packs to a row: i = 4 gives x = 30 + 310 = 340 and y = 170 + 185 = 355.
    GameObject& button = Panel(card, name, 30 + static_cast<float>(i % 3) * 310,
                               170 + static_cast<float>(i / 3) * 185, 280, 170, Style::Blue);
    button.AddComponent<Button>();
    // The callbacks added below hold the store by reference. That works because the store
    // component sits on the panel's root, above these buttons, so it must not be removed while
    // they can still report.
    auto& buyer = button.AddComponent<purchases::PurchaseButton>();
    buyer.productId = std::string(packs[i].productId);
    // What the purchase service reports goes to the store; the click itself is in the bindings.
    buyer.onPurchaseComplete.push_back(
        [&store](const purchases::Product* p) { store.OnPurchaseCompleted(p); });
    buyer.onPurchaseFailed.push_back([&store](const purchases::Product* p, purchases::PurchaseFailure why) {
      store.OnPurchaseFailed(p, why);
    });
    Picture(button, name + "Icon", 14, 18, 86, 86, "Gem");
    Label(button, name + "Amount", 104, 16, 166, 90, std::to_string(packs[i].gems), 54, Style::Gold,
          Text::Align::Left, true);
    Label(button, name + "Price", 8, 110, 264, 52, std::string(packs[i].price), 34, Color::White(),
          Text::Align::Center, true);
  }
  // One message line serves all the packs. The second row ends at 355 + 170 = 525, so it fits just
  // below at 528, and it stays empty until there is a problem to show.
  store.TxPurchaseProblem = &TextOf(Label(card, "TxPurchaseProblem", 30, 528, 900, 44, "", 30,
                                          Color::FromBytes(255, 130, 130), Text::Align::Center));
}

void BuildBoostTabs(GameObject& card) {
  Caption(card, "BoostPacksCaption", 578, "Boost packs");
  // Each row holds the object name, the visible caption and the boost's key. The key "Eggs3Open"
  // is also what BuildBoostPacks passes to BoostPrice, so the spelling has to agree with
  // StorePacks.
  const std::array<std::array<const char*, 3>, 3> tabs = {{{"TabEggs3Open", "3 Eggs", "Eggs3Open"},
                                                           {"TabFastOpen", "Fast", "FastOpen"},
                                                           {"TabAutoOpen", "Auto", "AutoOpen"}}};
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    GameObject& tab = TextButton(card, tabs[i][0], 30 + static_cast<float>(i) * 310, 634, 280, 96, tabs[i][1],
                                 Style::CardLight, "", 40);
    // The tab's look gets its boost key and both colours here, so a tab needs no knowledge of its
    // neighbours.
    auto& look = tab.AddComponent<StoreTabLook>();
    look.boost = tabs[i][2];
    look.selected = Style::Green;
    look.other = Style::CardLight;
  }
}

// Six boost packs; the tab sets their pictures and prices. Until then they show the first tab's.
void BuildBoostPacks(GameObject& card, sStore& store) {
  // Addresses of the store's own pointer fields, so that the loop can fill them by index. This
  // list and the prices must follow the order of kBoostSizes and have an entry for every size, or
  // a pack would be tied to another pack's field.
  const std::array<GameObject**, 6> items = {&store.item100,  &store.item220,  &store.item450,
                                             &store.item1000, &store.item2200, &store.item5000};
  const std::array<Text**, 6> prices = {&store.Price100,  &store.Price220,  &store.Price450,
                                        &store.Price1000, &store.Price2200, &store.Price5000};
  for (std::size_t i = 0; i < StorePacks::kBoostSizes.size(); ++i) {
    const int size = StorePacks::kBoostSizes[i];
    const std::string n = std::to_string(size);
    // The sixth pack, i = 5, lands at x = 30 + 620 = 650 and y = 748 + 240 = 988. It ends at 1213,
    // above the social links at 1236.
    GameObject& pack = Panel(card, "BuyBoost" + n, 30 + static_cast<float>(i % 3) * 310,
                             748 + static_cast<float>(i / 3) * 240, 280, 225, Style::CardLight);
    pack.AddComponent<Button>();
    GameObject& item = Picture(pack, "item" + n, 90, 12, 100, 100, "Boost3Eggs");
    // The material is read at this moment, so the store's EffectsMaterial has to be set before
    // this function runs.
    ImageOf(item).material = store.EffectsMaterial;
    *items[i] = &item;
    Label(pack, "Size" + n, 0, 114, 280, 52, "x" + n, 42, Color::White(), Text::Align::Center, true);
    Picture(pack, "PackGem" + n, 62, 168, 52, 52, "Gem");
    // The price is dereferenced at once, so StorePacks must have an "Eggs3Open" price for every
    // entry of kBoostSizes.
    GameObject& price = Label(pack, "Price" + n, 120, 164, 140, 60,
                              std::to_string(*StorePacks::BoostPrice("Eggs3Open", size)), 42, Style::Gold,
                              Text::Align::Left, true);
    *prices[i] = &TextOf(price);
  }
}

// The popup is made from the scene and not under the store's root, so hiding the store panel does
// not hide it. The store keeps the amount's text and the popup's parent to fill and show it.
void BuildSuccessPanel(Scene& scene, sStore& store) {
  GameObject& card = PopupCard(scene, "SuccessfulPurchasePanel", 700, "Thank you!");
  Picture(card, "SuccessGem", 330, 120, 180, 180, "Gem");
  store.TxPurchaseAmount = &TextOf(
      Label(card, "TxPurchaseAmount", 40, 310, 760, 120, "0", 96, Style::Gold, Text::Align::Center, true));
  Label(card, "SuccessGemsCaption", 40, 430, 760, 60, "gems are waiting for you", 38);
  TextButton(card, "CollectGemsButt", 170, 540, 500, 120, "Collect", Style::Green, "", 50);
  store.SuccessfulPurchasePanel = card.parent();
}

}  // namespace

// The store component comes first because the builders below write their labels and pictures into
// it. ManagerOf is needed for the social links, so the manager must be in the scene by then.
void BuildStorePanel(GameSceneParts& parts) {
  Scene& scene = *parts.scene;
  IconButton(*parts.bottomRow2, "StoreButt", Row2X(1), 0, kRow2Width, 120, "StoreIcon", "Store");

  GameObject& root = OverlayPanel(parts, "StorePanel");
  auto& store = root.AddComponent<sStore>();
  store.Eggs3Open = Sprite{"Boost3Eggs"};
  store.FastOpen = Sprite{"BoostFastOpen"};
  store.AutoOpen = Sprite{"BoostAutoOpen"};
  store.NormalMaterial = Material{"Normal"};
  store.EffectsMaterial = Material{"Effects"};
  // Added before the card, so the dimming lies behind it and not over it.
  DimLayer(root, "StoreDim");
  GameObject& card = Panel(root, "StoreCard", 60, 140, 960, 1440, Style::Card);
  Label(card, "StoreTitle", 30, 16, 600, 84, "Store", 56, Color::White(), Text::Align::Left, true);
  CloseButton(card, "StoreClose");
  BuildGemPacks(card, store);
  BuildBoostTabs(card);
  BuildBoostPacks(card, store);
  BuildSocialLinks(card, 1236, ManagerOf(scene));
  // Hidden once its content is complete; the store button in the bottom bar is outside this root
  // and stays visible.
  root.SetActive(false);

  BuildSuccessPanel(scene, store);
}

}  // namespace hatchery::scenes
