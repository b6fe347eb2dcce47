#include "store/IniDocument.h"

#include <unordered_map>

#include "util/Ascii.h"

namespace tavones {
namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// `text` is trimmed. A quoted text must end at its closing quote; anything
// else, an unclosed quote included, is taken literally.
std::string DecodeValue(std::string_view text) {
    if (text.size() < 2 || text.front() != '"') return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            if (i + 1 == text.size()) return out;
            break;  // text after the closing quote: not a quoted value
        }
        if (c != '\\' || i + 1 == text.size()) {
            out += c;
            continue;
        }
        const char next = text[i + 1];
        switch (next) {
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
                    out += c;  // not an escape: the backslash stays
                }
                break;
            }
            default:
                out += c;
                break;  // an unknown escape keeps its backslash
        }
    }
    return std::string(text);
}

}  // namespace

std::string IniDocument::EncodeValue(std::string_view value) {
    bool quote = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) || value.front() == '"');
    for (const char c : value) quote = quote || IsControl(c);
    if (!quote) return std::string(value);
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (const char c : value) {
        switch (c) {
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
            default:
                if (IsControl(c)) {
                    const auto byte = static_cast<unsigned char>(c);
                    out += "\\x";
                    out += Hex[byte >> 4];
                    out += Hex[byte & 0xF];
                } else {
                    out += c;
                }
        }
    }
    out += '"';
    return out;
}

bool IniDocument::ValidSectionName(std::string_view name) {
    if (name.empty() || IsBlank(name.front()) || IsBlank(name.back())) return false;
    for (const char c : name) {
        if (IsControl(c) || c == ']') return false;
    }
    return true;
}

bool IniDocument::ValidValueName(std::string_view name) {
    if (name.empty() || IsBlank(name.front()) || IsBlank(name.back())) return false;
    if (name.front() == '[' || name.front() == ';' || name.front() == '#') return false;
    for (const char c : name) {
        if (IsControl(c) || c == '=') return false;
    }
    return true;
}

std::string IniDocument::ValueKey(std::string_view section, std::string_view name) {
    return FoldAsciiCase(section) + '\n' + FoldAsciiCase(name);
}

std::size_t IniDocument::SectionIndex(std::string_view name, bool create) {
    const std::string folded = FoldAsciiCase(name);
    const auto found = sectionsByName_.find(folded);
    if (found != sectionsByName_.end()) return found->second;
    if (!create) return NoLine;
    sections_.push_back(SectionInfo{std::string(name), NoLine, {}});
    sectionsByName_.emplace(folded, sections_.size() - 1);
    return sections_.size() - 1;
}

IniDocument IniDocument::Parse(std::string_view text) {
    IniDocument doc;
    // A byte-order mark is kept and written back, so that text after it
    // that looks like another one stays text.
    doc.byteOrderMark_ = text.starts_with(ByteOrderMark);
    if (doc.byteOrderMark_) text.remove_prefix(ByteOrderMark.size());
    doc.text_.assign(text);
    const std::string_view all = doc.text_;
    std::size_t lineCount = 0;
    for (std::size_t at = all.find('\n'); at != std::string_view::npos; at = all.find('\n', at + 1)) ++lineCount;
    doc.lines_.reserve(lineCount + 1);
    // New and changed lines end as the file's first line does.
    if (const std::size_t first = all.find('\n');
        first != std::string_view::npos && first > 0 && all[first - 1] == '\r')
        doc.newline_ = "\r\n";

    std::size_t current = NoLine;  // the section the following values belong to
    std::size_t pos = 0;
    while (pos < all.size()) {
        std::size_t end = all.find('\n', pos);
        const std::size_t next = end == std::string_view::npos ? all.size() : end + 1;
        if (end == std::string_view::npos) end = all.size();
        // The line is kept with a CR before its LF, so that unchanged lines
        // are written back byte for byte; only its meaning ignores the CR.
        std::string_view raw = all.substr(pos, end - pos);
        Line line;
        line.Offset = pos;
        line.Length = raw.size();
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);

        pos = next;
        const std::size_t index = doc.lines_.size();
        const std::string_view trimmed = Trim(raw);
        if (!trimmed.empty() && trimmed.front() == '[') {
            const std::size_t close = trimmed.rfind(']');
            const std::string_view name =
                close == std::string_view::npos ? std::string_view() : Trim(trimmed.substr(1, close - 1));
            if (!name.empty()) {
                line.Kind = LineKind::Section;
                current = doc.SectionIndex(name, true);
                doc.sections_[current].LastLine = index;
            } else {
                current = NoLine;  // the values under a broken header belong to no section we know
            }
        } else if (!trimmed.empty() && trimmed.front() != ';' && trimmed.front() != '#' && current != NoLine) {
            const std::size_t eq = trimmed.find('=');
            const std::string_view name =
                eq == std::string_view::npos ? std::string_view() : Trim(trimmed.substr(0, eq));
            if (!name.empty()) {
                line.Kind = LineKind::Value;
                line.Value = doc.texts_.size();
                doc.texts_.push_back(ValueText{DecodeValue(Trim(trimmed.substr(eq + 1))), {}, false});
                auto [location, inserted] = doc.values_.try_emplace(ValueKey(doc.sections_[current].Name, name),
                                                                    ValueLocation{current, false, index, {}});
                if (!inserted) {
                    location->second.Earlier.push_back(location->second.Index);
                    location->second.Index = index;
                }
                doc.sections_[current].LastLine = index;
            }
        }
        doc.lines_.push_back(line);
    }
    return doc;
}

