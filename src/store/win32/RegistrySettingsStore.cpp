#include "store/win32/RegistrySettingsStore.h"

#include <memory>
#include <type_traits>

#include "gfx/win32/WideText.h"
#include "store/SettingsError.h"

namespace tavones {
namespace {

// The registry's own limits on names.
constexpr std::size_t MaxKeyNameLength = 255;
constexpr std::size_t MaxValueNameLength = 16383;

struct KeyCloser {
    void operator()(HKEY key) const { ::RegCloseKey(key); }
};
using Key = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

Key OpenKey(HKEY parent, const std::wstring& path, REGSAM access) {
    HKEY key = nullptr;
    if (::RegOpenKeyExW(parent, path.c_str(), 0, access, &key) != ERROR_SUCCESS) return nullptr;
    return Key(key);
}

Key CreateKey(HKEY parent, const std::wstring& path) {
    HKEY key = nullptr;
    if (::RegCreateKeyExW(parent, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key,
                          nullptr) != ERROR_SUCCESS)
        return nullptr;
    return Key(key);
}

bool KeyExists(HKEY root, const std::wstring& path) { return OpenKey(root, path, KEY_READ) != nullptr; }

void DeleteTree(HKEY root, const std::wstring& path) { ::RegDeleteTreeW(root, path.c_str()); }

StoredValue::Type TypeOf(DWORD type) {
    if (type == REG_SZ) return StoredValue::Type::String;
    if (type == REG_EXPAND_SZ) return StoredValue::Type::ExpandString;
    return StoredValue::Type::Other;
}

}  // namespace

RegistrySettingsStore::RegistrySettingsStore(HKEY root, std::wstring keyPath)
    : root_(root), keyPath_(std::move(keyPath)) {
    while (!keyPath_.empty() && keyPath_.front() == L'\\') keyPath_.erase(0, 1);
    while (!keyPath_.empty() && keyPath_.back() == L'\\') keyPath_.pop_back();
    const auto slash = keyPath_.rfind(L'\\');
    parentPath_ = slash == std::wstring::npos ? std::wstring() : keyPath_.substr(0, slash);
    keyName_ = slash == std::wstring::npos ? keyPath_ : keyPath_.substr(slash + 1);
}

void RegistrySettingsStore::RecoverInterruptedSave() {
    if (!KeyExists(root_, CopyPath())) return;
    if (KeyExists(root_, keyPath_)) {
        DeleteTree(root_, CopyPath());
        return;
    }
    if (const Key parent = OpenKey(root_, parentPath_, KEY_ALL_ACCESS))
        ::RegRenameKey(parent.get(), (keyName_ + L".new").c_str(), keyName_.c_str());
}

void RegistrySettingsStore::BeginLoad() {
    RecoverInterruptedSave();
    CreateKey(root_, keyPath_);  // as the load opens it: made when missing
}

std::optional<StoredValue> RegistrySettingsStore::Find(std::string_view section, std::string_view name) const {
    const std::wstring sectionName = WideFromUtf8(section);
    if (sectionName.empty() || sectionName.find(L'\\') != std::wstring::npos) return std::nullopt;
    const Key key = OpenKey(root_, keyPath_ + L"\\" + sectionName, KEY_QUERY_VALUE);
    if (!key) return std::nullopt;
    const std::wstring valueName = WideFromUtf8(name);

    // The value may change between asking its size and reading it: ask again.
    DWORD type = 0;
    DWORD size = 0;
    std::wstring data;
    for (int attempt = 0; attempt < 4; ++attempt) {
        LONG result = ::RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type, nullptr, &size);
        if (result != ERROR_SUCCESS || size > MaxValueBytes) return std::nullopt;
        data.assign(size / sizeof(wchar_t) + 1, L'\0');
        DWORD read = size;
        result = ::RegQueryValueExW(key.get(), valueName.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data.data()),
                                    &read);
        if (result == ERROR_MORE_DATA) {
            size = read;
            continue;
        }
        if (result != ERROR_SUCCESS) return std::nullopt;
        data.resize(read / sizeof(wchar_t));  // an odd last byte is no character
        StoredValue value{TypeOf(type), {}};
        if (value.ValueType != StoredValue::Type::Other) {
            // The terminating NUL the registry keeps is not part of the text.
            if (!data.empty() && data.back() == L'\0') data.pop_back();
            value.Data = Utf8FromWide(data);
        }
        return value;
    }
    return std::nullopt;
}

