/*
 * Checks when prices take coins and how a button follows its price. The constructor writes price
 * assets that tests load by name. Pay starts a payment and appends its result to _answers, so the
 * vector keeps the order in which payments were settled. A payment that involves SlowPrice stays
 * open until EndSlowPayment answers it.
 */
#include "EconomyTest.h"
#include "engine/canvas/widgets/Button.h"
#include "framework/economy/prices/SpendButton.h"
#include "framework/economy/prices/SpendSettingsBase.h"
#include "framework/ui/texts/TextUniversal.h"

namespace throng {

namespace {

/// A price that, like a video, is settled later.
class SlowPrice : public SpendSettingsBase {
public:
    struct Way : Tracked, ISpendImplementation {
        Action<bool> Answer;

        bool CanSpendValue(float) const override { return true; }
        // Stores the callback instead of calling it, so the payment hangs until the test decides
        // how it ends.
        void TrySpendValue(Action<bool> callback, float) override { Answer = std::move(callback); }
    };

    Way Payment;

protected:
    ISpendImplementation& DefaultImplementation() override { return Payment; }
};

class Price : public EconomyTest {
protected:
    Price() {
        AddConfig("Toasts", "type: ToastConfig");
        AddFile("Slow.asset", "type: SlowPrice");
        AddFile("Rising.asset",
                "{type: IncreasedSpendMainValueSettings, mainCurrencyValue: 50, increaseDeltaValue: 50}");
        AddFile("Group.asset", "{type: GroupSpendValueSettings, spendValue: 60, spends: [Rising, Slow]}");
        AddFile("Empty.asset", "type: GroupSpendValueSettings");
    }

    void RegisterTypes(TypeRegistry& types) override {
        // The base registration is kept, and SlowPrice is added so that the type named in
        // Slow.asset can be resolved.
        EconomyTest::RegisterTypes(types);
        types.Add<SlowPrice>();
    }

    void Pay(std::string_view name) {
        Assets().Load<SpendSettingsBase>(name)->TrySpend(Unowned([this](bool isPaid) { _answers.push_back(isPaid); }));
    }
    // Loading Slow by name gives the object that the group also holds, so this settles the group's
    // open payment.
    static void EndSlowPayment(bool isPaid) { CallOnce(Assets().Load<SlowPrice>("Slow")->Payment.Answer, isPaid); }

    std::vector<bool> _answers;
};

TEST_F(Price, ARisingPriceIsPaidOnlyWhenCovered) {
    Boot();
    const auto price = Assets().Load<SpendSettingsBase>("Rising");
    // 50 + 2 * 50 = 150 is more than the 100 coins, so the payment is refused. With a multiplier
    // of 1 the price is 100, which is paid and leaves 0.
    price->SetSpendOffsetMultiplier(2);
    EXPECT_EQ(price->GetText(), "150");
    Pay("Rising");
    price->SetSpendOffsetMultiplier(1);
    Pay("Rising");
    EXPECT_EQ(_answers, (std::vector{false, true}));
    EXPECT_EQ(Coins().Balance(), 0);
}

TEST_F(Price, AGroupTakesCoinsOnlyWhenEveryMemberPays) {
    Boot();
    // A group without members or a value counts as paid straight away, hence the first true.
    Pay("Empty");
    Pay("Group");
    EndSlowPayment(false);
    EXPECT_EQ(Coins().Balance(), 100);

    Pay("Group");
    EndSlowPayment(true);
    // The paid group took its spendValue of 60, not the price of Rising, so 40 coins are left.
    // They cannot cover another 60, and the answer is false without Slow being settled.
    Pay("Group");
    EXPECT_EQ(_answers, (std::vector{true, false, true, false}));
    EXPECT_EQ(Coins().Balance(), 40);
}

TEST_F(Price, TheButtonPaysAndFollowsItsPriceWhileShown) {
    AddFile("Buy.prefab", R"(
        components:
          Button: {}
          Text: {}
          TextUniversal: {}
          SwitchableUiGoElement: {switcher: {enabledGameObjects: [Affordable]}}
          SpendButton: {spendText: ., switchable: ., spendSettings: Rising}
        children: [{name: Affordable}])");
    Boot();
    const auto button = Spawn<SpendButton>("Buy");
    const auto affordable = button->Object().Find("Affordable");
    // The price rises to 150 during the click. At most 100 coins are left then, so Affordable must
    // go off and the text must change without another Show.
    button->OnPreSuccess += Unowned([&] { button->SpendSettings()->SetSpendOffsetMultiplier(2); });
    button->Show();
    EXPECT_TRUE(affordable->IsActive());

    button->GetButton()->OnClick.Raise();
    EXPECT_FALSE(affordable->IsActive());
    EXPECT_EQ(button->GetComponent<TextUniversal>()->GetText(), "150");
    // Nothing touches the button here: the change of balance alone has to switch Affordable on
    // again.
    Coins().AddResource(150);
    EXPECT_TRUE(affordable->IsActive());

    // Once hidden, the button stops following the balance, so Affordable keeps its last state even
    // with 0 coins.
    button->Hide();
    Coins().SetResource(0);
    EXPECT_TRUE(affordable->IsActive());
}

}  // namespace

}  // namespace throng
