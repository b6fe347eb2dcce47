#include "about/OwnerName.h"

namespace tavones {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string OwnerNameFromAccount(std::string_view gecos, std::string_view login) {
    std::string_view name = gecos.substr(0, gecos.find(','));
    while (!name.empty() && IsBlank(name.front())) name.remove_prefix(1);
    while (!name.empty() && IsBlank(name.back())) name.remove_suffix(1);
    return std::string(name.empty() ? login : name);
}

}  // namespace tavones
