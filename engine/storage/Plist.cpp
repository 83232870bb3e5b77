/*
 * Turns an XML plist into values that own their contents. loadDictionary() finds and reads the
 * file and has libplist build a tree of nodes, which convert() copies out, calling itself through
 * the array and dictionary converters for nested values. The tree is freed on return, so nothing
 * in the result may point into it.
 */
#include "engine/storage/Plist.h"

#include <plist/plist.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/storage/Files.h"

namespace engine {
namespace {

using Owned = std::unique_ptr<void, void (*)(void*)>;

PlistValue convert(plist_t node);

// Wraps the libplist getters, which answer through a pointer. T{} is the result if the getter
// writes nothing.
template <class T>
T read(void (*getter)(plist_t, T*), plist_t node) {
    T value{};
    getter(node, &value);
    return value;
}

PlistArray convertArray(plist_t node) {
    PlistArray array;
    for (std::uint32_t i = 0; i < plist_array_get_size(node); ++i)
        array.push_back(convert(plist_array_get_item(node, i)));
    return array;
}

Dictionary convertDictionary(plist_t node) {
    const Owned cursor(read(plist_dict_new_iter, node), std::free);
    Dictionary dictionary;
    while (true) {
        char* key = nullptr;
        plist_t item = nullptr;
        plist_dict_next_item(node, cursor.get(), &key, &item);
        // libplist hands out a copy of each key, which the caller has to free.
        const Owned keyOwner(key, std::free);
        // The iterator marks its end with a null item.
        if (!item) return dictionary;
        dictionary.emplace(key, convert(item));
    }
}

PlistValue convert(plist_t node) {
    switch (plist_get_node_type(node)) {
        case PLIST_BOOLEAN:
            return {read(plist_get_bool_val, node) != 0};
        case PLIST_UINT:
            // Negative integers arrive wrapped around: -1 comes as 2^64 - 1, and the signed cast
            // makes it -1 again before it becomes a double.
            return {static_cast<double>(static_cast<std::int64_t>(read(plist_get_uint_val, node)))};
        case PLIST_REAL:
            return {read(plist_get_real_val, node)};
        case PLIST_STRING:
            return {std::string(plist_get_string_ptr(node, nullptr))};
        case PLIST_ARRAY:
            return {convertArray(node)};
        case PLIST_DICT:
            return {convertDictionary(node)};
        default:
            return {};
    }
}

}  // namespace

std::optional<Dictionary> loadDictionary(const std::string& name) {
    const auto path = files().find(name);
    if (!path) return std::nullopt;

    // An unreadable file counts as empty text, which yields no root, so it is reported as corrupt
    // below.
    const std::string text = readFile(*path).value_or("");
    plist_t root = nullptr;
    plist_from_xml(text.data(), static_cast<std::uint32_t>(text.size()), &root);
    const Owned rootOwner(root, plist_free);
    if (plist_get_node_type(root) != PLIST_DICT) {
        files().reportCorrupt("plist", name);
        return std::nullopt;
    }
    return convertDictionary(root);
}

}  // namespace engine
