#include "players/untPasswords.h"

#include <sodium.h>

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
        throw std::runtime_error("Не удалось инициализировать библиотеку libsodium");
}

}  // namespace

bool IsPasswordHash(std::string_view stored)
{
    return stored.starts_with("$argon2id$") || stored.starts_with("$argon2i$");
}

std::string HashPassword(std::string_view password)
{
    if (password.empty())
        return {};
    EnsureSodium();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, password.data(), password.size(), OpsLimit, MemLimit) != 0)
        throw std::runtime_error("Не удалось вычислить хэш пароля");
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
    if (stored.size() >= crypto_pwhash_STRBYTES)
        return false;
    EnsureSodium();
    const std::string hash(stored);
    return crypto_pwhash_str_verify(hash.c_str(), typed.data(), typed.size()) == 0;
}

std::string UpgradedPassword(const std::string& stored)
{
    return stored.empty() || IsPasswordHash(stored) ? stored : HashPassword(stored);
}
