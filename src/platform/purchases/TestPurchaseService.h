#pragma once
#include <vector>

#include "platform/purchases/PaymentDialog.h"
#include "platform/purchases/PurchaseService.h"

namespace hatchery::purchases {

// Our stand-in for the in-app purchase service, on where the setting "TestPurchases.Available" is
// true. Buying a product of the catalogue opens the test payment: Pay completes the purchase, Cancel
// reports UserCancelled. Any product can be bought again and again.
class TestPurchaseService final : public PurchaseService {
 public:
  void Initialize(std::vector<Product> catalogue) override;
  bool IsInitialized() override { return initialised_; }
  const Product* FindProduct(std::string_view productId) override;
  void Buy(std::string_view productId, PurchaseCallbacks callbacks) override;

  bool paymentOpen() const { return dialog_.open(); }

 private:
  std::vector<Product> catalogue_;
  bool initialised_ = false;
  PaymentDialog dialog_;
};

}  // namespace hatchery::purchases
