// Video clip loading: reads an Ogg Theora file's headers (libogg finds the pages and packets,
// libtheora parses the headers) for the picture size and frame rate, and scans the rest of the
// file's pages for the last granule position, which gives the clip's length.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include "platform/core/whole_file.h"
#include "platform/media/video.h"
#include "platform/scene/content_loader.h"

namespace pa {
namespace {

struct SyncState {
  ogg_sync_state state;
  SyncState() { ogg_sync_init(&state); }
  ~SyncState() { ogg_sync_clear(&state); }
  SyncState(const SyncState&) = delete;
  SyncState& operator=(const SyncState&) = delete;
};

struct StreamState {
  ogg_stream_state state;
  explicit StreamState(int serial) { ogg_stream_init(&state, serial); }
  ~StreamState() { ogg_stream_clear(&state); }
  StreamState(const StreamState&) = delete;
  StreamState& operator=(const StreamState&) = delete;
};

// What th_decode_headerin fills in, freed together.
struct TheoraHeaders {
  th_info info;
  th_comment comment;
  th_setup_info* setup = nullptr;
  TheoraHeaders() {
    th_info_init(&info);
    th_comment_init(&comment);
  }
  ~TheoraHeaders() {
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
  }
  TheoraHeaders(const TheoraHeaders&) = delete;
  TheoraHeaders& operator=(const TheoraHeaders&) = delete;
  bool complete() const { return setup != nullptr; }  // set once the last header is parsed
};

const char* headerError(int code) {
  switch (code) {
    case TH_EVERSION:
      return "unsupported Theora version";
    case TH_EBADHEADER:
      return "malformed Theora header";
    default:
      return "unreadable Theora header";
  }
}

}  // namespace

class VideoClipReader {
 public:
  VideoClipReader(const std::string& file, std::filesystem::path path)
      : file_(file), path_(std::move(path)) {}

  Asset<VideoClip> read() {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path_, ec)) fail(notAFile(path_, "video"));
    in_.open(path_, std::ios::binary);
    if (!in_) fail("cannot read " + path_.string());

    ogg_page page;
    while (nextPage(page)) {
      if (!headers_) {
        if (ogg_page_bos(&page)) probe(page);
        continue;
      }
      if (ogg_page_serialno(&page) != stream_->state.serialno) continue;
      if (!headers_->complete()) {
        if (ogg_stream_pagein(&stream_->state, &page) != 0) fail("damaged Theora stream");
        readHeaderPackets();
      }
      if (ogg_page_granulepos(&page) >= 0) lastGranule_ = ogg_page_granulepos(&page);
    }
    if (!sawPage_) fail("not an Ogg file");
    if (!headers_) fail("has no Theora video stream");
    if (!headers_->complete()) fail("Theora headers are truncated");

    const th_info& info = headers_->info;
    if (info.fps_numerator == 0 || info.fps_denominator == 0)
      fail("Theora header gives no frame rate");
    auto clip = std::make_shared<VideoClip>();
    clip->name_ = file_;
    clip->path_ = path_.string();
    clip->width_ = static_cast<int>(info.pic_width);
    clip->height_ = static_cast<int>(info.pic_height);
    clip->frameRate_ = static_cast<double>(info.fps_numerator) / info.fps_denominator;
    clip->length_ = length();
    return clip;
  }

 private:
  [[noreturn]] void fail(const std::string& reason) const {
    throw ContentError(file_ + ": " + reason);
  }

  // The next whole page with a good checksum; false at the end of the file.
  bool nextPage(ogg_page& page) {
    constexpr long kChunk = 4096;
    for (;;) {
      const int r = ogg_sync_pageout(&sync_.state, &page);
      if (r == 1) {
        sawPage_ = true;
        return true;
      }
      // Bytes skipped before the first page: an Ogg file starts with one.
      if (r < 0) {
        if (!sawPage_) fail("not an Ogg file");
        continue;
      }
      char* buffer = ogg_sync_buffer(&sync_.state, kChunk);
      if (!buffer) fail("out of memory reading the Ogg pages");
      in_.read(buffer, kChunk);
      if (in_.bad()) fail("read error in " + path_.string());
      const auto got = in_.gcount();
      ogg_sync_wrote(&sync_.state, static_cast<long>(got));
      if (got == 0) return false;
    }
  }

  // A stream's first page: it is the video stream if its first packet is a Theora header.
  void probe(ogg_page& page) {
    auto stream = std::make_unique<StreamState>(ogg_page_serialno(&page));
    auto headers = std::make_unique<TheoraHeaders>();
    ogg_packet packet;
    if (ogg_stream_pagein(&stream->state, &page) != 0 ||
        ogg_stream_packetout(&stream->state, &packet) != 1)
      return;
    const int r = th_decode_headerin(&headers->info, &headers->comment, &headers->setup, &packet);
    if (r == TH_ENOTFORMAT) return;  // another codec's stream
    if (r < 0) fail(headerError(r));
    stream_ = std::move(stream);
    headers_ = std::move(headers);
    readHeaderPackets();
  }

  void readHeaderPackets() {
    ogg_packet packet;
    while (!headers_->complete()) {
      const int r = ogg_stream_packetout(&stream_->state, &packet);
      if (r == 0) return;  // the rest is on later pages
      if (r < 0) fail("Theora headers are damaged (a page is missing)");
      const int h =
          th_decode_headerin(&headers_->info, &headers_->comment, &headers_->setup, &packet);
      // Video data (which has no Theora signature) before the setup header.
      if (h == 0 || h == TH_ENOTFORMAT) fail("Theora headers are incomplete");
      if (h < 0) fail(headerError(h));
    }
  }

  // The end time of the last frame that a page of the video stream ends.
  double length() const {
    if (lastGranule_ <= 0) return 0;
    // Granule positions depend on the stream's keyframe layout, which the decoder knows.
    th_dec_ctx* decoder = th_decode_alloc(&headers_->info, headers_->setup);
    if (!decoder) fail("Theora headers are not decodable");
    const double seconds = th_granule_time(decoder, lastGranule_);
    th_decode_free(decoder);
    if (!std::isfinite(seconds) || seconds < 0) fail("bad granule position in the last page");
    return seconds;
  }

  std::string file_;
  std::filesystem::path path_;
  std::ifstream in_;
  SyncState sync_;
  bool sawPage_ = false;
  std::unique_ptr<StreamState> stream_;
  std::unique_ptr<TheoraHeaders> headers_;
  ogg_int64_t lastGranule_ = -1;
};

bool VideoClip::exists(ContentLoader& content, const std::string& file) {
  std::error_code ec;
  return std::filesystem::is_regular_file(content.resolve(file, file), ec);
}

Asset<VideoClip> VideoClip::load(ContentLoader& content, const std::string& file) {
  return VideoClipReader(file, content.resolve(file, file)).read();
}

}  // namespace pa
