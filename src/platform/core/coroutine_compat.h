// The one place that includes the coroutine header.
//
// Some toolchains (a web compiler's older library among them) ship coroutines only as
// <experimental/coroutine>; everything else in the runtime names pa::coro instead.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace pa::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace pa::coro
#else
#include <experimental/coroutine>
namespace pa::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace pa::coro
#endif
