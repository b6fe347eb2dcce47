#pragma once

namespace tavones {

// Whether a character may change its neighbours' glyphs or places, or be
// changed by them: combining marks, joining and right-to-left scripts,
// the scripts whose clusters reorder (Indic, South-East Asian), conjoining
// jamo, direction and joining controls, variation selectors, presentation
// forms, and everything past the first plane (rare, and full of such
// scripts and emoji sequences). Text holding one is shaped as a whole;
// Latin, Greek, Cyrillic, CJK and symbols are drawn glyph by glyph.
constexpr bool NeedsShaping(char32_t cp) {
    if (cp < 0x0300) return false;
    struct Range {
        char32_t First;
        char32_t Last;
    };
    constexpr Range ranges[] = {
        {0x0300, 0x036F},  // combining diacritical marks
        {0x0483, 0x0489},  // Cyrillic combining marks
        {0x0590, 0x08FF},  // Hebrew, Arabic, Syriac, Thaana, N'Ko, Samaritan, Mandaic
        {0x0900, 0x0DFF},  // Devanagari to Sinhala
        {0x0E00, 0x0FFF},  // Thai, Lao, Tibetan
        {0x1000, 0x109F},  // Myanmar
        {0x1100, 0x11FF},  // conjoining Hangul jamo
        {0x1700, 0x1CFF},  // Philippine scripts, Khmer, Mongolian, Tai, Balinese, Vedic marks...
        {0x1DC0, 0x1DFF},  // combining marks supplement
        {0x200B, 0x200F},  // zero-width space and joiners, direction marks
        {0x202A, 0x202E},  // direction embeddings and overrides
        {0x2066, 0x2069},  // direction isolates
        {0x20D0, 0x20FF},  // combining marks for symbols
        {0xA800, 0xABFF},  // Syloti Nagri to Meetei Mayek, jamo extensions
        {0xD7B0, 0xD7FF},  // conjoining Hangul jamo
        {0xFB1D, 0xFDFF},  // Hebrew and Arabic presentation forms
        {0xFE00, 0xFE0F},  // variation selectors
        {0xFE20, 0xFE2F},  // combining half marks
        {0xFE70, 0xFEFF},  // Arabic presentation forms, byte order mark
        {0x10000, 0x10FFFF},
    };
    for (const Range& r : ranges) {
        if (cp < r.First) return false;
        if (cp <= r.Last) return true;
    }
    return false;
}

}  // namespace tavones
