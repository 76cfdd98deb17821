#pragma once

#include "core/util/GameTextHelper.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace core {

// A hash dictionary that an object serializer can store as two parallel lists. The dictionary is the live
// data; `keys` and `values` are only the staging area of the last serialisation.
template <class TKey, class TValue> class SerializableDictionary : public std::unordered_map<TKey, TValue> {
public:
    using Map = std::unordered_map<TKey, TValue>;

    std::vector<TKey> keys;
    std::vector<TValue> values;

    // Before the object is written: the lists take the pairs, in the dictionary's order.
    void OnBeforeSerialize() {
        keys.clear();
        values.clear();
        for (const auto& [key, value] : static_cast<const Map&>(*this)) {
            keys.push_back(key);
            values.push_back(value);
        }
    }

    // After the object is read: the dictionary takes the pairs of the lists. Lists of different lengths, or a
    // key that comes twice, throw std::runtime_error and leave the dictionary empty.
    void OnAfterDeserialize() {
        this->clear();
        if (keys.size() != values.size()) {
            throw std::runtime_error(GameTextHelper::SafeFormat(
                "there are {0} keys and {1} values after deserialization. Make sure that both key and value "
                "types are serializable.",
                static_cast<std::int64_t>(keys.size()), static_cast<std::int64_t>(values.size())));
        }
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (!this->emplace(keys[i], values[i]).second) {
                this->clear();
                throw std::runtime_error(
                    GameTextHelper::SafeFormat("An item with the same key has already been added. Key: {0}", keys[i]));
            }
        }
    }

    // "key:value" pairs of the lists joined by "&", or "Empty!" when there is none. A key without its value (the
    // lists of a failed read) shows as "Error Content!".
    std::string ToString() const {
        if (keys.empty()) {
            return "Empty!";
        }
        std::string text;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (i > 0) {
                text += "&";
            }
            text += i < values.size() ? GameTextHelper::SafeFormat("{0}:{1}", keys[i], values[i])
                                      : GameTextHelper::SafeFormat("{0}:{1}", keys[i]);
        }
        return text;
    }
};

// The language service's current texts by key.
class DictionaryOfStringAndString : public SerializableDictionary<std::string, std::string> {};

class DictionaryOfNumberAndNumber : public SerializableDictionary<std::int32_t, std::int32_t> {};

} // namespace core
