#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace ui {

// A record of everything a layout's result depends on, compared frame to frame: when it differs, the layout
// runs again.
class LayoutInputs {
public:
    void Add(float value) { values_.push_back(std::bit_cast<uint32_t>(value)); }
    void Add(bool value) { values_.push_back(value ? 1 : 0); }
    void Add(int value) { values_.push_back(static_cast<uint32_t>(value)); }
    void Add(const void* identity) { values_.push_back(reinterpret_cast<uintptr_t>(identity)); }
    void Clear() { values_.clear(); }

    bool operator==(const LayoutInputs&) const = default;

private:
    std::vector<uint64_t> values_;
};

} // namespace ui
