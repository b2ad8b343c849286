/*
 * One shared check does the work; the two classes differ only in when they call it and in the
 * message they pass.
 */
#include "services/verify_internet.h"

#include "platform/runtime/runtime.h"
#include "platform/scene/game_object.h"
#include "platform/ui/ui.h"

namespace pa::services {

void ConnectivityNotice::check(const std::string& message) {
  if (runtime().reachability().internetReachability() != InternetReachability::NotReachable) return;
  runtime().log().info("No Internet");
  // The notice and its label are resolved separately, so one that is missing does not stop the
  // other.
  if (GameObject* notice = runtime().world().resolve(alert)) notice->setActive(true);
  if (Text* label = runtime().world().resolve(alertText)) label->text = message;
}

void VerifyInternet::onCreate() {
  check("Sorry, you do not have connection, Please chech your Internet.");
}

void VerifyInternet1::Connection() {
  check("Please Check Your Internet Connection.");
}

}  // namespace pa::services
