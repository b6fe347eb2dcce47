#include "store/IniView.h"

#include <charconv>
#include <utility>

#include "store/SettingsError.h"
#include "util/Text.h"

namespace tavones {

std::optional<std::string> IniView::ReadText(std::string_view section, std::string_view name) const {
    auto value = store_.Find(section, name);
    if (!value) return std::nullopt;
    if (value->ValueType == StoredValue::Type::Other)
        throw SettingsError("Invalid data type for '" + std::string(name) + "'");
    const auto nul = value->Data.find('\0');
    if (nul != std::string::npos) value->Data.resize(nul);
    return std::move(value->Data);
}

std::string IniView::ReadString(std::string_view section, std::string_view name, std::string_view fallback) const {
    auto text = ReadText(section, name);
    return text ? std::move(*text) : std::string(fallback);
}

std::int32_t IniView::ReadInteger(std::string_view section, std::string_view name, std::int32_t fallback) const {
    const auto text = ReadText(section, name);
    if (!text) return fallback;
    return TryParseInt(*text).value_or(fallback);
}

bool IniView::ReadBool(std::string_view section, std::string_view name, bool fallback) const {
    return ReadInteger(section, name, fallback ? 1 : 0) != 0;
}

void IniView::WriteString(std::string_view section, std::string_view name, std::string_view text) {
    store_.Write(section, name, text);
}

void IniView::WriteInteger(std::string_view section, std::string_view name, std::int32_t value) {
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    WriteString(section, name, std::string_view(digits, static_cast<std::size_t>(written.ptr - digits)));
}

void IniView::WriteBool(std::string_view section, std::string_view name, bool value) {
    WriteString(section, name, value ? "1" : "0");
}

}  // namespace tavones
