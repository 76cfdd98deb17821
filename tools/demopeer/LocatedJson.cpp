#include "tools/demopeer/LocatedJson.h"

#include "tools/demopeer/ScenarioError.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <set>
#include <vector>

namespace demopeer {
namespace {

// How far the parser has read: the line of the last character taken and of the one before it.
struct ReadPosition {
    int line = 1;
    int lineBeforeLast = 1;

    void Take(char c) {
        lineBeforeLast = line;
        if (c == '\n')
            ++line;
    }
};

// Walks the text for the parser and tells ReadPosition every character it hands over. The parser reads one
// character past a number (to see that it ended) and nothing past any other value.
class CountingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    // The position is held by pointer so that all copies of the iterator count in one place. This
    // works for a single pass only, as promised by the input iterator tag: going over the same
    // text again would count its newlines twice.
    CountingIterator(const char* at, ReadPosition* position) : at_(at), position_(position) {}

    reference operator*() const { return *at_; }
    CountingIterator& operator++() {
        position_->Take(*at_);
        ++at_;
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    // Only the place in the text counts, which lets the walking iterator meet the end iterator.
    bool operator==(const CountingIterator& other) const { return at_ == other.at_; }
    bool operator!=(const CountingIterator& other) const { return at_ != other.at_; }

private:
    const char* at_;
    ReadPosition* position_;
};

// Parser events that note the line of each value under its field path, and refuse a key given twice.
class LineRecorder {
public:
    // `position` must be the one the iterators update. The parser reports a value right after
    // reading it, so its line is taken at the moment of the event and could not be had later.
    LineRecorder(const ReadPosition& position, std::map<std::string, int>& lines, const std::string& source)
        : position_(position), lines_(lines), source_(source) {}

    bool null() { return Scalar(false); }
    bool boolean(bool) { return Scalar(false); }
    bool number_integer(Json::number_integer_t) { return Scalar(true); }
    bool number_unsigned(Json::number_unsigned_t) { return Scalar(true); }
    bool number_float(Json::number_float_t, const Json::string_t&) { return Scalar(true); }
    bool string(Json::string_t&) { return Scalar(false); }
    bool binary(Json::binary_t&) { return Scalar(false); }

    bool start_object(std::size_t) { return Open(false); }
    bool start_array(std::size_t) { return Open(true); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

    // The tree keeps one entry per key, so a repeated key can be noticed only here, from the
    // events. The path leaves out the innermost level, because that level's `key` still names the
    // previous member.
    bool key(Json::string_t& key) {
        Level& level = levels_.back();
        if (!level.keys.insert(key).second) {
            std::string field = LocatedJson::Member(Path(levels_.size() - 1), key);
            throw ScenarioError(source_, position_.line, field, "the key \"" + key + "\" appears twice");
        }
        // Set before the value's own event arrives, since `Path` names that value by this key.
        level.key = key;
        return true;
    }

    // Returning false stops the walk. Syntax errors have been reported by then: `Parse` builds the
    // tree first.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    // One open array or object, outermost first. An array uses `index`, the position of the item
    // being read; an object uses `key` and the `keys` seen so far.
    struct Level {
        bool array = false;
        size_t index = 0;
        std::string key;
        std::set<std::string> keys;
    };

    // The path of the value the parser is at, through the first `depth` levels.
    std::string Path(size_t depth) const {
        // Built up from the outside: an object at "rules", an array at 2 and an object at "reply"
        // give `rules`, `rules[2]`, `rules[2].reply`. With no level open the path is empty, which
        // stands for the root.
        std::string path;
        for (size_t i = 0; i < depth; ++i)
            path = levels_[i].array ? LocatedJson::Element(path, levels_[i].index)
                                    : LocatedJson::Member(path, levels_[i].key);
        return path;
    }

    void Note(int line) { lines_.emplace(Path(levels_.size()), line); }

    // Moves an array on to its next item. In an object the next `key` event does this, and after
    // the root value no level is left to move.
    void Done() {
        if (!levels_.empty() && levels_.back().array)
            ++levels_.back().index;
    }

    // The line is noted before `Done` moves the index, or it would land on the next item. Only
    // numbers need the earlier line. A JSON string cannot hold a raw newline, so the line on which
    // it ends is also the one on which it begins.
    bool Scalar(bool number) {
        Note(number ? position_.lineBeforeLast : position_.line);
        Done();
        return true;
    }

    // Noted before the level is pushed, so that the path names the list or object itself, at its
    // opening bracket, and not its first member.
    bool Open(bool array) {
        Note(position_.line);
        levels_.push_back(Level{array, 0, {}, {}});
        return true;
    }

    // The level goes first, so that `Done` advances the array around the closed value and not the
    // closed one.
    bool Close() {
        levels_.pop_back();
        Done();
        return true;
    }

    const ReadPosition& position_;
    std::map<std::string, int>& lines_;
    const std::string& source_;
    std::vector<Level> levels_;
};

// nlohmann's text is "[json.exception.parse_error.101] parse error at line 3, column 5: syntax error …"; the
// place is said by our own prefix, so only what follows it is kept.
std::string SyntaxProblem(const std::string& what) {
    // The search for ": " starts at "column ", so a colon earlier in the text is not taken for the
    // end of the place. Without a column it starts at the beginning, and without a colon the whole
    // message is kept.
    size_t column = what.find("column ");
    size_t colon = what.find(": ", column == std::string::npos ? 0 : column);
    return colon == std::string::npos ? what : what.substr(colon + 2);
}

// The parameter is unsigned char because `std::isalnum` is undefined for negative values, which
// the bytes of a non-ASCII key can be.
bool IsName(const std::string& key) {
    return !key.empty() &&
           std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c) || c == '_'; });
}

} // namespace

