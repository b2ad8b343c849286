// The no-internet notice and the device reachability behind it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/device/reachability.h"
#include "platform/ui/ui.h"
#include "services/verify_internet.h"
#include "services_fixture.h"

namespace pa::services {
namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives the no-internet notice through two components: VerifyInternet checks once as its scene is
// loaded, VerifyInternet1 checks when Connection() is called. The fixture replaces the runtime's
// reachability with a fake, so a test decides the answer by setting it before the check runs. The
// last test needs no scene and hands address lists and route-table text straight to
// reachabilityFrom.
constexpr const char* kFirstWording =
    "Sorry, you do not have connection, Please chech your Internet.";
// The two components word the notice differently and the tests compare whole strings, so each
// constant has to match its component letter for letter.
constexpr const char* kSecondWording = "Please Check Your Internet Connection.";

// The notice starts inactive with "-" as its text, so a test can tell apart showing the notice and
// writing the message. The child's path, Notice/Message, is what the scenes below pass as
// alertText.
json notice(const std::string& name) {
  return {
      {"name", name},
      {"active", false},
      {"children", {{{"name", "Message"}, {"components", {{{"type", "Text"}, {"text", "-"}}}}}}}};
}

class ConnectivityTest : public ::testing::Test {
 protected:
  ConnectivityTest() {
    game_.addScene("Checked", {{"objects",
                                {notice("Notice"),
                                 {{"name", "Check"},
                                  {"components",
                                   {{{"type", "VerifyInternet"},
                                     {"alertText", "Notice/Message"},
                                     {"alert", "Notice"}}}}}}}});
    game_.addScene("OnDemand", {{"objects",
                                 {notice("Notice"),
                                  {{"name", "Retry"},
                                   {"components",
                                    {{{"type", "VerifyInternet1"},
                                      {"alertText", "Notice/Message"},
                                      {"alert", "Notice"}}}}}}}});
    auto fake = std::make_unique<FakeReachability>();
    // The raw pointer is taken before the move, because the runtime owns the fake afterwards. It
    // lets the tests change the answer later.
    reach_ = fake.get();
    game_.runtime().setReachability(std::move(fake));
  }
  Runtime& rt() { return game_.runtime(); }
  // The tests call this while the notice is hidden too, so it relies on find() returning inactive
  // objects.
  bool shown() { return game_.find("Notice")->activeSelf(); }
  std::string message() { return game_.find("Notice/Message")->getComponent<Text>()->text; }

  test::ServicesGame game_;
  FakeReachability* reach_ = nullptr;
};

TEST_F(ConnectivityTest, CheckOnCreationShowsTheNoticeOnlyWhenNotReachable) {
  struct Case {
    InternetReachability reach;
    bool warns;
  };
  // The warning case stands last on purpose of the log check: the cases share one runtime, and a
  // "No Internet" line written earlier could still be there when a reachable case expects an empty
  // log.
  for (const Case& c : {Case{InternetReachability::CarrierData, false},
                        Case{InternetReachability::LocalNetwork, false},
                        Case{InternetReachability::NotReachable, true}}) {
    SCOPED_TRACE(static_cast<int>(c.reach));
    // Set before the load, since the check has already run when loadSceneNow returns.
    reach_->set(c.reach);
    ASSERT_TRUE(rt().loadSceneNow("Checked"));  // no frame yet: the check ran at creation
    EXPECT_EQ(shown(), c.warns);
    EXPECT_EQ(message(), c.warns ? kFirstWording : "-");
    EXPECT_EQ(rt().log().infoTexts(),
              c.warns ? std::vector<std::string>{"No Internet"} : std::vector<std::string>{});
  }
}

TEST_F(ConnectivityTest, ConnectionLogsOnEveryCallAndReconnectingLeavesTheNoticeShown) {
  ASSERT_TRUE(rt().loadSceneNow("OnDemand"));
  auto* check = game_.find("Retry")->getComponent<VerifyInternet1>();
  check->Connection();  // reachable: nothing
  EXPECT_FALSE(shown());
  EXPECT_THAT(rt().log().infoTexts(), IsEmpty());

  reach_->set(InternetReachability::NotReachable);
  EXPECT_FALSE(shown());  // it does not poll
  check->Connection();
  // The second call finds the notice already shown and still logs, which gives the two equal lines
  // expected below.
  check->Connection();
  EXPECT_THAT(rt().log().infoTexts(), ElementsAre("No Internet", "No Internet"));
  EXPECT_TRUE(shown());
  EXPECT_EQ(message(), kSecondWording);

  reach_->set(InternetReachability::LocalNetwork);
  // A reachable answer changes nothing: the notice is not hidden again, and the log keeps just the
  // two lines of the failed calls.
  check->Connection();
  rt().frame();
  EXPECT_TRUE(shown());
  EXPECT_EQ(rt().log().infoTexts().size(), 2u);
}

TEST(DeviceReachabilityTest, ALocalNetworkNeedsAnUpNonLoopbackAddressOrADefaultRoute) {
  const std::string heads = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\n";
  // defaultUp and defaultDown differ only in the Flags column, 0003 against 0000, so the pair
  // tests the up state alone. subnetOnly is up but has a destination and mask that are not zero,
  // so it is no default route.
  const std::string defaultUp = heads + "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\n";
  const std::string defaultDown = heads + "eth0\t00000000\t0102A8C0\t0000\t0\t0\t100\t00000000\n";
  const std::string subnetOnly = heads + "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\n";
  // As the variable names show, the first flag means up, the second loopback, and the third is
  // false for a link-local address. The three unusable addresses each differ from wired in exactly
  // one flag, so a wrong result points at that flag.
  const InterfaceAddress loopback{true, true, true};
  const InterfaceAddress wired{true, false, true};
  const InterfaceAddress wiredDown{false, false, true};
  const InterfaceAddress linkLocalOnly{true, false, false};
  struct Case {
    const char* what;
    std::vector<InterfaceAddress> addresses;
    std::string routes;
    InternetReachability expected;
  };
  // Either source is enough: "wired, up" has no routes, and "default route" has only a loopback
  // address. In "wired, down" the subnet route does not make up for the address being down.
  // Garbled text must count as no route, not raise an error.
  const Case cases[] = {
      {"nothing", {}, "", InternetReachability::NotReachable},
      {"loopback only", {loopback}, heads, InternetReachability::NotReachable},
      {"wired, up", {loopback, wired}, heads, InternetReachability::LocalNetwork},
      {"wired, down", {wiredDown}, subnetOnly, InternetReachability::NotReachable},
      {"link-local address only", {linkLocalOnly}, heads, InternetReachability::NotReachable},
      {"default route", {loopback}, defaultUp, InternetReachability::LocalNetwork},
      {"default route not up", {loopback}, defaultDown, InternetReachability::NotReachable},
      {"garbled table", {}, "eth0 zz\n\tnot a route", InternetReachability::NotReachable},
  };
  for (const Case& c : cases)
    EXPECT_EQ(reachabilityFrom(c.addresses, c.routes), c.expected) << c.what;
}

}  // namespace
}  // namespace pa::services
