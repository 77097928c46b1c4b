/*
 * Sells boosts for gems and gem packs for money. On the boost side, a tab sets the static
 * `boostName`, a size button sets `boostQuantity`, and a delayed call reads both and spends
 * `VarCntrl::Gems`. On the gem side, a completed purchase joins the `toCollect_` queue and starts
 * a time fetch whose reply dates its cloud record. Collecting and recording run independently, so
 * neither waits for the other.
 */
#include "rewards/sStore.h"

#include <array>
#include <optional>
#include <vector>

#include "core/GetCurrentTimeTest.h"
#include "core/TimeReply.h"
#include "core/VarCntrl.h"
#include "online/CloudDatabase.h"
#include "online/CloudPaths.h"
#include "platform/engine/Log.h"
#include "platform/engine/ProcessState.h"
#include "platform/engine/SceneRefs.h"
#include "platform/system/Configuration.h"
#include "platform/web/WebGet.h"
#include "rewards/StorePacks.h"

namespace hatchery {

HATCHERY_RESET_STATICS(sStore);

// These values repeat the initialisers in the class, so a changed default must be changed in both
// places.
void sStore::ResetStatics() {
  boostName = "Eggs3Open";
  boostQuantity = 0;
  GemsPurchaseAmount = 0;
  GemsPurchasePrice.clear();
  DateString.clear();
}

void sStore::Awake() {
  std::vector<purchases::Product> catalogue;
  // The id registered here is the one `OnPurchaseCompleted` later hands to `FindGemPack` to learn
  // how many gems were bought.
  for (const StorePacks::GemPack& pack : StorePacks::GemPacks())
    catalogue.push_back(
        {std::string(pack.productId), std::to_string(pack.gems) + " Gems", std::string(pack.price)});
  purchases::PurchaseService::Instance().Initialize(std::move(catalogue));
}

// The tab follows the boost that survives the scene, so what is shown is what a pack buys.
void sStore::Start() {
  // Asking for one price tests whether `boostName` is a known boost, which `ShowTab` relies on.
  if (StorePacks::BoostPrice(boostName, StorePacks::kBoostSizes.front())) ShowTab(boostName);
}

void sStore::vEggs3Open() { ShowTab("Eggs3Open"); }
void sStore::vFastOpen() { ShowTab("FastOpen"); }
void sStore::vAutoOpen() { ShowTab("AutoOpen"); }

void sStore::ShowTab(std::string_view boost) {
  // Entry i is paired with `kBoostSizes[i]`, so this order must follow that list.
  const std::array<std::pair<GameObject*, Text*>, 6> packs = {{{item100, Price100},
                                                               {item220, Price220},
                                                               {item450, Price450},
                                                               {item1000, Price1000},
                                                               {item2200, Price2200},
                                                               {item5000, Price5000}}};
  const Sprite& picture = boost == "Eggs3Open" ? Eggs3Open : boost == "FastOpen" ? FastOpen : AutoOpen;
  const Material& material = boost == "AutoOpen" ? NormalMaterial : EffectsMaterial;
  for (std::size_t i = 0; i < packs.size(); ++i) {
    const std::string size = std::to_string(StorePacks::kBoostSizes[i]);
    Image& image = RequireField(packs[i].first, "item" + size).RequireComponent<Image>();
    image.sprite = picture;
    image.material = material;
    // The price is dereferenced unchecked, so the boost must have a price at each of the six
    // sizes.
    RequireField(packs[i].second, "Price" + size).text =
        std::to_string(*StorePacks::BoostPrice(boost, StorePacks::kBoostSizes[i]));
  }
  // Set last: if a lookup above throws, purchases still go by the previous tab's boost.
  boostName = std::string(boost);
}

// The boost and size are read when the delayed call runs, not when it is scheduled.
void sStore::CallerquantityBoostPurchase(int quantity) {
  boostQuantity = quantity;
  Invoke("quantityBoostPurchase", 0.1f, [this] { quantityBoostPurchase(); });
}

// Too few gems: silently nothing.
void sStore::quantityBoostPurchase() {
  // An unknown boost, or a size without a price, ends here before any gems are spent.
  const std::optional<int> price = StorePacks::BoostPrice(boostName, boostQuantity);
  int* count = StorePacks::BoostCount(boostName);
  if (!price || !count) return;
  // A balance equal to the price is enough: 300 gems buy a pack priced 300 and leave 0.
  if (VarCntrl::Gems < static_cast<float>(*price)) return;
  VarCntrl::Gems -= static_cast<float>(*price);
  *count += boostQuantity;
}

// Every completed purchase waits on the panel until its gems are collected and has a record of its
// own, however many complete before the first is collected or recorded.
void sStore::OnPurchaseCompleted(const purchases::Product* product) {
  if (!product) return;
  // Cleared first, so a product that matches no pack does not keep the gems of the purchase before
  // it.
  GemsPurchaseAmount = 0;
  RequireField(SuccessfulPurchasePanel, "SuccessfulPurchasePanel").SetActive(true);
  if (TxPurchaseProblem) TxPurchaseProblem->text.clear();
  if (const StorePacks::GemPack* pack = StorePacks::FindGemPack(product->id)) {
    GemsPurchaseAmount = pack->gems;
    pack->purchased() += 1;
    toCollect_.push_back(pack->gems);
    GemsPurchasePrice = std::string(pack->price);
  } else {
    // Nothing is queued here, so if the queue is empty the next `GetPurchaseAmount` adds no gems
    // and just closes the panel.
    Log::Info("Sorry this Product is not defined :(");
  }
  ShowNextToCollect();
  // The record is passed by value, so a later purchase that overwrites the two statics cannot
  // alter it while the time is being fetched.
  StartCoroutine(GetDate(PurchaseHistoryData(GemsPurchaseAmount, GemsPurchasePrice)));
}

void sStore::OnPurchaseFailed(const purchases::Product* product, purchases::PurchaseFailure why) {
  using purchases::PurchaseFailure;
  Log::Info("purchase of " + (product ? product->id : std::string("an unknown product")) + " failed");
  // Any reason other than the two tested gets the last, general text.
  const char* problem = why == PurchaseFailure::UserCancelled ? ""
                        : why == PurchaseFailure::ExistingPurchasePending
                            ? "Another payment is still open."
                            : "Gem packs cannot be bought right now.";
  RequireField(TxPurchaseProblem, "TxPurchaseProblem").text = problem;
}

// The panel shows the oldest purchase not yet collected and closes when none is left.
void sStore::ShowNextToCollect() {
  if (toCollect_.empty()) return;
  RequireField(TxPurchaseAmount, "TxPurchaseAmount").text = std::to_string(toCollect_.front());
}

// Credits one purchase per call. With 100 and 500 queued, the first call adds 100 and shows 500;
// the second adds 500 and closes the panel.
void sStore::GetPurchaseAmount() {
  if (!toCollect_.empty()) {
    VarCntrl::Gems += static_cast<float>(toCollect_.front());
    toCollect_.pop_front();
  }
  if (toCollect_.empty())
    RequireField(SuccessfulPurchasePanel, "SuccessfulPurchasePanel").SetActive(false);
  else
    ShowNextToCollect();
}

// `record` must stay a value parameter: the coroutine outlives the caller's temporary across the
// `co_await`.
Routine sStore::GetDate(PurchaseHistoryData record) {
  std::string reply = co_await WebGet(Configuration::Get("TimeServiceUrl"));
  DateString = reply;
  // Uses its own reply rather than `DateString`, which another purchase's fetch may overwrite.
  NewPurchaseHistory(record, reply);
}

// Without a signed-in player the record waits while the scene's own time text is missing, and is
// dropped once it has come.
void sStore::NewPurchaseHistory(const PurchaseHistoryData& record, const std::string& reply) {
  // A reply that holds no readable stamp ends the attempt, and no record is written.
  const std::optional<TimeReply::Stamp> stamp = TimeReply::ReadStamp(reply);
  if (!stamp) return;
  PurchaseHistoryData upload = record;
  // The player is read at each attempt, so a retry picks up a sign-in that came after the
  // purchase.
  upload.PlayerName = VarCntrl::PlayerName;
  upload.PlayerEmail = VarCntrl::PlayerEmail;
  if (!VarCntrl::PlayerName.empty()) {
    CloudDatabase().Put(
        CloudPaths::PurchaseHistory(stamp->date, stamp->TimeText(), VarCntrl::PlayerName, upload.GemsPrice),
        upload);
    return;
  }
  if (!GetCurrentTimeTest::timeData || GetCurrentTimeTest::timeData->empty()) {
    Log::Info("Date:" + reply);
    // The lambda copies both arguments because the references end with this call. Reusing the same
    // reply keeps the first fetch's time however many 0.1-second retries follow.
    Invoke("NewPurchaseHistory", 0.1f, [this, record, reply] { NewPurchaseHistory(record, reply); });
  }
}

}  // namespace hatchery
