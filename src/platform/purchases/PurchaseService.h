#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace hatchery::purchases {

// A product of the store's catalogue. Every product can be bought again and again.
struct Product {
  std::string id;     // as the game names it, e.g. "gems.10"
  std::string title;  // shown in the payment dialog (the id when empty)
  std::string price;  // the price text the player is charged
};

enum class PurchaseFailure {
  PurchasingUnavailable,    // the service is not there, or was given no catalogue
  ProductUnavailable,       // no such product in the catalogue
  ExistingPurchasePending,  // another payment is on screen
  UserCancelled,            // the player cancelled the payment
};

// What happens to one purchase. Exactly one of the two runs, on the main thread: at once when the
// purchase cannot start, else when the player pays or cancels. Neither runs when the scene changes
// while the payment is on screen (nothing is charged).
struct PurchaseCallbacks {
  std::function<void(const Product*)> completed;
  std::function<void(const Product*, PurchaseFailure)> failed;
};

// The in-app purchase service: a catalogue of products named by the game, bought by id.
class PurchaseService {
 public:
  static PurchaseService& Instance();
  static void Install(std::unique_ptr<PurchaseService> service);
  static void ResetStatics();  // a fresh stand-in

  virtual ~PurchaseService() = default;

  // Replaces the catalogue. Products without an id, and repeated ids, are left out.
  virtual void Initialize(std::vector<Product> catalogue) = 0;
  virtual bool IsInitialized() = 0;
  virtual const Product* FindProduct(std::string_view productId) = 0;
  virtual void Buy(std::string_view productId, PurchaseCallbacks callbacks) = 0;
};

}  // namespace hatchery::purchases
