#pragma once

#include <string>
#include <string_view>

namespace quib::server {

/// 128 random bits as hexadecimal digits.
std::string newPassword();

/// The 32 bytes of its SHA-256. A salt or a slow hash would add nothing: nobody chooses an account's password, and 128
/// random bits cannot be guessed.
std::string hashPassword(std::string_view password);

/// Takes the same time however much of the password is right.
bool passwordMatches(std::string_view password, std::string_view hash);

}  // namespace quib::server
