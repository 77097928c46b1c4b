#include "platform/purchases/PaymentDialog.h"

#include <utility>

#include "platform/ui/OverlayParts.h"

namespace hatchery::purchases {

bool PaymentDialog::Open(const Product& product, std::function<void(Answer)> answered) {
  if (slot_.open()) return false;
  answered_ = std::move(answered);
  auto build = [this, product](GameObject& root) {
    using namespace overlay;
    Fill(root, Look::Dim);
    const float w = 840, h = 660;
    GameObject& card = Area(root, "TestPaymentCard", (root.transform.size.x - w) / 2,
                            (root.transform.size.y - h) / 2, w, h, Look::Card);
    Words(card, "TestPaymentTitle", 0, 40, w, 80, "Test payment", 56, Color::White(), true);
    Words(card, "TestPaymentProduct", 30, 150, w - 60, 70, product.title.empty() ? product.id : product.title,
          46, Color::White());
    Words(card, "TestPaymentPrice", 0, 230, w, 90, product.price, 64, Look::Gold, true);
    Words(card, "TestPaymentNote", 0, 330, w, 50, "a test purchase: nothing is charged", 30, Look::Muted);
    Control(card, "TestPaymentCancel", 60, 450, 330, 140, "Cancel", Look::Quiet,
            [this] { Give(Answer::Cancelled); });
    Control(card, "TestPaymentPay", 450, 450, 330, 140, "Pay", Look::Go, [this] { Give(Answer::Paid); });
  };
  slot_.Open(build, OverlaySlot::AfterSceneChange::Close, [this] { Give(Answer::EndedWithScene); });
  return true;
}

void PaymentDialog::Give(Answer answer) {
  auto answered = std::exchange(answered_, nullptr);
  slot_.Close();
  if (answered) answered(answer);
}

}  // namespace hatchery::purchases