void RegistrySettingsStore::BeginSave() {
    pending_.clear();
    RecoverInterruptedSave();
    const Key key = CreateKey(root_, keyPath_);
    if (!key) throw SettingsError("Failed to create key " + Utf8FromWide(keyPath_));
    DeleteTree(root_, CopyPath());
    const Key copy = CreateKey(root_, CopyPath());
    if (!copy || ::RegCopyTreeW(key.get(), nullptr, copy.get()) != ERROR_SUCCESS) {
        DeleteTree(root_, CopyPath());
        throw SettingsError("Failed to create key " + Utf8FromWide(CopyPath()));
    }
}

void RegistrySettingsStore::Write(std::string_view section, std::string_view name, std::string_view text) {
    PendingWrite write{WideFromUtf8(section), WideFromUtf8(name), WideFromUtf8(text), std::string(section),
                       std::string(name)};
    if (write.Section.empty() || write.Section.size() > MaxKeyNameLength ||
        write.Section.find(L'\\') != std::wstring::npos || write.Section.find(L'\0') != std::wstring::npos)
        throw SettingsError("Failed to create key " + write.SectionUtf8);
    if (write.Name.size() > MaxValueNameLength || write.Name.find(L'\0') != std::wstring::npos)
        throw SettingsError("Failed to set data for '" + write.NameUtf8 + "'");
    pending_.push_back(std::move(write));
}

LONG RegistrySettingsStore::SetValue(HKEY section, const std::wstring& name, const std::wstring& data) {
    return ::RegSetValueExW(section, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                            static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t)));
}

void RegistrySettingsStore::EndSave() {
    const std::vector<PendingWrite> writes = std::move(pending_);
    pending_.clear();
    const auto abandon = [this](const std::string& message) {
        DeleteTree(root_, CopyPath());
        return SettingsError(message);
    };
    {
        const Key copy = OpenKey(root_, CopyPath(), KEY_ALL_ACCESS);
        if (!copy) throw abandon("Failed to create key " + Utf8FromWide(CopyPath()));
        Key section;
        const PendingWrite* sectionOf = nullptr;
        for (const PendingWrite& write : writes) {
            if (sectionOf == nullptr || sectionOf->Section != write.Section) {
                section = CreateKey(copy.get(), write.Section);
                if (!section) throw abandon("Failed to create key " + write.SectionUtf8);
                sectionOf = &write;
            }
            if (write.Text.size() >= MaxValueBytes / sizeof(wchar_t) ||
                SetValue(section.get(), write.Name, write.Text) != ERROR_SUCCESS)
                throw abandon("Failed to set data for '" + write.NameUtf8 + "'");
        }
        if (::RegFlushKey(copy.get()) != ERROR_SUCCESS)
            throw abandon("Failed to set data for '" + Utf8FromWide(keyPath_) + "'");
    }
    // The swap: after the delete, only the complete copy holds the settings
    // (see RecoverInterruptedSave).
    const Key parent = OpenKey(root_, parentPath_, KEY_ALL_ACCESS);
    if (!parent || ::RegDeleteTreeW(parent.get(), keyName_.c_str()) != ERROR_SUCCESS)
        throw abandon("Failed to set data for '" + Utf8FromWide(keyPath_) + "'");
    if (::RegRenameKey(parent.get(), (keyName_ + L".new").c_str(), keyName_.c_str()) != ERROR_SUCCESS)
        throw SettingsError("Failed to create key " + Utf8FromWide(keyPath_));
    ::RegFlushKey(parent.get());
}

}  // namespace tavones
