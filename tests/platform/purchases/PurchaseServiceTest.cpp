// The purchase service's stand-in: its catalogue, the store's purchase buttons and the test payment.
#include <gtest/gtest.h>

#include <optional>

#include "platform/ads/StandInFixture.h"
#include "platform/purchases/PurchaseButton.h"
#include "platform/purchases/PurchaseService.h"
#include "platform/purchases/TestPurchaseService.h"
#include "platform/ui/Button.h"
#include "platform/ui/OverlayLayer.h"

namespace hatchery::test {
namespace {

using purchases::Product;
using purchases::PurchaseButton;
using purchases::PurchaseFailure;
using purchases::PurchaseService;

// Starts each test with a catalogue of two products and one wired buy button. Clicks go through
// the real button to the service, and the outcome comes back through the button's callbacks as a
// line in trace, which the tests compare.
class PurchasesTest : public StandInFixture {
 protected:
  void SetUp() override {
    StandInFixture::SetUp();
    PurchaseService::Instance().Initialize(
        {{"gems.10", "10 gems", "2,29 USD"}, {"gems.50", "50 gems", "8,99 USD"}});
    button = AddButton("BuyGems10", "gems.10");
    Frames(1);
  }
  // Both components sit on the same object, so the click listener can hold a reference to the
  // purchase button. The returned pointer is valid only as long as that object exists.
  PurchaseButton* AddButton(const std::string& name, const std::string& productId) {
    GameObject& o = Engine::Get().activeScene()->CreateObject(name);
    auto& b = o.AddComponent<PurchaseButton>();
    o.AddComponent<Button>().AddListener([&b] { b.Buy(); });  // as the scene's bindings wire it
    b.productId = productId;
    b.onPurchaseComplete.push_back([this](const Product* p) { trace.push_back("completed " + p->id); });
    // The product is null when the service has none to name; the line then shows "-" in place of
    // an id.
    b.onPurchaseFailed.push_back([this](const Product* p, PurchaseFailure why) {
      trace.push_back("failed " + std::string(p ? p->id : "-") + " " + std::to_string(static_cast<int>(why)));
    });
    return &b;
  }
  // Builds the same text as the failure callback in AddButton, so the two must be changed
  // together.
  static std::string Failed(const std::string& id, PurchaseFailure why) {
    return "failed " + id + " " + std::to_string(static_cast<int>(why));
  }
  bool paymentOpen() {
    // Casting to a reference throws if another kind of service is installed, so a wrong set-up
    // fails the test instead of reading as a closed payment.
    return dynamic_cast<purchases::TestPurchaseService&>(PurchaseService::Instance()).paymentOpen();
  }
  PurchaseButton* button = nullptr;
};

TEST_F(PurchasesTest, TheBuyButtonOpensTheTestPaymentAndPayCompletesItAgainAndAgain) {
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(Click("BuyGems10"));
    ASSERT_NE(Shown("TestPayment"), nullptr);
    EXPECT_EQ(Shown("TestPayment")->GetComponent<OverlayLayer>()->order, OverlayLayer::kDialog);
    EXPECT_EQ(TextOf("TestPaymentTitle"), "Test payment");
    EXPECT_EQ(TextOf("TestPaymentProduct"), "10 gems");
    EXPECT_EQ(TextOf("TestPaymentPrice"), "2,29 USD");
    // Only the completions of earlier rounds may be in the trace here: opening the dialog reports
    // nothing.
    EXPECT_EQ(trace.size(), static_cast<std::size_t>(i)) << "nothing before Pay";
    ASSERT_TRUE(Click("TestPaymentPay"));
    EXPECT_EQ(Shown("TestPayment"), nullptr);
    Frames(1);
  }
  EXPECT_EQ(trace, std::vector<std::string>(3, "completed gems.10"));
}

TEST_F(PurchasesTest, CancelReportsACancelledPurchaseAndGrantsNothing) {
  ASSERT_TRUE(Click("BuyGems10"));
  ASSERT_TRUE(Click("TestPaymentCancel"));
  // No frame runs between the click and this check, so the answer must come within the click
  // itself.
  EXPECT_EQ(trace, std::vector{Failed("gems.10", PurchaseFailure::UserCancelled)});
  EXPECT_FALSE(paymentOpen());
}

TEST_F(PurchasesTest, APurchaseThatCannotStartFailsAtOnceWithoutADialog) {
  AddButton("BuyUnknown", "gems.7");
  AddButton("BuyGems50", "gems.50");
  Frames(1);
  ASSERT_TRUE(Click("BuyUnknown"));
  // An id outside the catalogue leads to no product, hence the "-".
  EXPECT_EQ(trace, std::vector{Failed("-", PurchaseFailure::ProductUnavailable)});
  EXPECT_FALSE(paymentOpen());

  trace.clear();
  ASSERT_TRUE(Click("BuyGems10"));
  button->Buy();  // a second purchase while the payment is on screen
  EXPECT_EQ(trace, std::vector{Failed("gems.10", PurchaseFailure::ExistingPurchasePending)});
  // The refused second purchase leaves the first one open, so it can still be paid. Its completion
  // is cleared from the trace before the next part.
  ASSERT_TRUE(Click("TestPaymentPay"));

  trace.clear();
  // Changed after Initialize and still obeyed, so availability is looked up at the time of the
  // purchase. The catalogue remains, which is why the failure can name gems.50.
  Set("TestPurchases.Available", "false");
  ASSERT_TRUE(Click("BuyGems50"));
  EXPECT_EQ(trace, std::vector{Failed("gems.50", PurchaseFailure::PurchasingUnavailable)});
  EXPECT_FALSE(paymentOpen());
}

TEST_F(PurchasesTest, WithoutACatalogueNothingCanBeBought) {
  PurchaseService::ResetStatics();
  EXPECT_FALSE(PurchaseService::Instance().IsInitialized());
  ASSERT_TRUE(Click("BuyGems10"));
  // The missing catalogue is reported ahead of the unknown product: the reason is
  // PurchasingUnavailable, not ProductUnavailable.
  EXPECT_EQ(trace, std::vector{Failed("-", PurchaseFailure::PurchasingUnavailable)});
}

TEST_F(PurchasesTest, TheCatalogueLeavesOutProductsWithoutAnIdOrWithARepeatedOne) {
  auto& service = PurchaseService::Instance();
  // The first entry with an id wins, so the price stays "2,29 USD" and the later "9 USD" is
  // dropped. An empty title is allowed, an empty id is not.
  service.Initialize({{"gems.10", "", "2,29 USD"}, {"", "nameless", "1 USD"}, {"gems.10", "again", "9 USD"}});
  ASSERT_NE(service.FindProduct("gems.10"), nullptr);
  EXPECT_EQ(service.FindProduct("gems.10")->price, "2,29 USD");
  EXPECT_EQ(service.FindProduct(""), nullptr);
  EXPECT_EQ(service.FindProduct("gems.50"), nullptr) << "the new catalogue replaced the old";
  EXPECT_TRUE(LogContains("left out a product"));
  ASSERT_TRUE(Click("BuyGems10"));
  EXPECT_EQ(TextOf("TestPaymentProduct"), "gems.10") << "a product without a title shows its id";
}

TEST_F(PurchasesTest, ASceneChangeEndsThePaymentWithoutAnAnswer) {
  ASSERT_TRUE(Click("BuyGems10"));
  LoadOtherScene();
  Frames(2);
  EXPECT_FALSE(paymentOpen());
  EXPECT_EQ(Shown("TestPayment"), nullptr);
  // Not even a cancellation is reported when the scene takes the payment away.
  EXPECT_TRUE(trace.empty());
}

TEST_F(PurchasesTest, AButtonGoneWhileItsPaymentIsOnScreenHearsNothing) {
  ASSERT_TRUE(Click("BuyGems10"));
  GameObject::Destroy(Shown("BuyGems10"));
  // Destruction takes effect at the end of a frame, so one has to pass before Pay is clicked. The
  // dialog does not belong to the button and stays on screen.
  Frames(1);
  ASSERT_TRUE(Click("TestPaymentPay"));
  EXPECT_TRUE(trace.empty());
}

}  // namespace
}  // namespace hatchery::test
