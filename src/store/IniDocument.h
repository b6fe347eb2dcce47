#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavones {

// The text of a settings file, kept line by line so that a save changes only
// the values it writes: comments, blank lines, unknown sections and values
// and even unreadable lines survive it.
//
// Format (UTF-8, lines end in LF, or CRLF when the file's first line does; a
// leading byte-order mark is kept apart and written back):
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
    // Reads `text` in place of what the document held, reusing its memory: a
    // store that reads its file again for every load and save allocates little.
    void Read(std::string text);
    // True when the document is what Read(text) would make of `text`: read
    // from it, with no Set since. A store then need not read it again.
    bool IsReadOf(std::string_view text) const;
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
    static constexpr std::size_t None = static_cast<std::size_t>(-1);

    // A name kept as an offset, so that copies and moves of the document
    // need no fixing: in the text as read, or in names_ when written by Set.
    struct NameRef {
        std::size_t Offset = 0;
        std::size_t Length = 0;
        bool Written = false;
    };
    // A value line as read: text_[Offset, Offset + Length), its LF not included.
    struct ValueLine {
        std::size_t Offset = 0;
        std::size_t Length = 0;
        std::size_t Value = 0;  // index into values_
    };
    // One per section and folded name; of duplicate lines the last one counts.
    struct Value {
        std::string Text;  // decoded
        NameRef Name;      // as first read, or as last written when Changed
        std::size_t Section = 0;
        std::size_t Line = None;       // the line that counts (lines_); None for a new value
        std::size_t NextAdded = None;  // the section's next new value
        bool Written = false;          // by Set: earlier duplicate lines are dropped
        bool Changed = false;          // the line is written anew from Name and Text
    };
    struct Section {
        NameRef Name;                 // as first read or written
        std::size_t InsertAt = None;  // where new values go, just after its last line; None for a new section
        std::size_t FirstAdded = None;
        std::size_t LastAdded = None;
    };

    // Open addressing over entry numbers, keyed by a hash of folded names:
    // lookups build no strings, and growing reads only the slots.
    class NameIndex {
    public:
        // Empties the index, with room for `entries` at least.
        void Clear(std::size_t entries);
        // The entry with this hash that `matches`, or None.
        template <class Matches>
        std::size_t Find(std::size_t hash, const Matches& matches) const;
        // `entry` must not be there yet.
        void Insert(std::size_t hash, std::size_t entry);

    private:
        struct Slot {
            std::size_t Hash = 0;
            std::size_t Entry = None;
        };
        void Grow(std::size_t slots);
        std::vector<Slot> slots_;  // a power of two, at most half full
        std::size_t count_ = 0;
    };

    std::string_view NameOf(const NameRef& name) const;
    NameRef KeepName(std::string_view name);
    std::size_t FindSection(std::string_view name, std::size_t hash) const;
    std::size_t FindValue(std::size_t section, std::string_view name, std::size_t hash) const;
    std::size_t AddSection(NameRef name, std::size_t hash);
    // A new value, its text's memory reused where possible: its index.
    std::size_t NewValue(NameRef name, std::size_t section);
    void AppendValueLine(std::string& out, const Value& value) const;
    void AppendAdded(std::string& out, const Section& section) const;

    std::string text_;  // the file as read, without its byte-order mark
    std::string_view newline_ = "\n";
    bool byteOrderMark_ = false;    // the text as read started with one
    bool set_ = false;              // Set has changed the document since it was read
    std::string names_;             // names written by Set, one after another
    std::vector<ValueLine> lines_;  // the value lines, in the order of the text
    std::vector<Value> values_;     // the first valueCount_; the rest are kept for their memory
    std::size_t valueCount_ = 0;
    std::vector<Section> sections_;  // in order of first appearance
    NameIndex sectionIndex_;
    NameIndex valueIndex_;
    std::size_t addedBytes_ = 0;  // about what Set adds to the text, to size a save
    // The section of the last Set, as it was named: a save writes a section's
    // values one after another.
    std::string lastSectionName_;
    std::size_t lastSection_ = None;
};

}  // namespace tavones
