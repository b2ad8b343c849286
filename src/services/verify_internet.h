// The no-internet notice: when the device reports no internet reachability, write "No
// Internet" to the log, show the notice and put the component's message on its label.
//
// VerifyInternet checks once, as it is created; VerifyInternet1 checks on each Connection()
// call (a designer binds it to an event). Neither hides the notice again: reconnecting leaves
// it shown. Only what the device says about its network is asked; no request is sent.
#pragma once

#include <string>

#include "platform/core/object_ref.h"
#include "platform/scene/component.h"

namespace pa {
class Text;
}

namespace pa::services {

class ConnectivityNotice : public Component {
 public:
  Ref<Text> alertText;  // the notice's message line
  ObjectRef alert;      // the notice; only ever shown here

 protected:
  void check(const std::string& message);
};

class VerifyInternet : public ConnectivityNotice {
 public:
  void onCreate() override;
};

class VerifyInternet1 : public ConnectivityNotice {
 public:
  void Connection();
};

}  // namespace pa::services
