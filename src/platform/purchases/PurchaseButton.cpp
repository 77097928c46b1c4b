#include "platform/purchases/PurchaseButton.h"

#include "platform/engine/Engine.h"

namespace hatchery::purchases {

void PurchaseButton::Buy() {
  const std::string what = "purchase of " + productId;
  PurchaseService::Instance().Buy(productId,
                                  {lifetime_.Guard([this, what](const Product* product) {
                                     for (const auto& handler : std::vector(onPurchaseComplete))
                                       Engine::Guard(what, [&] { handler(product); });
                                   }),
                                   lifetime_.Guard([this, what](const Product* product, PurchaseFailure why) {
                                     for (const auto& handler : std::vector(onPurchaseFailed))
                                       Engine::Guard(what, [&] { handler(product, why); });
                                   })});
}

}  // namespace hatchery::purchases
