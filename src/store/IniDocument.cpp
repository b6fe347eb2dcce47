#include "store/IniDocument.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "util/Ascii.h"

namespace tavones {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Names and values are scanned eight bytes at a time: a byte loop costs a
// comparison per byte, which fuzzing and long junk files pay for dearly.
using Word = std::uint64_t;
constexpr Word Ones = 0x0101010101010101ull;
constexpr Word Highs = 0x8080808080808080ull;

// `size` bytes from `at` (at most eight), the first one lowest whatever the
// machine's byte order.
Word LoadBytes(const char* at, std::size_t size) {
    if constexpr (std::endian::native == std::endian::little) {
        Word word = 0;
        std::memcpy(&word, at, size);
        return word;
    } else {
        Word word = 0;
        for (std::size_t i = 0; i < size; ++i) word |= Word{static_cast<unsigned char>(at[i])} << (8 * i);
        return word;
    }
}

// The bytes of `text` from `at`, up to eight, first byte lowest, zeros past
// its end. Only fixed-size loads, which compile to single instructions: a
// short tail is two loads that may overlap, whose common bytes agree.
Word LoadWord(std::string_view text, std::size_t at) {
    const char* from = text.data() + at;
    const std::size_t left = text.size() - at;
    if (left >= 8) return LoadBytes(from, 8);
    if (text.size() >= 8) return LoadBytes(text.data() + text.size() - 8, 8) >> (8 * (8 - left));
    if (left >= 4) return LoadBytes(from, 4) | LoadBytes(from + left - 4, 4) << (8 * (left - 4));
    if (left >= 2) return LoadBytes(from, 2) | LoadBytes(from + left - 2, 2) << (8 * (left - 2));
    return LoadBytes(from, 1);
}

// The high bit of each byte below `limit` (at most 0x80) is set, and maybe
// of bytes after it, never before: enough to find the first one.
constexpr Word BytesBelow(Word word, unsigned char limit) { return (word - limit * Ones) & ~word & Highs; }
constexpr Word BytesEqual(Word word, unsigned char byte) { return BytesBelow(word ^ (byte * Ones), 1); }
// Control characters: below 0x20, and DEL.
constexpr Word ControlBytes(Word word) { return BytesBelow(word, 0x20) | BytesEqual(word, 0x7F); }

// 'A'..'Z' become 'a'..'z'; every other byte stays, non-ASCII ones too.
constexpr Word FoldWord(Word word) {
    const Word ascii = word & (0x7F * Ones);
    const Word fromA = ascii + (0x80 - 'A') * Ones;      // high bit: at least 'A'
    const Word pastZ = ascii + (0x80 - 'Z' - 1) * Ones;  // high bit: past 'Z'
    return word | ((fromA & ~pastZ & ~word & Highs) >> 2);
}

// Index of the first byte flagged by `find` (a function of a word), or
// text.size().
template <class Flags>
std::size_t FindByte(std::string_view text, std::size_t from, const Flags& find) {
    for (std::size_t at = from; at < text.size(); at += sizeof(Word)) {
        const std::size_t left = text.size() - at;
        Word flags = find(LoadWord(text, at));
        if (left < sizeof(Word)) flags &= (Word{1} << (8 * left)) - 1;  // not the zeros past the end
        if (flags != 0) return at + static_cast<std::size_t>(std::countr_zero(flags)) / 8;
    }
    return text.size();
}

bool HasControl(std::string_view text) { return FindByte(text, 0, ControlBytes) != text.size(); }

bool EqualFolded(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    if (a == b) return true;  // the usual case, and a comparison a fuzzer learns names from
    for (std::size_t at = 0; at < a.size(); at += sizeof(Word)) {
        if (FoldWord(LoadWord(a, at)) != FoldWord(LoadWord(b, at))) return false;
    }
    return true;
}

// Equal for names that compare equal ignoring ASCII case.
std::size_t HashFolded(std::string_view text, Word seed) {
    Word hash = seed ^ (text.size() * 0x9E3779B97F4A7C15ull);
    for (std::size_t at = 0; at < text.size(); at += sizeof(Word)) {
        hash = (hash ^ FoldWord(LoadWord(text, at))) * 0xFF51AFD7ED558CCDull;
        hash ^= hash >> 32;
    }
    hash ^= hash >> 29;
    return static_cast<std::size_t>(hash * 0xC4CEB9FE1A85EC53ull);
}

// `text` is trimmed; the decoded text goes to `out`. A quoted text must end
// at its closing quote; anything else, an unclosed quote included, is taken
// literally.
void DecodeValue(std::string_view text, std::string& out) {
    if (text.size() < 2 || text.front() != '"') {
        out.assign(text);
        return;
    }
    out.clear();
    const auto special = [](Word word) { return BytesEqual(word, '\\') | BytesEqual(word, '"'); };
    for (std::size_t i = 1; i < text.size(); ++i) {
        const std::size_t at = FindByte(text, i, special);
        out += text.substr(i, at - i);
        if (at + 1 >= text.size()) {
            if (at + 1 == text.size() && text[at] == '"') return;
            break;  // no closing quote, or a backslash last
        }
        i = at;
        if (text[i] == '"') break;  // text after the closing quote: not a quoted value
        switch (text[i + 1]) {
            case '\\':
                out += '\\';
                ++i;
                break;
            case '"':
                out += '"';
                ++i;
                break;
            case 'n':
                out += '\n';
                ++i;
                break;
            case 'r':
                out += '\r';
                ++i;
                break;
            case 't':
                out += '\t';
                ++i;
                break;
            case 'x': {
                const int high = i + 2 < text.size() ? HexDigitValue(text[i + 2]) : -1;
                const int low = i + 3 < text.size() ? HexDigitValue(text[i + 3]) : -1;
                if (high >= 0 && low >= 0) {
                    out += static_cast<char>(high * 16 + low);
                    i += 3;
                } else {
                    out += '\\';  // not an escape: the backslash stays
                }
                break;
            }
            default:
                out += '\\';
                break;  // an unknown escape keeps its backslash
        }
    }
    out.assign(text);
}

void AppendEncoded(std::string& out, std::string_view value) {
    const bool quote = !value.empty() &&
                       (IsBlank(value.front()) || IsBlank(value.back()) || value.front() == '"' || HasControl(value));
    if (!quote) {
        out += value;
        return;
    }
    static constexpr char Hex[] = "0123456789ABCDEF";
    const auto special = [](Word word) { return ControlBytes(word) | BytesEqual(word, '\\') | BytesEqual(word, '"'); };
    out += '"';
    for (std::size_t i = 0; i < value.size(); ++i) {
        const std::size_t at = FindByte(value, i, special);
        out += value.substr(i, at - i);
        if (at == value.size()) break;
        i = at;
        switch (const char c = value[i]) {
            case '\\':
                out += "\\\\";
                break;
            case '"':
                out += "\\\"";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default: {
                const auto byte = static_cast<unsigned char>(c);
                out += "\\x";
                out += Hex[byte >> 4];
                out += Hex[byte & 0xF];
            }
        }
    }
    out += '"';
}

std::size_t SectionHash(std::string_view name) { return HashFolded(name, 0); }

// A value name's hash within its section: the same name in two sections
// hashes apart.
std::size_t ValueHash(std::size_t section, std::string_view name) {
    return HashFolded(name, (section + 1) * 0xA0761D6478BD642Full);
}

}  // namespace

