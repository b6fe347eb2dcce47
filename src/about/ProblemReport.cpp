#include "about/ProblemReport.h"

#include <cstdio>

#include "about/Url.h"

namespace tavones {

namespace {

std::string Digits(int value, int width) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    return buffer;
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

bool IsAsciiPunctuation(char c) {
    return (c >= '!' && c <= '/') || (c >= ':' && c <= '@') || (c >= '[' && c <= '`') || (c >= '{' && c <= '~');
}

}  // namespace

std::string ProblemReportSubject(std::string_view productName) {
    return "Re: Problem with " + std::string(productName);
}

std::string ProblemReportNote(std::string_view ownerName, std::string_view organizationName,
                              std::string_view productName, std::string_view dateTime) {
    std::string note;
    note.append(ownerName).append(" of ").append(organizationName);
    note.append(" encountered a problem with \r\n");
    note.append(productName).append(" at ").append(dateTime).append(".\r\n\r\n");
    note.append("Details of what happened are : \r\n\r\n");
    return note;
}

std::string FormatReportDateTime(const LocalDateTime& time, std::string_view dateSeparator,
                                 std::string_view timeSeparator) {
    std::string text;
    text.append(Digits(time.day, 2)).append(dateSeparator);
    text.append(Digits(time.month, 2)).append(dateSeparator);
    text.append(Digits(time.year, 4)).append(" ");
    text.append(Digits(time.hour, 2)).append(timeSeparator);
    text.append(Digits(time.minute, 2)).append(timeSeparator);
    text.append(Digits(time.second, 2));
    return text;
}

std::string SeparatorFromPattern(std::string_view pattern, std::string_view fallback) {
    std::size_t i = 0;
    while (i < pattern.size() && !IsAsciiLetter(pattern[i])) ++i;  // text before the first field
    while (i < pattern.size() && IsAsciiLetter(pattern[i])) ++i;   // the first field
    std::string separator;
    bool quoted = false;
    for (; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '\'') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '\'') {
                separator += '\'';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (!quoted && IsAsciiLetter(c)) {
            break;
        } else {
            separator += c;
        }
    }
    if (i >= pattern.size() || separator.empty()) return std::string(fallback);
    return separator;
}

std::string DateSeparatorFromPattern(std::string_view pattern) {
    std::string separator = SeparatorFromPattern(pattern, "/");
    for (const char c : separator) {
        if (!IsAsciiPunctuation(c)) return "/";
    }
    return separator;
}

std::string ProblemReportUrl(std::string_view address, std::string_view subject, std::string_view body) {
    return "mailto:" + PercentEncode(address, "@") + "?subject=" + PercentEncode(subject) +
           "&body=" + PercentEncode(body);
}

}  // namespace tavones
