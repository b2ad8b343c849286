// The headless driver's scripts.
#include "app/driver_script.h"
#include "fuzz_support.h"

// Parses arbitrary bytes as a script; no exception is caught, so one escaping ends the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pa::driver::parseScript(pa::fuzz::bytes(data, size));
  return 0;
}
