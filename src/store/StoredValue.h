#pragma once

#include <string>

namespace tavones {

// A value as a settings store holds it: its data and its type. Settings are
// always written as String; the other types come from stores edited by hand.
struct StoredValue {
    enum class Type {
        String,        // plain text
        ExpandString,  // text with environment references; read as plain text
        Other,         // a number or binary value: not text
    };

    Type ValueType = Type::String;
    std::string Data;  // for the text types: may hold a NUL, which ends the text

    bool operator==(const StoredValue&) const = default;
};

}  // namespace tavones
