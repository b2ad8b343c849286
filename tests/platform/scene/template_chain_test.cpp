// Templates that name templates: a chain longer than the limit is refused in one line that names
// it, and however a chain ends, each of its files is read once per scene load.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <map>

#include "platform/scene/content_loader.h"
#include "test_support.h"

namespace pa {
namespace {

namespace fs = std::filesystem;

// Counts the openings of the files in one folder, by name.
class OpenCounter {
 public:
  explicit OpenCounter(const fs::path& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    EXPECT_GE(inotify_add_watch(fd_, folder.c_str(), IN_OPEN), 0);
  }
  ~OpenCounter() { close(fd_); }
  OpenCounter(const OpenCounter&) = delete;
  OpenCounter& operator=(const OpenCounter&) = delete;

  // The openings since the last call.
  std::map<std::string, int> take() {
    std::map<std::string, int> counts;
    alignas(inotify_event) char buffer[1 << 16];
    for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) {
      for (char* p = buffer; p < buffer + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(p);
        EXPECT_FALSE(event->mask & IN_Q_OVERFLOW);
        if (event->len) ++counts[event->name];
        p += sizeof(inotify_event) + event->len;
      }
    }
    return counts;
  }

 private:
  int fd_;
};

// An object whose second-board piece names `next` as its edge effect (a template field).
std::string naming(const std::string& name, const std::string& next) {
  return R"({"name": ")" + name + R"(", "components": [{"type": "ItalypiecesScript1", )" +
         R"("edgeParticles": ")" + next + R"("}]})";
}

std::string chainFile(int i) {
  return "templates/chain/t" + std::to_string(i) + ".json";
}

// Templates t0 to t<n-1>, each naming the next; the last has an unknown key when `brokenEnd`.
void writeChain(test::TestGame& game, int n, bool brokenEnd) {
  for (int i = 0; i < n; ++i) {
    const std::string name = "T" + std::to_string(i);
    std::string object = i + 1 < n   ? naming(name, chainFile(i + 1))
                         : brokenEnd ? R"({"name": ")" + name + R"(", "unknownKey": 1})"
                                     : R"({"name": ")" + name + R"("})";
    game.writeFile(chainFile(i), R"({"objects": [)" + object + "]}");
  }
}

std::string errorLines(Runtime& rt) {
  std::string out;
  for (const auto& line : rt.log().lines())
    if (line.level == LogLine::Level::Error) out += line.text + "\n";
  return out;
}

TEST(TemplateChain, AChainIsReadOnceAndOneTooLongIsRefusedInALineThatNamesIt) {
  struct Case {
    const char* name;
    int templates;
    bool brokenEnd;
    const char* error;  // a part of the one error line, or null when the scene loads
    int read;           // how many of the chain's files are read, each once
  };
  const Case cases[] = {
      {"as long as allowed", kMaxTemplateChain, false, nullptr, kMaxTemplateChain},
      {"as long as allowed, the last broken", kMaxTemplateChain, true,
       R"(templates/chain/t15.json: object "T15": unknown key "unknownKey")", kMaxTemplateChain},
      {"one too long", kMaxTemplateChain + 1, false,
       "cannot load scene \"Chain\": scenes/scene0.json: templates name templates more than 16 "
       "deep: templates/chain/t0.json -> templates/chain/t1.json -> templates/chain/t2.json -> "
       "... (11 more) -> templates/chain/t14.json -> templates/chain/t15.json -> "
       "templates/chain/t16.json\n",
       kMaxTemplateChain},
      {"far too long, the last broken", 100, true,
       "more than 16 deep: templates/chain/t0.json -> templates/chain/t1.json -> "
       "templates/chain/t2.json -> ... (11 more) -> templates/chain/t14.json -> "
       "templates/chain/t15.json -> templates/chain/t16.json\n",
       kMaxTemplateChain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TestGame game;
    writeChain(game, c.templates, c.brokenEnd);
    game.addSceneText(
        "Chain", R"({"objects": [{"name": "Camera"}, )" + naming("Chain", chainFile(0)) + "]}");
    OpenCounter opens(game.contentDir() / "templates/chain");
    Runtime& rt = game.runtime();
    EXPECT_EQ(rt.loadSceneNow("Chain"), c.error == nullptr);
    const std::string errors = errorLines(rt);
    if (c.error) {
      EXPECT_NE(errors.find(c.error), std::string::npos) << errors;
      EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
    } else {
      EXPECT_EQ(errors, "");
    }
    const std::map<std::string, int> counts = opens.take();
    EXPECT_EQ(counts.size(), static_cast<std::size_t>(c.read));
    for (const auto& [file, count] : counts) EXPECT_EQ(count, 1) << file;
  }
}

// A failure is remembered for the rest of the load, wherever else the file is named, and
// forgotten by the next load, which reads the mended file.
TEST(TemplateChain, AFailedTemplateIsReadOncePerSceneLoad) {
  test::TestGame game;
  game.writeFile("templates/chain/broken.json", R"({"objects": [{"name": "B", "bad": 1}]})");
  game.addSceneText("Twice", R"({"objects": [)" + naming("A", "templates/chain/broken.json") +
                                 ", " + naming("B", "templates/chain/broken.json") + "]}");
  OpenCounter opens(game.contentDir() / "templates/chain");
  Runtime& rt = game.runtime();
  EXPECT_FALSE(rt.loadSceneNow("Twice"));
  EXPECT_NE(errorLines(rt).find(R"(unknown key "bad")"), std::string::npos) << errorLines(rt);
  EXPECT_EQ(opens.take(), (std::map<std::string, int>{{"broken.json", 1}}));

  game.writeFile("templates/chain/broken.json", R"({"objects": [{"name": "B"}]})");
  opens.take();
  EXPECT_TRUE(rt.loadSceneNow("Twice"));
  EXPECT_EQ(opens.take(), (std::map<std::string, int>{{"broken.json", 1}}));
}

}  // namespace
}  // namespace pa