void IniDocument::NameIndex::Clear(std::size_t entries) {
    count_ = 0;
    std::size_t slots = 16;
    while (slots < 2 * entries) slots *= 2;
    // Kept for the next text unless a huge one made it so: emptying it costs
    // a write per slot.
    if (slots_.size() < slots || slots_.size() > 4 * 65536)
        slots_.assign(slots, Slot{});
    else
        std::fill(slots_.begin(), slots_.end(), Slot{});
}

void IniDocument::NameIndex::Grow(std::size_t slots) {
    std::vector<Slot> old(slots, Slot{});
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.Entry == None) continue;
        std::size_t at = slot.Hash & mask;
        while (slots_[at].Entry != None) at = (at + 1) & mask;
        slots_[at] = slot;
    }
}

template <class Matches>
std::size_t IniDocument::NameIndex::Find(std::size_t hash, const Matches& matches) const {
    if (slots_.empty()) return None;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot& slot = slots_[at];
        if (slot.Entry == None) return None;
        if (slot.Hash == hash && matches(slot.Entry)) return slot.Entry;
    }
}

void IniDocument::NameIndex::Insert(std::size_t hash, std::size_t entry) {
    if (2 * (count_ + 1) > slots_.size()) Grow(slots_.empty() ? 16 : 2 * slots_.size());
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = hash & mask;
    while (slots_[at].Entry != None) at = (at + 1) & mask;
    slots_[at] = Slot{hash, entry};
    ++count_;
}

