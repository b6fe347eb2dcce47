#pragma once

#include <map>
#include <string>

namespace tavones {

// Test helpers: undo percent-encoding, and split a mailto: URL into its
// address and its fields, as a mail client reads them.
inline std::string PercentDecode(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

struct MailtoParts {
    std::string address;
    std::multimap<std::string, std::string> fields;
};

inline MailtoParts SplitMailto(const std::string& url) {
    MailtoParts parts;
    const std::string rest = url.substr(url.find(':') + 1);
    const auto query = rest.find('?');
    parts.address = PercentDecode(rest.substr(0, query));
    if (query == std::string::npos) return parts;
    std::size_t start = query + 1;
    while (start <= rest.size()) {
        auto end = rest.find('&', start);
        if (end == std::string::npos) end = rest.size();
        const std::string field = rest.substr(start, end - start);
        const auto eq = field.find('=');
        parts.fields.emplace(PercentDecode(field.substr(0, eq)),
                             eq == std::string::npos ? "" : PercentDecode(field.substr(eq + 1)));
        start = end + 1;
    }
    return parts;
}

}  // namespace tavones
