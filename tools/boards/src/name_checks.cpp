/*
 * Judges the names shown on a board's pieces and returns the faults as text, an empty list meaning
 * none. One function looks at a name by itself; the other runs it over the whole board and adds
 * the test for duplicates, which needs all the names. Names are handled as UTF-8 bytes, so a mark
 * may be several bytes long.
 */
#include "name_checks.h"

#include <cctype>
#include <set>

namespace boardtool {

namespace {
// The apostrophes and look-alikes that transliterations use, as UTF-8.
const char* const kApostrophes[] = {"'", "\u2019", "\u2018", "`", "\u02BB", "\u02BC", "\u02BF"};

// `at` and `length` are the mark's place and size in bytes. For an elision the d or l must stand
// alone: in "Côte-d'Or" a hyphen precedes the d, whereas in "Kid'a" a letter does, so that one is
// not excused.
bool elisionOrBeforeCapital(const std::string& name, size_t at, size_t length) {
  const char before = at > 0 ? name[at - 1] : ' ';
  const bool elision = (before == 'd' || before == 'l' || before == 'D' || before == 'L') &&
                       (at < 2 || !std::isalpha(static_cast<unsigned char>(name[at - 2])));
  const size_t next = at + length;
  const bool capital = next < name.size() && std::isupper(static_cast<unsigned char>(name[next]));
  // The Bantu letter ng' before a vowel: "Murang'a".
  const bool velarNasal = at >= 2 && name.compare(at - 2, 2, "ng") == 0;
  // A possessive: "Hawke's Bay".
  const bool possessive =
      next < name.size() && name[next] == 's' && (next + 1 == name.size() || name[next + 1] == ' ');
  return elision || capital || possessive || velarNasal;
}
}  // namespace

std::vector<std::string> nameFaults(const std::string& name) {
  std::vector<std::string> faults;
  if (name.empty()) return {"has no name"};
  if (name.find('.') != std::string::npos) faults.push_back("an abbreviation");
  // A word of digits alone.
  for (size_t i = 0; i < name.size();) {
    while (i < name.size() && name[i] == ' ') ++i;
    size_t j = i;
    while (j < name.size() && name[j] != ' ') ++j;
    const std::string word = name.substr(i, j - i);
    // Trailing spaces leave an empty word, which would otherwise pass as all digits.
    bool digits = !word.empty();
    for (char c : word) digits = digits && std::isdigit(static_cast<unsigned char>(c));
    if (digits) {
      faults.push_back("a bare number");
      break;
    }
    i = j;
  }
  bool transliteration = false;
  for (const char* a : kApostrophes) {
    const std::string mark = a;
    // Only the plain apostrophe can be excused; the other marks count wherever they stand. The
    // shared flag stops the search at the first hit, so a name gets this fault once.
    for (size_t at = name.find(mark); at != std::string::npos && !transliteration;
         at = name.find(mark, at + 1))
      transliteration = mark != "'" || !elisionOrBeforeCapital(name, at, mark.size());
  }
  if (transliteration) faults.push_back("an apostrophe transliteration");
  return faults;
}

std::vector<std::string> pieceNameFailures(const std::vector<std::string>& names) {
  std::vector<std::string> out;
  std::set<std::string> seen;
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string piece = "piece " + std::to_string(i + 1) + " \"" + names[i] + "\"";
    for (const auto& f : nameFaults(names[i])) out.push_back(piece + ": " + f);
    // An empty name is already reported above. Of three equal names, the second and third are
    // reported.
    if (!names[i].empty() && !seen.insert(names[i]).second)
      out.push_back(piece + ": another piece of the board has this name");
  }
  return out;
}

}  // namespace boardtool
