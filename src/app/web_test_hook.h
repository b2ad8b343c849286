// The page's test hook (window.puzzleAtlas in the page): C functions that read the running
// game's state for browser tests and people at the console. They only read (queries as the
// headless driver answers them, and where objects lie on the page, in CSS pixels), apart from
// asking for frames: a page whose game waits for nothing runs none by itself.
#pragma once

namespace pa {
class FrameScheduler;
class Runtime;
class WebCanvas;
}  // namespace pa

namespace pa::web {

// The game that the hook reads; null until it runs.
void setTestHookTarget(Runtime* runtime, const WebCanvas* canvas);
void setTestHookFrames(FrameScheduler* frames);

}  // namespace pa::web
