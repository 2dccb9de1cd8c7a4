// Player passwords. The settings file keeps a password as an argon2id hash
// string made by libsodium, so the file never shows what was typed. Files
// from before hashing hold the passwords in plain text; such a password
// still logs in, and the next save writes it as a hash. An empty password
// means the player has none and is kept empty, never hashed.
#pragma once

#include <string>
#include <string_view>

// True for a string made by HashPassword (or another argon2 hash string):
// printable ASCII without spaces that begins with "$argon2id$" or
// "$argon2i$". Anything else that is stored is a plain-text password from
// an old file.
bool IsPasswordHash(std::string_view stored);

// The hash string to store for a typed password; "" for "". Every call
// salts anew, so two hashes of one password differ. Throws
// std::runtime_error when the hash cannot be made (out of memory).
std::string HashPassword(std::string_view password);

// Whether the typed password opens the stored one: a hash is verified, a
// plain-text password compared byte by byte. An empty typed password
// matches only an empty stored one, and an empty stored one only an empty
// typed one. A hash whose check would cost more memory or time than the
// program's own hashes, or whose parameters cannot be read, opens nothing
// and is refused without being computed.
bool PasswordMatches(std::string_view stored, std::string_view typed);

// The stored form of an old stored password: a hash or "" as it is, a
// plain-text password as its hash.
std::string UpgradedPassword(const std::string& stored);

// What to store once typed has opened stored: an argon2id hash made with the
// program's own limits as it is, "" as it is, anything else (plain text, an
// argon2i hash, a hash of weaker limits) as a fresh hash of typed.
std::string PasswordToKeep(const std::string& stored, std::string_view typed);
