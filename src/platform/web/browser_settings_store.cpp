#include "platform/web/browser_settings_store.h"

#include <emscripten/emscripten.h>

#include <charconv>
#include <cstdlib>

#include <nlohmann/json.hpp>

namespace pa {
namespace {

constexpr const char* kPrefix = "puzzle-atlas/";
constexpr const char* kJournal = "puzzle-atlas-journal";
constexpr const char* kWriterLock = "puzzle-atlas-store";

// The bodies below are JavaScript, which the C++ formatter would break.
// clang-format off
// Every stored pair under the prefix, as a JSON object of strings; null when the storage
// cannot be read at all. The text is malloc'd.
EM_JS(char*, pa_storage_read_all, (const char* prefix), {
  const p = UTF8ToString(prefix);
  const out = {};
  try {
    const storage = window.localStorage;
    for (let i = 0; i < storage.length; ++i) {
      const key = storage.key(i);
      if (key !== null && key.startsWith(p)) out[key.substring(p.length)] = storage.getItem(key);
    }
  } catch (e) {
    return 0;
  }
  const text = JSON.stringify(out);
  const bytes = lengthBytesUTF8(text) + 1;
  const mem = _malloc(bytes);
  stringToUTF8(text, mem, bytes);
  return mem;
});

// Asks for the lock that makes this tab the one that writes the game's storage, held for as long
// as the page lives. The browser answers a moment later; writes made before then wait for the
// answer, and are made if the lock is this tab's. Module.paStoreWriter: 0 while not known, 1
// this tab, 2 another tab, 3 no lock can be had here (no Web Locks, or the request failed).
EM_JS(void, pa_storage_claim, (const char* name), {
  Module.paStoreWriter = 0;
  Module.paStoreWaiting = [];
  const decide = (writer) => {
    Module.paStoreWriter = writer;
    const waiting = Module.paStoreWaiting;
    Module.paStoreWaiting = [];
    if (writer === 1) for (const write of waiting) write();
  };
  if (!navigator.locks) {
    decide(3);
    return;
  }
  navigator.locks.request(UTF8ToString(name), {ifAvailable: true}, (lock) => {
    decide(lock ? 1 : 2);
    return lock ? new Promise(() => {}) : undefined;
  }).catch(() => decide(3));
});

EM_JS(int, pa_storage_writer, (), { return Module.paStoreWriter; });

// Whether a write made once the lock's answer came was refused.
EM_JS(int, pa_storage_refused_later, (), { return Module.paStoreRefusedLater ? 1 : 0; });

// Stores [key, value] pairs (a JSON array, in order) as one journal item, then each pair, then
// drops the journal; false when the storage refused a write. One pair is written without the
// journal. Made later while the lock's answer is awaited, and not at all in a tab that does not
// write.
EM_JS(int, pa_storage_write_all, (const char* journal, const char* pairs), {
  const text = UTF8ToString(pairs);
  const name = UTF8ToString(journal);
  const write = () => {
    const storage = window.localStorage;
    const all = JSON.parse(text);
    if (all.length > 1) storage.setItem(name, text);
    for (const pair of all) storage.setItem(pair[0], String(pair[1]));
    if (all.length > 1) storage.removeItem(name);
  };
  if (Module.paStoreWriter === 0) {
    Module.paStoreWaiting.push(() => {
      try {
        write();
      } catch (e) {
        Module.paStoreRefusedLater = true;
      }
    });
    return 1;
  }
  if (Module.paStoreWriter !== 1) return 1;
  try {
    write();
    return 1;
  } catch (e) {
    return 0;
  }
});

// Finishes a journal left by a page closed half-way through its pairs.
EM_JS(void, pa_storage_finish_journal, (const char* journal), {
  try {
    const storage = window.localStorage;
    const text = storage.getItem(UTF8ToString(journal));
    if (text === null) return;
    for (const pair of JSON.parse(text)) storage.setItem(pair[0], String(pair[1]));
    storage.removeItem(UTF8ToString(journal));
  } catch (e) {
  }
});

// Counts the changes other tabs of the game made to the storage (the browser tells a page of
// every change made by another page of the same site, never of its own).
EM_JS(void, pa_storage_watch, (const char* prefix, const char* journal), {
  const p = UTF8ToString(prefix);
  const j = UTF8ToString(journal);
  Module.paStorageChanges = 0;
  window.addEventListener("storage", (e) => {
    if (e.key === null || e.key.startsWith(p) || e.key === j) Module.paStorageChanges++;
  });
});

EM_JS(int, pa_storage_changes, (), { return Module.paStorageChanges || 0; });

// Asks the browser not to clear the storage under pressure (it may say no; nothing waits).
EM_JS(void, pa_storage_ask_persistent, (), {
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
});
// clang-format on

}  // namespace

std::unique_ptr<BrowserSettingsStore> BrowserSettingsStore::open(Report report) {
  std::unique_ptr<BrowserSettingsStore> store(new BrowserSettingsStore(std::move(report)));
  pa_storage_ask_persistent();
  pa_storage_claim(kWriterLock);
  pa_storage_finish_journal(kJournal);
  pa_storage_watch(kPrefix, kJournal);
  store->changesSeen_ = pa_storage_changes();
  if (!store->readAll(store->report_)) {
    store->report_(
        "settings: the browser's storage cannot be read; progress is kept for this "
        "visit only");
    store->writeFailed_ = true;
  }
  return store;
}

bool BrowserSettingsStore::readAll(const Report& report) const {
  char* text = pa_storage_read_all(kPrefix);
  if (!text) return false;
  const nlohmann::json all = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  std::free(text);
  values_.clear();
  if (!all.is_object()) return true;
  for (const auto& [key, value] : all.items()) {
    const std::string s = value.is_string() ? value.get<std::string>() : std::string();
    std::int32_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
      if (report)
        report("settings: the stored value of \"" + key +
               "\" is not a 32-bit integer; it is left out");
      continue;
    }
    values_.emplace(key, v);
  }
  return true;
}

