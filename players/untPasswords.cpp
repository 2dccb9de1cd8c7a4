#include "players/untPasswords.h"

#include <algorithm>

#include "base/untTexts.h"

#include <sodium.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace {

// Interactive limits: one hash or check takes a small fraction of a second
// (about 64 MiB of memory and two passes), which a login can afford.
constexpr unsigned long long OpsLimit = crypto_pwhash_OPSLIMIT_INTERACTIVE;
constexpr size_t MemLimit = crypto_pwhash_MEMLIMIT_INTERACTIVE;

void EnsureSodium()
{
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw std::runtime_error(Tr("Passwords", "Не удалось инициализировать библиотеку libsodium"));
}

// What verifying a hash string costs: the memory in KiB, the passes over it
// and the lanes, as the string itself states them.
struct THashCost {
    std::uint64_t MemoryKiB = 0, Passes = 0, Lanes = 0;
};

// Reads a decimal number up to the character stop and moves past both.
// Only the plain form counts: digits without a sign or leading zeros, at
// most 32 bits, which is all libsodium writes and all it reads alike.
std::optional<std::uint64_t> TakeNumber(std::string_view& text, char stop)
{
    const size_t end = text.find(stop);
    if (end == std::string_view::npos || end == 0 || end > 10 || (text[0] == '0' && end > 1))
        return std::nullopt;
    std::uint64_t value = 0;
    const auto [last, error] = std::from_chars(text.data(), text.data() + end, value);
    if (error != std::errc() || last != text.data() + end || value > UINT32_MAX)
        return std::nullopt;
    text.remove_prefix(end + 1);
    return value;
}

// The parameters of "$argon2id$v=19$m=<KiB>,t=<passes>,p=<lanes>$…" (or
// "$argon2i$…"); nothing for a string of any other shape.
std::optional<THashCost> HashCost(std::string_view stored)
{
    for (const std::string_view prefix : {"$argon2id$", "$argon2i$"})
        if (stored.starts_with(prefix)) {
            stored.remove_prefix(prefix.size());
            break;
        }
    if (!stored.starts_with("v=19$m="))
        return std::nullopt;
    stored.remove_prefix(7);
    THashCost cost;
    const auto memory = TakeNumber(stored, ',');
    if (!memory || !stored.starts_with("t="))
        return std::nullopt;
    stored.remove_prefix(2);
    const auto passes = TakeNumber(stored, ',');
    if (!passes || !stored.starts_with("p="))
        return std::nullopt;
    stored.remove_prefix(2);
    const auto lanes = TakeNumber(stored, '$');
    if (!lanes)
        return std::nullopt;
    return THashCost{*memory, *passes, *lanes};
}

// A stored hash names the memory and the time its check takes, and the
// settings file is anybody's to edit: "m=4194304" would take 4 GiB and half
// a minute of a frozen window at every login, "t=4294967295" hours. So a
// hash is checked only when it asks for no more memory than the program's
// own, no more work (memory times passes: an argon2i hash of half the
// memory and twice the passes costs the same) and a single lane, which is
// all libsodium makes. Anything else, or a string that cannot be read, is
// refused at once, as a wrong password.
bool AffordableHash(std::string_view stored)
{
    constexpr std::uint64_t OwnMemoryKiB = MemLimit / 1024;
    const std::optional<THashCost> cost = HashCost(stored);
    return cost && cost->Lanes == 1 && cost->MemoryKiB <= OwnMemoryKiB &&
           cost->MemoryKiB * cost->Passes <= OwnMemoryKiB * OpsLimit;
}

}  // namespace

bool IsPasswordHash(std::string_view stored)
{
    // A hash string is one word of printable ASCII; one holding a control
    // byte (a CR or NUL of an edited file) could not even be written back
    // on its line, and is kept as the plain text it then is.
    const bool printable = std::all_of(stored.begin(), stored.end(), [](char c) { return c > ' ' && c < '\x7F'; });
    return printable && (stored.starts_with("$argon2id$") || stored.starts_with("$argon2i$"));
}

std::string HashPassword(std::string_view password)
{
    if (password.empty())
        return {};
    EnsureSodium();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.data(), password.size(), OpsLimit, MemLimit) != 0)
        throw std::runtime_error(Tr("Passwords", "Не удалось вычислить хэш пароля"));
    return out;
}

bool PasswordMatches(std::string_view stored, std::string_view typed)
{
    if (stored.empty() || typed.empty())
        return stored.empty() && typed.empty();
    if (!IsPasswordHash(stored))
        return stored.size() == typed.size() && sodium_memcmp(stored.data(), typed.data(), stored.size()) == 0;
    // The verifier reads a NUL-terminated string of bounded length; a longer
    // one is no hash HashPassword made and opens nothing.
    if (stored.size() >= crypto_pwhash_STRBYTES || !AffordableHash(stored))
        return false;
    EnsureSodium();
    const std::string hash(stored);
    return crypto_pwhash_str_verify(hash.c_str(), typed.data(), typed.size()) == 0;
}

std::string UpgradedPassword(const std::string& stored)
{
    return stored.empty() || IsPasswordHash(stored) ? stored : HashPassword(stored);
}

std::string PasswordToKeep(const std::string& stored, std::string_view typed)
{
    if (stored.empty())
        return stored;
    if (IsPasswordHash(stored)) {
        EnsureSodium();
        // Only a hash that has just opened gets here, so one that "needs a
        // rehash" is an older format or weaker than the program's own.
        if (crypto_pwhash_str_needs_rehash(stored.c_str(), OpsLimit, MemLimit) == 0)
            return stored;
    }
    return HashPassword(typed);
}
