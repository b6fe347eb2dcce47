#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tavones {

// The text of a settings file, kept line by line so that a save changes only
// the values it writes: comments, blank lines, unknown sections and values
// and even unreadable lines survive it.
//
// Format (UTF-8, lines end in LF, or CRLF when the file's first line does; a
// leading byte-order mark is read and dropped):
//   [Section Name]
//   Value Name=text
//   ; or # starts a comment line
// Values before the first header, or under a line that starts with '[' but is
// no header, belong to no section and are ignored.
// Names are trimmed and compare without regard to ASCII case; a section may
// appear more than once (its values are merged) and when a value appears more
// than once in a section, the last one wins. A value's text is taken literally
// after the '=' with surrounding blanks trimmed, unless it is quoted: "..." with
// the escapes \\ \" \n \r \t and \xHH (two hex digits). The writer quotes a
// text only when it must (leading or trailing blanks, a leading quote, control
// characters), so every text, any bytes but NUL, reads back exactly.
class IniDocument {
public:
    // Never fails: lines it cannot read are kept as they are and ignored.
    static IniDocument Parse(std::string_view text);
    std::string Serialize() const;

    // The value's text, or null when the section or value does not exist.
    const std::string* Find(std::string_view section, std::string_view name) const;
    // Sets a value in place (dropping earlier duplicates), or appends it to
    // its section, or appends a new section. False when the name cannot be
    // written into a file (see ValidSectionName, ValidValueName).
    bool Set(std::string_view section, std::string_view name, std::string_view value);

    // Names that survive a round trip: not empty, no control characters, no
    // blanks at either end; a section name has no ']', a value name no '='
    // and does not start with '[', ';' or '#'.
    static bool ValidSectionName(std::string_view name);
    static bool ValidValueName(std::string_view name);

    // A value's text as the file writes it, quoted when needed.
    static std::string EncodeValue(std::string_view value);

private:
    enum class LineKind : unsigned char { Other, Section, Value };
    static constexpr std::size_t NoLine = static_cast<std::size_t>(-1);

    // Kept small: a settings file may hold millions of (junk) lines.
    struct Line {
        std::size_t Offset = 0;  // the line as read: text_[Offset, Offset + Length)
        std::size_t Length = 0;
        LineKind Kind = LineKind::Other;
        bool Removed = false;
        std::size_t Value = NoLine;  // Value lines: index into texts_
    };
    struct ValueText {
        std::string Value;    // the decoded text
        std::string Rebuilt;  // the line as it is written after a change
        bool Changed = false;
    };
    struct SectionInfo {
        std::string Name;
        std::size_t LastLine = NoLine;  // where new values go after; NoLine for a new section
        std::vector<ValueText> Added;   // new values, written after LastLine
    };
    struct ValueLocation {
        std::size_t Section = 0;
        bool Added = false;                // Index is into the section's Added values
        std::size_t Index = 0;             // else into lines_
        std::vector<std::size_t> Earlier;  // earlier duplicates in lines_, dropped on Set
    };

    static std::string ValueKey(std::string_view section, std::string_view name);
    std::size_t SectionIndex(std::string_view name, bool create);
    void AppendLine(std::string& out, std::size_t index) const;

    std::string text_;  // the file as read, without its byte-order mark
    std::string newline_ = "\n";
    bool byteOrderMark_ = false;
    std::vector<Line> lines_;
    std::vector<ValueText> texts_;
    std::vector<SectionInfo> sections_;                            // in order of first appearance
    std::unordered_map<std::string, std::size_t> sectionsByName_;  // folded name -> sections_
    std::unordered_map<std::string, ValueLocation> values_;        // folded section '\n' folded name
};

}  // namespace tavones
