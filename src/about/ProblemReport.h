#pragma once

#include <string>
#include <string_view>

#include "about/LocalDateTime.h"

namespace tavones {

// The texts of the problem-report mail and the URL that carries them.

// "Re: Problem with " followed by the product name.
std::string ProblemReportSubject(std::string_view productName);

// The report's body, lines ending in CR LF, ready for the user to complete.
std::string ProblemReportNote(std::string_view ownerName, std::string_view organizationName,
                              std::string_view productName, std::string_view dateTime);

// "dd/mm/yyyy HH:nn:ss" with "/" and ":" replaced by the given separators.
std::string FormatReportDateTime(const LocalDateTime& time, std::string_view dateSeparator,
                                 std::string_view timeSeparator);

// The separator a locale's date or time pattern puts between its first two
// fields ("dd.MM.yyyy" gives ".", "h:mm a" gives ":"); `fallback` when the
// pattern has none. Letters are fields; quoted text is literal.
std::string SeparatorFromPattern(std::string_view pattern, std::string_view fallback);

// The report's date separator for a locale's date pattern: the pattern's
// own when it is ASCII punctuation ("." or "-"), else "/", so the date never
// reads as loose numbers ("16 12 2026").
std::string DateSeparatorFromPattern(std::string_view pattern);

// A mailto: URL to `address` with the subject and body as its only fields.
// Every byte but the unreserved ones (and "@" in the address) is
// percent-encoded, so no text can add a header, a recipient or a field.
std::string ProblemReportUrl(std::string_view address, std::string_view subject, std::string_view body);

}  // namespace tavones