std::string IniDocument::EncodeValue(std::string_view value) {
    std::string out;
    AppendEncoded(out, value);
    return out;
}

bool IniDocument::ValidSectionName(std::string_view name) {
    if (name.empty() || IsBlank(name.front()) || IsBlank(name.back())) return false;
    return FindByte(name, 0, [](Word word) { return ControlBytes(word) | BytesEqual(word, ']'); }) == name.size();
}

bool IniDocument::ValidValueName(std::string_view name) {
    if (name.empty() || IsBlank(name.front()) || IsBlank(name.back())) return false;
    if (name.front() == '[' || name.front() == ';' || name.front() == '#') return false;
    return FindByte(name, 0, [](Word word) { return ControlBytes(word) | BytesEqual(word, '='); }) == name.size();
}

std::string_view IniDocument::NameOf(const NameRef& name) const {
    const std::string& in = name.Written ? names_ : text_;
    return std::string_view(in.data() + name.Offset, name.Length);
}

IniDocument::NameRef IniDocument::KeepName(std::string_view name) {
    const NameRef kept{names_.size(), name.size(), true};
    names_ += name;
    return kept;
}

std::size_t IniDocument::FindSection(std::string_view name, std::size_t hash) const {
    return sectionIndex_.Find(hash, [&](std::size_t s) { return EqualFolded(NameOf(sections_[s].Name), name); });
}

std::size_t IniDocument::FindValue(std::size_t section, std::string_view name, std::size_t hash) const {
    return valueIndex_.Find(hash, [&](std::size_t v) {
        return values_[v].Section == section && EqualFolded(NameOf(values_[v].Name), name);
    });
}

std::size_t IniDocument::AddSection(NameRef name, std::size_t hash) {
    sections_.push_back(Section{name});
    sectionIndex_.Insert(hash, sections_.size() - 1);
    return sections_.size() - 1;
}

std::size_t IniDocument::NewValue(NameRef name, std::size_t section) {
    if (valueCount_ == values_.size()) values_.emplace_back();
    Value& value = values_[valueCount_];
    value.Text.clear();  // keeps its memory
    value.Name = name;
    value.Section = section;
    value.Line = None;
    value.NextAdded = None;
    value.Written = false;
    value.Changed = false;
    return valueCount_++;
}

IniDocument IniDocument::Parse(std::string_view text) {
    IniDocument doc;
    doc.Read(std::string(text));
    return doc;
}

