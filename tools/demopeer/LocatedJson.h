#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace demopeer {

using Json = nlohmann::ordered_json;

// A JSON text read with the line of every value, so a problem found later can be pointed at in the file. Values
// are named by their field path: `rules[2].reply[0].short`.
class LocatedJson {
public:
    // Throws ScenarioError for a syntax error (with its line) and for a key that appears twice in one object.
    static LocatedJson Parse(std::string_view text, const std::string& source);

    const Json& Root() const { return root_; }
    const std::string& Source() const { return source_; }
    // The line on which the value at `field` begins, 0 when there is none at that path.
    int LineOf(const std::string& field) const;

    static std::string Member(const std::string& field, const std::string& key);
    static std::string Element(const std::string& field, size_t index);

    // Readers of one value that throw ScenarioError at its field and line when it is not what is asked for.
    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const;
    int64_t Integer(const Json& value, const std::string& field, int64_t lowest, int64_t highest) const;
    const std::string& Text(const Json& value, const std::string& field) const;
    bool Flag(const Json& value, const std::string& field) const;
    const Json& List(const Json& value, const std::string& field, size_t longest) const;
    // An object whose keys are all `known` and which holds every one of `required`.
    const Json& Object(const Json& value, const std::string& field, std::initializer_list<std::string_view> known,
                       std::initializer_list<std::string_view> required = {}) const;

private:
    Json root_;
    std::string source_;
    std::map<std::string, int> lines_;
};

} // namespace demopeer
