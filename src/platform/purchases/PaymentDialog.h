#pragma once
#include <functional>

#include "platform/purchases/PurchaseService.h"
#include "platform/ui/OverlayLayer.h"

namespace hatchery::purchases {

// The stand-in's test payment: a small card over a dimmed canvas with the product, its price, Pay
// and Cancel. Objects: "TestPayment" (the dimmed layer), "TestPaymentCard", "TestPaymentTitle",
// "TestPaymentProduct", "TestPaymentPrice", "TestPaymentNote", "TestPaymentPay", "TestPaymentCancel".
class PaymentDialog {
 public:
  enum class Answer { Paid, Cancelled, EndedWithScene };

  // False, showing nothing, while a payment is already on screen.
  bool Open(const Product& product, std::function<void(Answer)> answered);
  bool open() const { return slot_.open(); }

 private:
  void Give(Answer answer);

  OverlaySlot slot_{"TestPayment", OverlayLayer::kDialog};
  std::function<void(Answer)> answered_;
};

}  // namespace hatchery::purchases
