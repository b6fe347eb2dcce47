#pragma once

#include <string>
#include <string_view>

namespace tavones {

// The owner's name from a password-database entry: the full name (the GECOS
// field up to its first comma, without surrounding blanks), else the login name.
std::string OwnerNameFromAccount(std::string_view gecos, std::string_view login);

}  // namespace tavones
