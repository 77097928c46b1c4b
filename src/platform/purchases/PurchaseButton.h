#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/purchases/PurchaseService.h"
#include "platform/system/Lifetime.h"

namespace hatchery::purchases {

// A purchase button of the store: `Buy` buys `productId` through the purchase service; the scene's
// bindings call it when the button on its object is clicked. When the purchase completes its
// handlers get the product; when it fails (a cancelled payment too) the failure handlers get the
// reason. Handlers run like every engine callback, and never after the component is gone.
class PurchaseButton : public Component {
 public:
  std::string productId;
  std::vector<std::function<void(const Product*)>> onPurchaseComplete;
  std::vector<std::function<void(const Product*, PurchaseFailure)>> onPurchaseFailed;

  void Buy();

 private:
  Lifetime lifetime_;
};

}  // namespace hatchery::purchases