void IniDocument::Read(std::string text) {
    // A byte-order mark is kept apart and written back, so that text after
    // it that looks like another one stays text.
    byteOrderMark_ = text.starts_with(ByteOrderMark);
    if (byteOrderMark_) text.erase(0, ByteOrderMark.size());
    text_ = std::move(text);
    set_ = false;
    newline_ = "\n";
    // Memory is kept for the next text, but not what a huge one needed.
    constexpr std::size_t MaxKept = 65536;
    if (values_.capacity() > MaxKept) values_ = {};
    if (lines_.capacity() > MaxKept) lines_ = {};
    if (sections_.capacity() > MaxKept) sections_ = {};
    if (names_.capacity() > 16 * MaxKept) names_ = {};
    names_.clear();
    lines_.clear();
    valueCount_ = 0;
    sections_.clear();
    addedBytes_ = 0;
    lastSectionName_.clear();
    lastSection_ = None;
    // Room at once for a settings file as the program writes it.
    constexpr std::size_t UsualValues = 256;
    constexpr std::size_t UsualSections = 16;
    lines_.reserve(UsualValues);
    values_.reserve(UsualValues);
    names_.reserve(UsualValues * 16);
    sections_.reserve(UsualSections);
    valueIndex_.Clear(UsualValues);
    sectionIndex_.Clear(UsualSections);
    const std::string_view all = text_;
    // New and changed lines end as the file's first line does.
    if (const std::size_t first = all.find('\n');
        first != std::string_view::npos && first > 0 && all[first - 1] == '\r')
        newline_ = "\r\n";

    std::size_t current = None;  // the section the following values belong to
    std::size_t pos = 0;
    while (pos < all.size()) {
        const std::size_t lf = all.find('\n', pos);
        const std::size_t end = lf == std::string_view::npos ? all.size() : lf;
        const std::size_t offset = pos;
        // Where a value added after this line goes: past its LF, which a last
        // line without one gets on a save.
        const std::size_t after = end + 1;
        pos = after;
        // The line is kept with a CR before its LF, so that unchanged lines
        // are written back byte for byte; only its meaning ignores the CR.
        std::string_view raw = all.substr(offset, end - offset);
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        const std::string_view trimmed = Trim(raw);
        if (trimmed.empty()) continue;
        if (trimmed.front() == '[') {
            const std::size_t close = trimmed.rfind(']');
            const std::string_view name =
                close == std::string_view::npos ? std::string_view() : Trim(trimmed.substr(1, close - 1));
            if (name.empty()) {
                current = None;  // the values under a broken header belong to no section we know
                continue;
            }
            const std::size_t hash = SectionHash(name);
            current = FindSection(name, hash);
            if (current == None)
                current = AddSection(NameRef{static_cast<std::size_t>(name.data() - all.data()), name.size()}, hash);
            sections_[current].InsertAt = after;
        } else if (trimmed.front() != ';' && trimmed.front() != '#' && current != None) {
            const std::size_t eq = trimmed.find('=');
            if (eq == std::string_view::npos) continue;
            const std::string_view name = Trim(trimmed.substr(0, eq));
            if (name.empty()) continue;
            const std::size_t hash = ValueHash(current, name);
            std::size_t v = FindValue(current, name, hash);
            if (v == None) {
                v = NewValue(NameRef{static_cast<std::size_t>(name.data() - all.data()), name.size()}, current);
                valueIndex_.Insert(hash, v);
            }
            DecodeValue(Trim(trimmed.substr(eq + 1)), values_[v].Text);
            values_[v].Line = lines_.size();
            lines_.push_back(ValueLine{offset, end - offset, v});
            sections_[current].InsertAt = after;
        }
    }
}

bool IniDocument::IsReadOf(std::string_view text) const {
    if (set_ || byteOrderMark_ != text.starts_with(ByteOrderMark)) return false;
    if (byteOrderMark_) text.remove_prefix(ByteOrderMark.size());
    return text == text_;
}

const std::string* IniDocument::Find(std::string_view section, std::string_view name) const {
    const std::size_t s = FindSection(section, SectionHash(section));
    if (s == None) return nullptr;
    const std::size_t v = FindValue(s, name, ValueHash(s, name));
    return v == None ? nullptr : &values_[v].Text;
}

