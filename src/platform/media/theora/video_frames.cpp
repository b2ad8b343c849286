/*
 * Turns an Ogg Theora file into one RGBA image that follows a clip's time. open() starts a fresh
 * Stream, which carries the file, Ogg and Theora state of a single pass, and feeds it the header
 * packets that the decoder is built from. showAt() then pulls packets through nextPacket(), which
 * in turn draws on nextPage(), until frame_ reaches the wanted index. convertPicture() finally
 * writes the decoder's latest picture into rgba_, whose size the constructor fixed from the first
 * headers.
 */
#include "platform/media/theora/video_frames.h"

#include <algorithm>
#include <cmath>

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include "platform/media/video.h"
#include "platform/scene/content_loader.h"

namespace pa {

// The reading state of one pass through the file.
struct VideoFrames::Stream {
  std::ifstream in;
  ogg_sync_state sync{};
  ogg_stream_state stream{};
  bool haveStream = false;
  th_info info{};
  th_comment comment{};
  th_setup_info* setup = nullptr;
  th_dec_ctx* decoder = nullptr;
  bool ended = false;

  Stream() {
    ogg_sync_init(&sync);
    th_info_init(&info);
    th_comment_init(&comment);
  }
  // The stream state is cleared only once open() has filled it; setup may still be null here,
  // which th_setup_free accepts.
  ~Stream() {
    if (decoder) th_decode_free(decoder);
    th_setup_free(setup);
    th_comment_clear(&comment);
    th_info_clear(&info);
    if (haveStream) ogg_stream_clear(&stream);
    ogg_sync_clear(&sync);
  }

  // The next page of the file; false at its end.
  bool nextPage(ogg_page& page) {
    constexpr long kChunk = 8192;
    while (ogg_sync_pageout(&sync, &page) != 1) {
      char* buffer = ogg_sync_buffer(&sync, kChunk);
      in.read(buffer, kChunk);
      // The last chunk of a file is usually short; its bytes still count, and the read after it
      // gets 0.
      const auto got = in.gcount();
      if (got <= 0) return false;
      ogg_sync_wrote(&sync, static_cast<long>(got));
    }
    return true;
  }

