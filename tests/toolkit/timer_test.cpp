#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "ext_ctrls.h"
#include "timer_seam.h"
#include "toolkit_fixture.h"

namespace velmaro::testing {
namespace {

using toolkit::TObject;

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        owner = new toolkit::TForm(&toolkit::Application);
        timer = new toolkit::TTimer(owner);
        timer->OnTimer = [this](TObject* Sender) { fired.push_back(Sender); };
    }
    void TearDown() override { delete owner; }

    toolkit::TForm* owner = nullptr;
    toolkit::TTimer* timer = nullptr;
    std::vector<TObject*> fired;
};

TEST_F(TimerTest, AnEnabledTimerWithAHandlerRunsFromTheStart) {
    EXPECT_EQ(timer->Interval(), 1000u);
    EXPECT_TRUE(timer->Enabled());
    EXPECT_TRUE(timer->Running());
    toolkit::FireTimerForTesting(*timer);
    toolkit::FireTimerForTesting(*timer);
    EXPECT_THAT(fired, ::testing::ElementsAre(timer, timer));
}

struct StopCase {
    const char* name;
    bool enabled;
    uint32_t interval;
    bool handler;
};

class StoppedTimer : public TimerTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StoppedTimer, RaisesNothing) {
    timer->SetEnabled(GetParam().enabled);
    timer->SetInterval(GetParam().interval);
    if (!GetParam().handler) timer->OnTimer = nullptr;
    EXPECT_FALSE(timer->Running());
    toolkit::FireTimerForTesting(*timer);
    EXPECT_TRUE(fired.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, StoppedTimer,
                         ::testing::Values(StopCase{"Disabled", false, 1000, true},
                                           StopCase{"NoInterval", true, 0, true},
                                           StopCase{"NoHandler", true, 1000, false}),
                         [](const ::testing::TestParamInfo<StopCase>& info) { return info.param.name; });

// A short interval ends on its own, on the clock; the test waits for the
// event, not for a time.
TEST_F(TimerTest, TheIntervalEndsOnTheClock) {
    timer->SetInterval(5);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fired.size() >= 2; }, 5000));
    timer->SetEnabled(false);
    const size_t count = fired.size();
    QTest::qWait(30);
    EXPECT_EQ(fired.size(), count) << "a disabled timer stays quiet";
}

TEST_F(TimerTest, AnErrorInTheHandlerIsReportedAndTheTimerRunsOn) {
    DialogLog dialogs;
    timer->OnTimer = [this](TObject* Sender) {
        fired.push_back(Sender);
        if (fired.size() == 1) throw std::runtime_error("midnight failed");
    };
    toolkit::FireTimerForTesting(*timer);
    toolkit::FireTimerForTesting(*timer);
    EXPECT_THAT(dialogs.Texts(), ::testing::ElementsAre("midnight failed"));
    EXPECT_EQ(fired.size(), 2u);
}

TEST(TimerOwnership, ATimerGoesWithItsOwner) {
    auto* owner = new toolkit::TForm(&toolkit::Application);
    const int before = owner->ComponentCount();
    auto* timer = new toolkit::TTimer(owner);
    timer->SetInterval(1);
    EXPECT_EQ(owner->ComponentCount(), before + 1);
    delete owner;
    QTest::qWait(10);  // no event reaches the deleted timer
}

}  // namespace
}  // namespace velmaro::testing
