// Work handed to another thread: file reads and decoding that a frame must not wait for.
//
// A build without threads (the browser's, which has no worker threads here) runs the work at
// once instead; the future is then ready when it is returned, so callers that poll it see
// their result on the next look either way.
#pragma once

#include <future>
#include <type_traits>
#include <utility>

namespace pa {

template <class F>
std::future<std::invoke_result_t<std::decay_t<F>>> startTask(F&& work) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  std::packaged_task<std::invoke_result_t<std::decay_t<F>>()> task(std::forward<F>(work));
  auto result = task.get_future();
  task();
  return result;
#else
  return std::async(std::launch::async, std::forward<F>(work));
#endif
}

}  // namespace pa