void BrowserSettingsStore::noticeWriter() const {
  if (writerKnown_) return;
  const int writer = pa_storage_writer();
  if (writer == 0) return;  // the browser has not answered yet
  writerKnown_ = true;
  // The writes that waited for the answer were made, or refused, as it came.
  if (pa_storage_refused_later()) refused();
  if (writer == 1) return;
  writerTold_ = true;
  report_(writer == 2 ? "settings: the game is open in another tab, which keeps the progress; "
                        "changes in this tab are kept for this visit only"
                      : "settings: this tab cannot take the lock that keeps other tabs of the game "
                        "from writing; progress is kept for this visit only");
}

void BrowserSettingsStore::catchUp() const {
  noticeWriter();
  const int changes = pa_storage_changes();
  if (changes == changesSeen_) return;
  changesSeen_ = changes;
  // A store whose writes were refused, or that does not write, holds progress that only it has;
  // it keeps its own.
  if (writeFailed_ || writerTold_) return;
  // Another tab of the game wrote: its progress is read in, so that this tab's next write
  // builds on it instead of putting back what this tab saw when it opened.
  pa_storage_finish_journal(kJournal);
  readAll(nullptr);
}

bool BrowserSettingsStore::hasKey(std::string_view key) const {
  catchUp();
  return values_.find(key) != values_.end();
}

std::int32_t BrowserSettingsStore::getInt(std::string_view key, std::int32_t defaultValue) const {
  catchUp();
  auto it = values_.find(key);
  return it == values_.end() ? defaultValue : it->second;
}

void BrowserSettingsStore::setInt(std::string_view key, std::int32_t value) {
  setInts({{key, value}});
}

void BrowserSettingsStore::setInts(std::initializer_list<SettingWrite> writes) {
  noticeWriter();
  nlohmann::json pairs = nlohmann::json::array();
  for (const SettingWrite& w : writes) {
    values_.insert_or_assign(std::string(w.key), w.value);
    pairs.push_back({kPrefix + std::string(w.key), w.value});
  }
  if (!pa_storage_write_all(kJournal, pairs.dump().c_str())) refused();
}

void BrowserSettingsStore::refused() const {
  if (writeFailed_) return;
  writeFailed_ = true;
  report_(
      "settings: the browser's storage refused a write (full or turned off); progress "
      "is kept for this visit only");
}

}  // namespace pa
