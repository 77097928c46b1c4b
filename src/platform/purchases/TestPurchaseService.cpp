/*
 * Keeps a product catalogue and sells from it through a test payment dialog. Until Initialize has
 * filled the catalogue, Buy reports PurchasingUnavailable. Buy either reports one failure at once
 * or opens the dialog, whose answer later decides which callback runs.
 */
#include "platform/purchases/TestPurchaseService.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/system/SettingValues.h"

namespace hatchery::purchases {

void TestPurchaseService::Initialize(std::vector<Product> catalogue) {
  catalogue_.clear();
  for (Product& p : catalogue) {
    // FindProduct sees only the products kept so far, so the first of two with the same id stays.
    if (p.id.empty() || FindProduct(p.id)) {
      Log::Warning("purchase service: left out a product without an id or with a repeated id \"" + p.id +
                   "\"");
      continue;
    }
    catalogue_.push_back(std::move(p));
  }
  initialised_ = true;
}

// The pointer aims into the catalogue and holds only until the next Initialize.
const Product* TestPurchaseService::FindProduct(std::string_view productId) {
  auto it =
      std::find_if(catalogue_.begin(), catalogue_.end(), [&](const Product& p) { return p.id == productId; });
  return it == catalogue_.end() ? nullptr : &*it;
}

void TestPurchaseService::Buy(std::string_view productId, PurchaseCallbacks callbacks) {
  const Product* found = FindProduct(productId);
  auto fail = [&](PurchaseFailure why) {
    if (callbacks.failed) callbacks.failed(found, why);
  };
  if (!initialised_ || !Configuration::Flag("TestPurchases.Available", true))
    return fail(PurchaseFailure::PurchasingUnavailable);
  if (!found) return fail(PurchaseFailure::ProductUnavailable);
  if (dialog_.open()) return fail(PurchaseFailure::ExistingPurchasePending);
  // Product and callbacks are captured by value, because the answer can come after Buy has
  // returned and after Initialize has replaced the catalogue that `found` points into.
  dialog_.Open(*found, [product = *found, callbacks](PaymentDialog::Answer answer) {
    if (answer == PaymentDialog::Answer::Paid && callbacks.completed) callbacks.completed(&product);
    if (answer == PaymentDialog::Answer::Cancelled && callbacks.failed)
      callbacks.failed(&product, PurchaseFailure::UserCancelled);
  });
}

}  // namespace hatchery::purchases