bool IniDocument::Set(std::string_view section, std::string_view name, std::string_view value) {
    if (!ValidValueName(name)) return false;
    std::size_t s = lastSection_;
    if (s == None || section != lastSectionName_) {
        if (!ValidSectionName(section)) return false;
        const std::size_t sectionHash = SectionHash(section);
        s = FindSection(section, sectionHash);
        if (s == None) s = AddSection(KeepName(section), sectionHash);
        lastSectionName_.assign(section);
        lastSection_ = s;
    }
    set_ = true;
    const std::size_t hash = ValueHash(s, name);
    const std::size_t v = FindValue(s, name, hash);
    if (v != None) {
        Value& existing = values_[v];
        if (existing.Text != value) {
            existing.Text.assign(value);
            if (NameOf(existing.Name) != name) existing.Name = KeepName(name);
            existing.Changed = true;
            addedBytes_ += name.size() + value.size() + 4;
        }
        existing.Written = true;
        return true;
    }
    const std::size_t index = NewValue(KeepName(name), s);
    Value& added = values_[index];
    added.Text.assign(value);
    added.Written = true;
    added.Changed = true;
    valueIndex_.Insert(hash, index);
    Section& target = sections_[s];
    if (target.LastAdded == None)
        target.FirstAdded = index;
    else
        values_[target.LastAdded].NextAdded = index;
    target.LastAdded = index;
    addedBytes_ += name.size() + value.size() + 4;
    if (target.InsertAt == None && target.FirstAdded == index) addedBytes_ += section.size() + 6;
    return true;
}

void IniDocument::AppendValueLine(std::string& out, const Value& value) const {
    out += NameOf(value.Name);
    out += '=';
    AppendEncoded(out, value.Text);
    out += newline_;
}

void IniDocument::AppendAdded(std::string& out, const Section& section) const {
    for (std::size_t v = section.FirstAdded; v != None; v = values_[v].NextAdded) AppendValueLine(out, values_[v]);
}

std::string IniDocument::Serialize() const {
    // The text as read, every line ending in LF (a last line without one
    // gets it), with the changes spliced in: unchanged stretches are copied
    // whole.
    const std::size_t size = text_.size();
    const std::size_t end = size > 0 && text_.back() != '\n' ? size + 1 : size;
    std::string out;
    out.reserve(ByteOrderMark.size() + end + addedBytes_);
    if (byteOrderMark_) out += ByteOrderMark;
    std::size_t copied = 0;
    const auto copyTo = [&](std::size_t to) {
        if (to <= copied) return;
        const std::size_t real = std::min(to, size);
        if (real > copied) out.append(text_, copied, real - copied);
        if (to > size) out += '\n';
        copied = to;
    };

    // New values of sections read from the file, by where they go.
    std::vector<std::pair<std::size_t, std::size_t>> inserts;
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        if (sections_[s].InsertAt != None && sections_[s].FirstAdded != None)
            inserts.emplace_back(sections_[s].InsertAt, s);
    }
    std::sort(inserts.begin(), inserts.end());
    std::size_t nextInsert = 0;
    const auto insertUpTo = [&](std::size_t offset) {
        for (; nextInsert < inserts.size() && inserts[nextInsert].first <= offset; ++nextInsert) {
            copyTo(inserts[nextInsert].first);
            AppendAdded(out, sections_[inserts[nextInsert].second]);
        }
    };

    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const ValueLine& line = lines_[i];
        const Value& value = values_[line.Value];
        const bool counts = value.Line == i;
        // Unchanged: copied with what surrounds it. An earlier duplicate of a
        // written value is dropped.
        if (counts ? !value.Changed : !value.Written) continue;
        insertUpTo(line.Offset);
        copyTo(line.Offset);
        if (counts) AppendValueLine(out, value);
        copied = line.Offset + line.Length + 1;
    }
    insertUpTo(end);
    copyTo(end);

    for (const Section& section : sections_) {
        if (section.InsertAt != None || section.FirstAdded == None) continue;
        if (!out.empty() && !out.ends_with("\n\n") && !out.ends_with("\n\r\n")) out += newline_;
        out += '[';
        out += NameOf(section.Name);
        out += ']';
        out += newline_;
        AppendAdded(out, section);
    }
    return out;
}

}  // namespace tavones
