#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "gfx/Color.h"

namespace tavones {

// A field of a settings record, named by a pointer to member.
template <class Record>
using SettingField = std::variant<int Record::*, bool Record::*, TColor Record::*, std::string Record::*>;

// A number field (int, bool, colour) as a 32-bit integer; colours keep their bits.
template <class Record>
std::int32_t GetNumber(const Record& record, const SettingField<Record>& field) {
    if (const auto* p = std::get_if<int Record::*>(&field)) return record.**p;
    if (const auto* p = std::get_if<bool Record::*>(&field)) return record.**p ? 1 : 0;
    if (const auto* p = std::get_if<TColor Record::*>(&field)) return static_cast<std::int32_t>(record.**p);
    return 0;
}

// Stores a 32-bit integer into a number field; bools take any non-zero as true.
template <class Record>
void SetNumber(Record& record, const SettingField<Record>& field, std::int32_t value) {
    if (const auto* p = std::get_if<int Record::*>(&field))
        record.** p = value;
    else if (const auto* p = std::get_if<bool Record::*>(&field))
        record.** p = value != 0;
    else if (const auto* p = std::get_if<TColor Record::*>(&field))
        record.** p = static_cast<TColor>(value);
}

// The text of a text field, valid while the record is; empty for number fields.
template <class Record>
std::string_view GetText(const Record& record, const SettingField<Record>& field) {
    if (const auto* p = std::get_if<std::string Record::*>(&field)) return record.**p;
    return {};
}

template <class Record>
void SetText(Record& record, const SettingField<Record>& field, std::string value) {
    if (const auto* p = std::get_if<std::string Record::*>(&field)) record.** p = std::move(value);
}

}  // namespace tavones
