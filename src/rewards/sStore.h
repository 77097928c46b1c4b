#pragma once
#include <deque>
#include <string>
#include <string_view>

#include "online/PurchaseHistoryData.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Routine.h"
#include "platform/purchases/PurchaseService.h"
#include "platform/ui/Image.h"
#include "platform/ui/Material.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace hatchery {

// The store panel: boost packs bought with gems on three tabs, and gem packs bought through the
// purchase service, each shown on the success panel until collected and recorded under
// PurchaseHistory/.
class sStore : public Component {
 public:
  static inline std::string boostName = "Eggs3Open";  // the boost of the current tab
  static inline int boostQuantity = 0;                // the size of the pending boost pack
  static inline int GemsPurchaseAmount = 0;           // the gems of the last completed purchase
  static inline std::string GemsPurchasePrice;        // its price text; empty while there is none
  static inline std::string DateString;               // the time script's last reply

  // Set in the scene.
  Sprite Eggs3Open, FastOpen, AutoOpen;
  GameObject *item100 = nullptr, *item220 = nullptr, *item450 = nullptr, *item1000 = nullptr,
             *item2200 = nullptr, *item5000 = nullptr;
  Text *Price100 = nullptr, *Price220 = nullptr, *Price450 = nullptr, *Price1000 = nullptr,
       *Price2200 = nullptr, *Price5000 = nullptr;
  Material NormalMaterial, EffectsMaterial;
  GameObject* SuccessfulPurchasePanel = nullptr;
  Text* TxPurchaseAmount = nullptr;
  Text* TxPurchaseProblem = nullptr;  // why a gem purchase could not start

  // Puts the game's gem packs in the purchase service's catalogue.
  void Awake() override;
  // Shows the tab of the boost a purchase would buy.
  void Start() override;

  void vEggs3Open();
  void vFastOpen();
  void vAutoOpen();
  void CallerquantityBoostPurchase(int quantity);
  void quantityBoostPurchase();

  void OnPurchaseCompleted(const purchases::Product* product);
  void OnPurchaseFailed(const purchases::Product* product, purchases::PurchaseFailure why);
  void GetPurchaseAmount();
  // Fetches the time for the record of one purchase, then writes it.
  Routine GetDate(PurchaseHistoryData record);
  void NewPurchaseHistory(const PurchaseHistoryData& record, const std::string& reply);

  // The gems of the purchases completed and not yet collected, oldest first.
  const std::deque<int>& toCollect() const { return toCollect_; }

  static void ResetStatics();

 private:
  void ShowTab(std::string_view boost);
  void ShowNextToCollect();

  std::deque<int> toCollect_;
};

}  // namespace hatchery
