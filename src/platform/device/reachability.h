// The device's internet reachability: what the device reports about its own network, without
// sending a request anywhere.
//
// The headless runtime uses FakeReachability, which a test (or the driver) sets. The desktop
// reports a local network while a non-loopback interface is up with a usable address, or a
// default route exists, and not reachable otherwise; it never reports carrier data.
#pragma once

#include <string_view>
#include <vector>

namespace pa {

enum class InternetReachability { NotReachable, CarrierData, LocalNetwork };

class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual InternetReachability internetReachability() const = 0;
};

// Reports whatever it was set to; a local network until then.
class FakeReachability final : public Reachability {
 public:
  InternetReachability internetReachability() const override { return value_; }
  void set(InternetReachability value) { value_ = value; }

 private:
  InternetReachability value_ = InternetReachability::LocalNetwork;
};

// One address of a network interface, as the desktop lists them.
struct InterfaceAddress {
  bool up = false;        // the interface is up and running
  bool loopback = false;  // the interface only reaches this machine
  bool usable = false;    // an IPv4 address, or an IPv6 address that is not link-local
};

// The decision, apart from the system calls: `routeTable` is the text of /proc/net/route.
InternetReachability reachabilityFrom(const std::vector<InterfaceAddress>& addresses,
                                      std::string_view routeTable);

// The desktop's: lists the interfaces (getifaddrs) and reads /proc/net/route on every call.
class DeviceReachability final : public Reachability {
 public:
  InternetReachability internetReachability() const override;
};

}  // namespace pa
