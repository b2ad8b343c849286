// Re-framing an Ogg file page by page, for tests that damage media files on purpose: `edit`
// may change a page's body (its checksum is then set again, so that the change reaches the
// codec) or return false to drop the page.
#pragma once

#include <ogg/ogg.h>

#include <algorithm>
#include <functional>
#include <string>

namespace pa::test {

inline std::string editPages(const std::string& bytes,
                             const std::function<bool(int, ogg_page&)>& edit) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
  std::copy(bytes.begin(), bytes.end(), buffer);
  ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
  std::string out;
  ogg_page page;
  for (int index = 0; ogg_sync_pageout(&sync, &page) == 1; ++index) {
    if (!edit(index, page)) continue;
    ogg_page_checksum_set(&page);
    out.append(reinterpret_cast<const char*>(page.header), page.header_len);
    out.append(reinterpret_cast<const char*>(page.body), page.body_len);
  }
  ogg_sync_clear(&sync);
  return out;
}

}  // namespace pa::test