const std::string* IniDocument::Find(std::string_view section, std::string_view name) const {
    const auto found = values_.find(ValueKey(section, name));
    if (found == values_.end()) return nullptr;
    const ValueLocation& at = found->second;
    return at.Added ? &sections_[at.Section].Added[at.Index].Value : &texts_[lines_[at.Index].Value].Value;
}

bool IniDocument::Set(std::string_view section, std::string_view name, std::string_view value) {
    if (!ValidSectionName(section) || !ValidValueName(name)) return false;
    const std::string key = ValueKey(section, name);
    const auto found = values_.find(key);
    if (found != values_.end()) {
        ValueLocation& at = found->second;
        ValueText& text = at.Added ? sections_[at.Section].Added[at.Index] : texts_[lines_[at.Index].Value];
        if (text.Value != value) {
            text.Value = std::string(value);
            text.Rebuilt = std::string(name) + '=' + EncodeValue(value);
            text.Changed = true;
        }
        for (const std::size_t earlier : at.Earlier) lines_[earlier].Removed = true;
        at.Earlier.clear();
        return true;
    }
    const std::size_t s = SectionIndex(section, true);
    sections_[s].Added.push_back(ValueText{std::string(value), std::string(name) + '=' + EncodeValue(value), true});
    values_.emplace(key, ValueLocation{s, true, sections_[s].Added.size() - 1, {}});
    return true;
}

void IniDocument::AppendLine(std::string& out, std::size_t index) const {
    const Line& line = lines_[index];
    if (line.Removed) return;
    if (line.Value != NoLine && texts_[line.Value].Changed) {
        out += texts_[line.Value].Rebuilt;
        out += newline_;
    } else {
        out.append(text_, line.Offset, line.Length);
        out += '\n';
    }
}

std::string IniDocument::Serialize() const {
    std::unordered_map<std::size_t, std::vector<std::size_t>> addedAfter;  // line -> sections
    for (std::size_t s = 0; s < sections_.size(); ++s) {
        if (sections_[s].LastLine != NoLine && !sections_[s].Added.empty())
            addedAfter[sections_[s].LastLine].push_back(s);
    }
    std::string out;
    out.reserve(text_.size() + 4096);
    if (byteOrderMark_) out += ByteOrderMark;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        AppendLine(out, i);
        if (addedAfter.empty()) continue;
        const auto after = addedAfter.find(i);
        if (after == addedAfter.end()) continue;
        for (const std::size_t s : after->second) {
            for (const ValueText& added : sections_[s].Added) {
                out += added.Rebuilt;
                out += newline_;
            }
        }
    }
    for (const SectionInfo& section : sections_) {
        if (section.LastLine != NoLine || section.Added.empty()) continue;
        if (!out.empty() && !out.ends_with("\n\n") && !out.ends_with("\n\r\n")) out += newline_;
        out += '[' + section.Name + ']' + newline_;
        for (const ValueText& added : section.Added) {
            out += added.Rebuilt;
            out += newline_;
        }
    }
    return out;
}

}  // namespace tavones
