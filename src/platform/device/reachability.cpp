/*
 * Decides whether the device has a local network from two sources read afresh on each call, the
 * interface list and the route table. internetReachability gathers both, and reachabilityFrom
 * judges them without system calls. One usable address settles the matter; the route table is
 * parsed only when there is none.
 */
#include "platform/device/reachability.h"

#include <fstream>
#include <sstream>
#include <string>

#include <ifaddrs.h>     // Required for: getifaddrs()
#include <net/if.h>      // Required for: IFF_UP, IFF_RUNNING, IFF_LOOPBACK
#include <net/route.h>   // Required for: RTF_UP
#include <netinet/in.h>  // Required for: sockaddr_in6, IN6_IS_ADDR_LINKLOCAL

namespace pa {

namespace {

// A line of /proc/net/route whose destination is 0.0.0.0 and whose route is up.
bool hasDefaultRoute(std::string_view table) {
  std::istringstream in{std::string(table)};
  std::string line;
  std::getline(in, line);  // the column heads
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string iface, destination, gateway, flags;
    if (!(fields >> iface >> destination >> gateway >> flags)) continue;
    if (destination != "00000000") continue;
    unsigned long bits = 0;
    try {
      // The flags are hexadecimal: "0003" has the RTF_UP bit set, "0002" does not. Text that is
      // not a number throws, and only that line is skipped.
      bits = std::stoul(flags, nullptr, 16);
    } catch (const std::exception&) {
      continue;
    }
    if (bits & RTF_UP) return true;
  }
  return false;
}

}  // namespace

InternetReachability reachabilityFrom(const std::vector<InterfaceAddress>& addresses,
                                      std::string_view routeTable) {
  for (const InterfaceAddress& a : addresses)
    if (a.up && !a.loopback && a.usable) return InternetReachability::LocalNetwork;
  return hasDefaultRoute(routeTable) ? InternetReachability::LocalNetwork
                                     : InternetReachability::NotReachable;
}

InternetReachability DeviceReachability::internetReachability() const {
  std::vector<InterfaceAddress> addresses;
  ifaddrs* list = nullptr;
  // If the listing fails, addresses stays empty and the route table alone decides.
  if (getifaddrs(&list) == 0) {
    for (const ifaddrs* i = list; i; i = i->ifa_next) {
      // An interface can be listed without an address, and its family could not be read below.
      if (!i->ifa_addr) continue;
      InterfaceAddress a;
      a.up = (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING);
      a.loopback = i->ifa_flags & IFF_LOOPBACK;
      // Entries of other families keep usable false and so never count.
      if (i->ifa_addr->sa_family == AF_INET) {
        a.usable = true;
      } else if (i->ifa_addr->sa_family == AF_INET6) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(i->ifa_addr);
        a.usable = !IN6_IS_ADDR_LINKLOCAL(&in6->sin6_addr);
      }
      addresses.push_back(a);
    }
    freeifaddrs(list);
  }
  std::ifstream route("/proc/net/route");
  std::stringstream table;
  // If the file cannot be opened, the table stays empty, which reads as no default route.
  table << route.rdbuf();
  return reachabilityFrom(addresses, table.str());
}

}  // namespace pa
