// SPDX-License-Identifier: GPL-3.0-or-later
// Topics, keyword orders and the two lookups of the hypertext document.
#include "help/HyperText.h"

#include <bitset>

#include "platform/Platform.h"
#include "text/KeySort.h"
#include "text/ShiftJis.h"

namespace {

// Turns the loaded lines into topic records, sorts the topics by each kind of keyword, and answers
// two questions: which topic carries a keyword, and which keywords occur in a line. ScanTopics has
// to run first, since sorting works on the m_topics it fills. CollectSortedK1 needs the
// first-keyword count that the caller stores from SortKeywords, and FindLinks searches the list it
// builds.
constexpr std::string_view kTopicMarker = "[*]";
// Tried in this order on every line of a topic.
constexpr std::array<std::string_view, 9> kTopicTags = {
    "k1:", "k2:", "k3:", "d:", "l1:", "l2:", "l3:", "l4:", "l5:"};
// Positions in kTopicTags: entries before kTagBody are keywords, those from kTagL1 on ask for an
// index, so table and enum must change together.
enum TagIndex { kTagK1 = 0, kTagBody = 3, kTagL1 = 4 };

// Sorts after every ordinary text: the key of a topic without that keyword.
const char kNoKeywordKey[] = "\xFC\x4B\xFC\x4B";

constexpr std::array<std::string HyperTopic::*, 3> kKeyword = {&HyperTopic::k1, &HyperTopic::k2,
                                                               &HyperTopic::k3};
constexpr std::array<int HyperTopic::*, 3> kOrder = {&HyperTopic::k1Order, &HyperTopic::k2Order,
                                                     &HyperTopic::k3Order};

int MatchTopicTag(std::string_view line) {
  for (std::size_t i = 0; i < kTopicTags.size(); ++i) {
    const std::string_view tag = kTopicTags[i];
    if (line.size() >= tag.size() && sjis::CompareNoCase(line.substr(0, tag.size()), tag) == 0) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

const std::string& EmptyText() {
  static const std::string empty;
  return empty;
}

// Case counts here, unlike in MatchTopicTag: a "D:" line sets bodyLine, but FindTopic's search
// passes over it.
bool StartsWithBodyMarker(const std::string& line) { return line.compare(0, 2, "d:") == 0; }

// Whether occurrence a lies inside a longer occurrence b.
bool IsNestedIn(int aStart, int aEnd, int bStart, int bEnd) {
  // Equal spans are not nested, so an occurrence compared with itself gives false. 2-6 is nested
  // in 2-10, while 2-6 and 4-8 merely overlap and both stay.
  return (bStart == aStart && bEnd > aEnd) || (bEnd == aEnd && bStart < aStart) ||
         (bStart < aStart && bEnd > aEnd);
}

// Which adjacent byte pairs a line holds: a cheap test that rules out most keywords
// before any search.
class BytePairs {
 public:
  explicit BytePairs(std::string_view line) : m_line(line) {
    for (std::size_t i = 0; i + 1 < line.size(); ++i) m_pairs.set(Pair(line[i], line[i + 1]));
  }
  bool MayContain(std::string_view keyword) const {
    if (keyword.size() < 2) return m_line.find(keyword) != std::string_view::npos;
    // Tests the first pair only: false rules the keyword out, true still needs the real search.
    return m_pairs.test(Pair(keyword[0], keyword[1]));
  }

 private:
  static std::size_t Pair(char a, char b) {
    // The casts keep bytes above 0x7F from turning negative: 0x82 0xA0 gives 0x82A0 = 33440,
    // inside the 65536 bits.
    return static_cast<unsigned char>(a) << 8 | static_cast<unsigned char>(b);
  }
  // A view only, so the line must outlive this object.
  std::string_view m_line;
  std::bitset<65536> m_pairs;
};

}  // namespace

void CHyperText::ScanTopics() {
  int t = -1;
  for (int n = 0; n < GetLineCount(); ++n) {
    if (m_lines[n] == kTopicMarker) {
      // A marker beyond the last free topic ends the scan, so nothing after it is added to the
      // last topic.
      if (t + 1 == kMaxTopics) break;
      ++t;
      m_topics[t] = HyperTopic{};
      m_topics[t].index = t;
      // The default of 0 would be a valid line number.
      m_topics[t].bodyLine = -1;
    } else if (t >= 0) {
      ApplyTopicTag(t, n);
    }
  }
  m_topicCount = t + 1;
}

void CHyperText::ApplyTopicTag(int t, int lineNumber) {
  const std::string& line = m_lines[lineNumber];
  const int tag = MatchTopicTag(line);
  if (tag < 0) return;
  HyperTopic& topic = m_topics[t];
  if (tag < kTagBody) {
    // A repeated tag in the same topic replaces the earlier keyword.
    topic.*kKeyword[tag - kTagK1] = line.substr(kTopicTags[tag].size());
  } else if (tag == kTagBody) {
    topic.bodyLine = lineNumber;
  } else {
    // "l3:" is entry 6, so it lands in slot 2, the one for three columns.
    m_indexTopic[tag - kTagL1] = t;
  }
}

int CHyperText::SortKeywords(int kind) {
  std::vector<std::string> keys(m_topicCount);
  // Points into `keys`, which is sized up front and must not be resized while these are in use.
  std::vector<const char*> keyTexts(m_topicCount);
  std::vector<int> order(m_topicCount);
  int count = 0;
  for (int i = 0; i < m_topicCount; ++i) {
    const std::string& keyword = m_topics[i].*kKeyword[kind - 1];
    // A byte cut: it may fall inside a double-byte character.
    keys[i] = keyword.empty() ? kNoKeywordKey : keyword.substr(0, kSortKeyBytes);
    // Topics without the keyword are not counted; their key puts them behind the counted places.
    if (!keyword.empty()) ++count;
    keyTexts[i] = keys[i].c_str();
    order[i] = i;
  }
  if (m_topicCount > 0) QuickSortKeys(keyTexts.data(), order.data(), 0, m_topicCount - 1);
  // Stores at place i the number of the topic sorted there, not the rank of topic i. Keywords "b",
  // none, "a" give 2, 0, 1 and a count of 2.
  for (int i = 0; i < m_topicCount; ++i) m_topics[i].*kOrder[kind - 1] = order[i];
  return count;
}

void CHyperText::CollectSortedK1() {
  // The views refer to the strings in m_topics, so those must stay unchanged while m_sortedK1 is
  // used.
  for (int p = 0; p < GetK1Count(); ++p) m_sortedK1.push_back(GetSortedK1(p));
}

int CHyperText::GetKeyCount(int kind) const {
  return (kind >= 1 && kind <= 3) ? m_keyCount[kind - 1] : 0;
}

const std::string& CHyperText::GetSorted(int kind, int i) const {
  // Also guards the member tables below: a kind outside 1 to 3 has a key count of 0, so no i
  // passes.
  if (i < 0 || i >= GetKeyCount(kind)) return EmptyText();
  return m_topics[m_topics[i].*kOrder[kind - 1]].*kKeyword[kind - 1];
}

const std::string& CHyperText::GetTopicK1(int t) const {
  return (t >= 0 && t < m_topicCount) ? m_topics[t].k1 : EmptyText();
}

int CHyperText::FindTopicIndex(std::string_view keyword) const {
  for (int t = 0; t < m_topicCount; ++t) {
    const HyperTopic& topic = m_topics[t];
    if (topic.k1 == keyword || topic.k2 == keyword || topic.k3 == keyword) return t;
  }
  return -1;
}

TopicView CHyperText::FindTopic(std::string_view keyword) {
  TopicView view;
  const int t = FindTopicIndex(keyword);
  // On a miss m_current keeps the topic found before, and the view returns that record without
  // lines.
  if (t >= 0) m_current = m_topics[t];
  static_cast<HyperTopic&>(view) = m_current;
  if (t < 0) return view;
  if (m_current.bodyLine < 0) {
    Platform().Beep();
    return view;
  }
  const int lineCount = GetLineCount();
  if (lineCount == 0) return view;
  // For a generated index this is its "[*]" line, so the search below moves on to the "d:" after
  // it.
  int first = m_current.bodyLine;
  while (first < lineCount && !StartsWithBodyMarker(m_lines[first])) ++first;
  int last = 0;
  if (first < lineCount) {
    last = first;
    while (last + 1 < lineCount && m_lines[last + 1] != kTopicMarker) ++last;
  } else {
    // No lower-case marker from there on: the body degenerates to the first line.
    first = 0;
  }
  view.lines.assign(m_lines.begin() + first, m_lines.begin() + last + 1);
  // Takes the two marker bytes off the copy; m_lines keeps them for the next lookup.
  view.lines[0].erase(0, 2);
  return view;
}

LineLinks CHyperText::FindLinks(std::string_view ownKeyword, std::string_view line) const {
  LineLinks found;
  const std::size_t length = line.size();
  if (length == 0) return found;
  const BytePairs pairs(line);
  // Keywords that sort later are found first.
  for (auto it = m_sortedK1.rbegin(); it != m_sortedK1.rend(); ++it) {
    // The limit counts raw occurrences, including those dropped as nested or own further down.
    if (found.count == LineLinks::kMaxLinks) break;
    const std::string_view keyword = *it;
    if (!pairs.MayContain(keyword)) continue;
    std::size_t pos = 0;
    while (found.count < LineLinks::kMaxLinks) {
      const std::size_t start = sjis::Find(line, keyword, pos);
      if (start == std::string_view::npos) break;
      // Searching resumes behind the match, so occurrences of one keyword never overlap each
      // other.
      pos = start + keyword.size();
      found.word[found.count] = keyword;
      found.start[found.count] = static_cast<int>(start);
      found.end[found.count] = static_cast<int>(pos);
      ++found.count;
      if (pos >= length) break;
    }
  }
  LineLinks links;
  for (int a = 0; a < found.count; ++a) {
    bool nested = false;
    for (int b = 0; b < found.count && !nested; ++b) {
      nested = IsNestedIn(found.start[a], found.end[a], found.start[b], found.end[b]);
    }
    // The own keyword is dropped only after it took part in the nesting test: on the topic "sea
    // ice", an "ice" inside "sea ice" makes no link either.
    if (nested || found.word[a] == ownKeyword) continue;
    links.word[links.count] = found.word[a];
    links.start[links.count] = found.start[a];
    links.end[links.count] = found.end[a];
    ++links.count;
  }
  return links;
}