  // The next packet of the video stream; false at the end of the file.
  bool nextPacket(ogg_packet& packet) {
    for (;;) {
      const int r = ogg_stream_packetout(&stream, &packet);
      if (r == 1) return true;
      if (r < 0) continue;  // a gap in the data: carry on with the next packet
      ogg_page page;
      // Pages of other streams in the file, such as sound, are dropped by serial number.
      do {
        if (!nextPage(page)) return false;
      } while (ogg_page_serialno(&page) != stream.serialno);
      // This copies the page's data into the stream, so the next read may reuse the sync buffer
      // that the page points into.
      ogg_stream_pagein(&stream, &page);
    }
  }
};

VideoFrames::VideoFrames(const VideoClip& clip)
    : name_(clip.name()), path_(clip.path()), frameRate_(clip.frameRate()) {
  open();
  width_ = static_cast<int>(stream_->info.pic_width);
  height_ = static_cast<int>(stream_->info.pic_height);
  rgba_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
  for (std::size_t i = 3; i < rgba_.size(); i += 4) rgba_[i] = 255;
}

VideoFrames::~VideoFrames() = default;

void VideoFrames::open() {
  // Built aside and moved into stream_ at the end, so a throw leaves the previous stream and
  // frame_ as they were.
  auto s = std::make_unique<Stream>();
  s->in.open(path_, std::ios::binary);
  if (!s->in) throw ContentError(name_ + ": cannot read " + path_);
  // Headers: find the Theora stream among the first pages and read its three header packets.
  ogg_page page;
  int headers = 0;
  while (!s->setup || headers < 3) {
    if (!s->nextPage(page)) throw ContentError(name_ + ": Theora headers are truncated");
    if (!s->haveStream) {
      if (!ogg_page_bos(&page)) continue;
      ogg_stream_state probe;
      ogg_stream_init(&probe, ogg_page_serialno(&page));
      ogg_packet packet;
      if (ogg_stream_pagein(&probe, &page) == 0 && ogg_stream_packetout(&probe, &packet) == 1 &&
          th_decode_headerin(&s->info, &s->comment, &s->setup, &packet) > 0) {
        // The struct copy hands the probe's buffers to s->stream, so the probe must not be cleared
        // on this path.
        s->stream = probe;
        s->haveStream = true;
        headers = 1;
      } else {
        ogg_stream_clear(&probe);
      }
      continue;
    }
    if (ogg_page_serialno(&page) != s->stream.serialno) continue;
    ogg_stream_pagein(&s->stream, &page);
    ogg_packet packet;
    // Stopping at three leaves any packet behind the headers queued for nextPacket(), since it may
    // already be picture data.
    while (headers < 3 && ogg_stream_packetout(&s->stream, &packet) == 1) {
      if (th_decode_headerin(&s->info, &s->comment, &s->setup, &packet) <= 0)
        throw ContentError(name_ + ": Theora headers are damaged");
      ++headers;
    }
  }
  s->decoder = th_decode_alloc(&s->info, s->setup);
  if (!s->decoder) throw ContentError(name_ + ": Theora headers are not decodable");
  stream_ = std::move(s);
  frame_ = -1;
}

bool VideoFrames::showAt(double seconds) {
  if (frameRate_ <= 0) return false;
  // The small addend keeps rounding from losing a frame: 0.29 s at 100 frames per second
  // multiplies to 28.999..., which would floor to 28 instead of 29. Times before the start give
  // frame 0.
  const long target = std::max(0L, static_cast<long>(std::floor(seconds * frameRate_ + 1e-6)));
  if (target < frame_) open();  // back in time: read again from the start
  bool decoded = false;
  ogg_packet packet;
  while (frame_ < target && !stream_->ended) {
    if (!stream_->nextPacket(packet)) {
      stream_->ended = true;
      break;
    }
    ogg_int64_t granule = -1;
    const int r = th_decode_packetin(stream_->decoder, &packet, &granule);
    if (r == 0) decoded = true;
    // A duplicate frame advances the count but leaves the picture alone, so it doesn't set
    // decoded.
    if (r == 0 || r == TH_DUPFRAME) {
      // Count frames ourselves: a packet's granule position is only known for the last
      // packet of each page.
      ++frame_;
      if (granule >= 0) frame_ = static_cast<long>(th_granule_frame(stream_->decoder, granule));
    }
  }
  // Frames passed over on the way to the target are decoded, as later ones build on them, but just
  // the last is converted.
  if (decoded) convertPicture();
  return decoded;
}

void VideoFrames::convertPicture() {
  th_ycbcr_buffer planes;
  if (th_decode_ycbcr_out(stream_->decoder, planes) != 0) return;
  const th_info& info = stream_->info;
  // Chroma planes are halved across for 4:2:0 and 4:2:2, and down for 4:2:0.
  const int xShift = info.pixel_fmt == TH_PF_444 ? 0 : 1;
  const int yShift = info.pixel_fmt == TH_PF_420 ? 1 : 0;
  auto clamp = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f)); };
  for (int y = 0; y < height_; ++y) {
    // The decoded planes can be larger than the visible picture, which starts at pic_x, pic_y. The
    // offset is added before the chroma shift: in 4:2:0, luma row 5 reads chroma row 2.
    const int py = static_cast<int>(info.pic_y) + y;
    const unsigned char* yRow = planes[0].data + py * planes[0].stride;
    const unsigned char* cbRow = planes[1].data + (py >> yShift) * planes[1].stride;
    const unsigned char* crRow = planes[2].data + (py >> yShift) * planes[2].stride;
    std::uint8_t* out = rgba_.data() + static_cast<std::size_t>(y) * width_ * 4;
    for (int x = 0; x < width_; ++x) {
      const int px = static_cast<int>(info.pic_x) + x;
      // BT.601 studio range, which Theora uses.
      const float l = 1.164f * (yRow[px] - 16);
      const float cb = cbRow[px >> xShift] - 128.0f, cr = crRow[px >> xShift] - 128.0f;
      // With neutral chroma (128) all three channels equal l: luma 16 gives 0, and luma 235 gives
      // 1.164 * 219 = 254.9, stored as 254.
      out[4 * x] = clamp(l + 1.596f * cr);
      out[4 * x + 1] = clamp(l - 0.392f * cb - 0.813f * cr);
      out[4 * x + 2] = clamp(l + 2.017f * cb);
      out[4 * x + 3] = 255;
    }
  }
}

}  // namespace pa
