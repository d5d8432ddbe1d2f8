#pragma once
// Small tables from names to values, looked up by the exact name.
#include <cstddef>
#include <string_view>

template <typename TValue>
struct TNamedValue {
    std::string_view Name;
    TValue Value;
};

// The value the table gives Name; false, leaving Value alone, when it has no such name.
template <typename TValue, std::size_t Count>
bool FindNamedValue(const TNamedValue<TValue> (&Table)[Count], std::string_view Name, TValue& Value) {
    for (const TNamedValue<TValue>& entry : Table) {
        if (entry.Name != Name) continue;
        Value = entry.Value;
        return true;
    }
    return false;
}
