#pragma once

#include <stdexcept>
#include <string>

namespace demopeer {

// A scenario that cannot be served: where it is wrong and why, as "file:line: field: what is wrong".
class ScenarioError : public std::runtime_error {
public:
    ScenarioError(const std::string& source, int line, const std::string& field, const std::string& problem)
        : std::runtime_error(Text(source, line, field, problem)), line_(line), field_(field) {}

    int line() const { return line_; } // 0 when no line is known
    const std::string& field() const { return field_; }

private:
    static std::string Text(const std::string& source, int line, const std::string& field, const std::string& problem) {
        std::string text = source;
        if (line > 0)
            text += ":" + std::to_string(line);
        text += ": ";
        if (!field.empty())
            text += field + ": ";
        return text + problem;
    }

    int line_;
    std::string field_;
};

} // namespace demopeer