LocatedJson LocatedJson::Parse(std::string_view text, const std::string& source) {
    LocatedJson json;
    json.source_ = source;
    try {
        json.root_ = Json::parse(text);
    } catch (const Json::parse_error& e) {
        // `byte` counts from 1 and can lie past the end when the text breaks off, hence the minus
        // one and the clamp. Newlines are counted before the offending character only: an error at
        // byte 10 looks at the first 9.
        size_t end = std::min<size_t>(e.byte > 0 ? e.byte - 1 : 0, text.size());
        int line =
            1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
        throw ScenarioError(source, line, "", SyntaxProblem(e.what()));
    }
    // The text has parsed once already, so this pass is there for the lines and for repeated keys.
    // The recorder and the iterators must share this one `position`.
    ReadPosition position;
    LineRecorder recorder(position, json.lines_, json.source_);
    Json::sax_parse(CountingIterator(text.data(), &position), CountingIterator(text.data() + text.size(), &position),
                    &recorder);
    return json;
}

int LocatedJson::LineOf(const std::string& field) const {
    auto found = lines_.find(field);
    return found == lines_.end() ? 0 : found->second;
}

// A key that is not a plain name is quoted, so that a dot or bracket in it cannot pass for part of
// the path: "reply" under `rules[2]` gives `rules[2].reply`, but "a.b" gives `rules[2]["a.b"]`.
std::string LocatedJson::Member(const std::string& field, const std::string& key) {
    if (!IsName(key))
        return field + "[" + Json(key).dump() + "]";
    return field.empty() ? key : field + "." + key;
}

std::string LocatedJson::Element(const std::string& field, size_t index) {
    return field + "[" + std::to_string(index) + "]";
}

void LocatedJson::Fail(const std::string& field, const std::string& problem) const {
    throw ScenarioError(source_, LineOf(field), field, problem);
}

// The unsigned test comes first, because a number above the int64_t range would wrap in `get`:
// 18446744073709551615 would read as -1 and could pass as in range. `highest` must be 0 or more
// for the cast in that test. A number such as 5.0 is a float and is refused.
int64_t LocatedJson::Integer(const Json& value, const std::string& field, int64_t lowest, int64_t highest) const {
    std::string range = "a whole number from " + std::to_string(lowest) + " to " + std::to_string(highest);
    if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(highest))
        Fail(field, "takes " + range + ", not " + value.dump());
    if (!value.is_number_integer())
        Fail(field, "takes " + range + ", not " + value.dump());
    int64_t number = value.get<int64_t>();
    if (number < lowest || number > highest)
        Fail(field, "takes " + range + ", not " + value.dump());
    return number;
}

// Returns a reference into `value`, so the text lives only as long as the JSON it came from.
const std::string& LocatedJson::Text(const Json& value, const std::string& field) const {
    if (!value.is_string())
        Fail(field, "takes a text in double quotes, not " + value.dump());
    return value.get_ref<const std::string&>();
}

bool LocatedJson::Flag(const Json& value, const std::string& field) const {
    if (!value.is_boolean())
        Fail(field, "takes true or false, not " + value.dump());
    return value.get<bool>();
}

// Hands the same value back, so a caller can check a list and go through it in one step. Exactly
// `longest` items still pass.
const Json& LocatedJson::List(const Json& value, const std::string& field, size_t longest) const {
    if (!value.is_array())
        Fail(field, "takes a list in [ ], not " + value.dump());
    if (value.size() > longest)
        Fail(field, "holds " + std::to_string(value.size()) + " items; its count field carries at most " +
                        std::to_string(longest));
    return value;
}

// A required key must be listed in `known` as well, or its presence is refused. A misspelled key
// is reported at its own line, before any missing one: {"amont": 5} names `amont` and not the
// absent "amount". A missing key has no line of its own, so it is reported at the object.
const Json& LocatedJson::Object(const Json& value, const std::string& field,
                                std::initializer_list<std::string_view> known,
                                std::initializer_list<std::string_view> required) const {
    auto listed = [](std::initializer_list<std::string_view> keys) {
        std::string text;
        for (std::string_view key : keys)
            text += (text.empty() ? "" : ", ") + std::string(key);
        return text;
    };
    if (!value.is_object())
        Fail(field, "takes an object in { }, not " + value.dump());
    for (const auto& [key, member] : value.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end())
            Fail(Member(field, key), "is not a known key here (known: " + listed(known) + ")");
    }
    for (std::string_view key : required) {
        if (!value.contains(key))
            Fail(field, "needs the key \"" + std::string(key) + "\"");
    }
    return value;
}

} // namespace demopeer
