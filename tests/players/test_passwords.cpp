// Player passwords: argon2 hash strings, plain-text passwords from old
// settings files, and the empty password.
#include <gtest/gtest.h>
#include <sodium.h>

#include <string>

#include "players/untPasswords.h"

namespace {

// Made once by libsodium, so that checks do not depend on the hashing side:
// the older argon2i format still found in files, and argon2id.
const std::string Argon2iOfStaryi =
    "$argon2i$v=19$m=32768,t=4,p=1$ZXTnWgV7PYdoYulk7ENXtA$YNZJ+mr3bBhqETSoAtHoei3Aav+uisIwZpohG06XJ0c";
// Its parameters, m=65536,t=2,p=1, are the ones asserted below as the program's own, so it stays
// within what a check may cost.
const std::string Argon2idOfX =
    "$argon2id$v=19$m=65536,t=2,p=1$zTrr3oo1/97FHF6x2YL0QQ$986bzshTk6h5uWgZqtV6Rii8WR5V+7FCDLx43zi3bpE";

// As the cases show, a stored string counts as a hash only if it starts with "$argon2id$" or
// "$argon2i$" exactly and holds only printable ASCII without blanks. Argon2d, capitals, a leading
// blank, a trailing CR, an embedded NUL or a non-ASCII byte each make it plain text.
TEST(Passwords, WhatCountsAsAHash)
{
    const struct {
        std::string stored;
        bool hash;
    } cases[] = {
        {Argon2idOfX, true},
        {Argon2iOfStaryi, true},
        {"$argon2id$", true},
        {"$argon2i$", true},
        {"$argon2d$v=19$m=65536,t=2,p=1$c2FsdA$aGFzaA", false},
        {"$ARGON2ID$v=19", false},
        {"argon2id$v=19", false},
        {" $argon2id$v=19", false},
        {"$argon2", false},
        {Argon2idOfX + "\r", false},
        {std::string("$argon2id$v=19\0x", 16), false},
        {"$argon2id$v=19 m", false},
        {"$argon2id$\xD0\xB6", false},
        {"qwerty", false},
        {"", false},
    };
    // The stored string is printed in quotes on failure, so blanks and control bytes at its ends
    // stay visible.
    for (const auto& c : cases)
        EXPECT_EQ(IsPasswordHash(c.stored), c.hash) << '"' << c.stored << '"';
}

TEST(Passwords, AHashIsSaltedArgon2idAndKeepsNothingOfThePassword)
{
    const std::string first = HashPassword("тайна");
    // The same password is hashed twice, so that the two results can be compared for a fresh salt.
    const std::string second = HashPassword("тайна");
    EXPECT_TRUE(first.starts_with("$argon2id$")) << first;
    EXPECT_NE(first, second) << "every hash is salted anew";
    // No hash may contain the password as a substring.
    EXPECT_EQ(first.find("тайна"), std::string::npos);
    // Each char must lie strictly between the blank and DEL, which excludes control bytes, blanks
    // and the bytes of the Cyrillic password.
    for (const char c : first)
        EXPECT_TRUE(c > ' ' && c < 0x7F) << "a hash is printable ASCII, so the settings file can hold it";
    EXPECT_TRUE(PasswordMatches(first, "тайна"));
    EXPECT_TRUE(PasswordMatches(second, "тайна"));
}

TEST(Passwords, TheEmptyPasswordIsNeverHashed)
{
    // An empty stored string is what the cases below treat as "no password", which only an empty
    // typed password opens.
    EXPECT_EQ(HashPassword(""), "");
}

TEST(Passwords, WhichTypedPasswordOpensWhichStoredOne)
{
    // One hash is made once and shared by every case, since each hashing costs the program's full
    // work.
    const std::string hashed = HashPassword("Пароль 1");
    const struct {
        std::string stored;
        std::string typed;
        bool opens;
        const char* why;
    } cases[] = {
        {"", "", true, "no password, none typed"},
        {"", "x", false, "no password, something typed"},
        {"x", "", false, "a plain-text password, none typed"},
        {hashed, "", false, "a hash, none typed"},
        {hashed, "Пароль 1", true, "the hashed password"},
        {hashed, "пароль 1", false, "letter case counts"},
        {hashed, "Пароль 1 ", false, "a trailing blank counts"},
        {hashed, hashed, false, "typing the hash itself opens nothing"},
        {"Secret", "Secret", true, "a plain-text password from an old file"},
        {"Secret", "secret", false, "plain text: letter case counts"},
        {"Secret", "Secre", false, "plain text: a prefix is not enough"},
        {"Secret", "Secrets", false, "plain text: nor a longer password"},
        {"Тайна", "Тайна", true, "plain text in Cyrillic"},
        {Argon2iOfStaryi, "старый", true, "an argon2i hash"},
        {Argon2iOfStaryi, "Старый", false, "an argon2i hash, wrong password"},
        {Argon2idOfX, "x", true, "an argon2id hash made elsewhere"},
        {Argon2idOfX, "y", false, "an argon2id hash, wrong password"},
        {"$argon2id$broken", "$argon2id$broken", false, "a broken hash is no plain-text password"},
        {"$argon2id$" + std::string(200, 'a'), "x", false, "an overlong hash"},
    };
    // Each case gives its reason on failure, because several cases share the same stored string.
    for (const auto& c : cases)
        EXPECT_EQ(PasswordMatches(c.stored, c.typed), c.opens) << c.why;

    // A prefix whose next byte in memory happens to be the missing one.
    const std::string_view secret = "Secret";
    // The view "Secre" sits inside "Secret", so the byte after it is 't'. A comparison that read
    // up to a terminator instead of using the view's length would accept it.
    EXPECT_FALSE(PasswordMatches(secret, secret.substr(0, 5)));
}

TEST(Passwords, OnlyPlainTextIsUpgradedToAHash)
{
    // The empty password stays empty, never hashed.
    EXPECT_EQ(UpgradedPassword(""), "");
    // A hash is never rehashed here, whatever its format or parameters.
    EXPECT_EQ(UpgradedPassword(Argon2iOfStaryi), Argon2iOfStaryi) << "a hash stays as it is, even an old format";
    EXPECT_EQ(UpgradedPassword(Argon2idOfX), Argon2idOfX);
    // Plain text from an old file is replaced by a hash that still opens with the same password
    // and only with it.
    const std::string upgraded = UpgradedPassword("qwerty");
    EXPECT_TRUE(IsPasswordHash(upgraded)) << upgraded;
    EXPECT_TRUE(PasswordMatches(upgraded, "qwerty"));
    EXPECT_FALSE(PasswordMatches(upgraded, "qwert"));
}

// The parameters a hash string states: "$argon2id$v=19$m=65536,t=2,p=1$"
// of "$argon2id$v=19$m=65536,t=2,p=1$salt$hash".
std::string Parameters(const std::string& hash)
{
    // Each search starts one past the last dollar found, and the first search starts past the
    // leading one. For "$argon2id$v=19$m=65536,t=2,p=1$salt$hash" the dollars are found at 9, 14
    // and 30.
    size_t end = 0;
    for (int dollar = 0; dollar < 3 && end != std::string::npos; ++dollar)
        end = hash.find('$', end + 1);
    // With those positions the result is the first 31 chars. A string with fewer dollars comes
    // back whole, so an ASSERT comparing it fails visibly.
    return end == std::string::npos ? hash : hash.substr(0, end + 1);
}

// A real hash of password made by libsodium with the given limits.
std::string SodiumHash(const std::string& password, unsigned long long passes, size_t memoryBytes)
{
    // crypto_pwhash_str writes a NUL-terminated string of at most crypto_pwhash_STRBYTES bytes
    // into this buffer.
    char out[crypto_pwhash_STRBYTES];
    // A failed init or hash returns text that matches no parameter prefix, so the ASSERTs that
    // follow stop the test.
    if (sodium_init() < 0 ||
        crypto_pwhash_str(out, password.data(), password.size(), passes, memoryBytes) != 0)
        return "cannot hash";
    // The returned string is built from the buffer up to its NUL.
    return out;
}

// A refused hash must be refused from its stated parameters alone, before any hashing. Otherwise
// the extreme cases would hang or exhaust memory.
TEST(Passwords, AHashThatWouldCostMoreThanTheProgramsOwnOpensNothingAndIsNotComputed)
{
    // The salt and the hash of Argon2idOfX ("x") under parameters edited
    // into the file. Verifying any of the first ones would take gigabytes
    // or hours; a refusal comes before any of that is spent.
    const std::string saltAndHash = "zTrr3oo1/97FHF6x2YL0QQ$986bzshTk6h5uWgZqtV6Rii8WR5V+7FCDLx43zi3bpE";
    const struct {
        std::string parameters;
        const char* why;
    } cases[] = {
        {"$argon2id$v=19$m=4194304,t=1,p=1$", "4 GiB of memory"},
        {"$argon2id$v=19$m=65536,t=4294967295,p=1$", "the most passes there are"},
        {"$argon2id$v=19$m=8,t=4294967295,p=1$", "little memory, endless passes"},
        {"$argon2id$v=19$m=4294967295,t=4294967295,p=1$", "both at their largest"},
        {"$argon2id$v=19$m=65536,t=3,p=1$", "one pass more than the program makes"},
        {"$argon2id$v=19$m=131072,t=1,p=1$", "the same work, but twice the memory"},
        {"$argon2i$v=19$m=65536,t=4,p=1$", "argon2i of twice the work"},
        {"$argon2id$v=19$m=65536,t=2,p=2$", "two lanes"},
        {"$argon2id$v=19$m=65536,t=2,p=16777215$", "the most lanes there are"},
        {"$argon2id$v=19$m=65536,t=2,p=0$", "no lanes"},
        {"$argon2id$v=19$m=99999999999,t=1,p=1$", "memory beyond 32 bits"},
        {"$argon2id$v=19$m=18446744073709551617,t=1,p=1$", "memory beyond 64 bits"},
        {"$argon2id$v=19$m=65536,t=-1,p=1$", "a negative count"},
        {"$argon2id$v=19$m=+65536,t=2,p=1$", "a sign"},
        {"$argon2id$v=19$m=065536,t=2,p=1$", "a leading zero"},
        {"$argon2id$v=19$m= 65536,t=2,p=1$", "a blank"},
        {"$argon2id$v=19$m=,t=2,p=1$", "a missing number"},
        {"$argon2id$v=19$m=65536,p=1,t=2$", "the parameters in another order"},
        {"$argon2id$v=19$m=65536,t=2$", "no lanes given"},
        {"$argon2id$v=19$t=2,m=65536,p=1$", "the memory not first"},
        {"$argon2id$m=65536,t=2,p=1$", "no version"},
        {"$argon2id$v=16$m=65536,t=2,p=1$", "another version"},
        {"$argon2id$v=19$M=65536,t=2,p=1$", "a capital letter"},
        {"$argon2id$v=19$m=0x10000,t=2,p=1$", "a hexadecimal number"},
    };
    for (const auto& c : cases) {
        // Only the parameters differ between cases. The salt and hash are always those of
        // Argon2idOfX, so "x" would open the stored string if its parameters were accepted.
        const std::string stored = c.parameters + saltAndHash;
        EXPECT_FALSE(PasswordMatches(stored, "x")) << c.why << ": " << stored;
    }
    // The ones within the program's means are checked as ever.
    EXPECT_TRUE(PasswordMatches("$argon2id$v=19$m=65536,t=2,p=1$" + saltAndHash, "x"));
}

// 64u << 20 bytes is 64 MiB, which libsodium writes as m=65536 in KiB. 128u << 20 becomes
// m=131072.
TEST(Passwords, TheRightPasswordUnderAHashCostlierThanTheProgramsOwnOpensNothing)
{
    // Real hashes of the typed password, one step above the program's own
    // limits (64 MiB, two passes), open nothing either: the password is
    // right, but checking it is more than a login may cost.
    const std::string morePasses = SodiumHash("тайна", 3, 64u << 20);
    const std::string moreMemory = SodiumHash("тайна", 1, 128u << 20);
    // These ASSERTs check that libsodium produced exactly the intended parameters before they are
    // relied on.
    ASSERT_EQ(Parameters(morePasses), "$argon2id$v=19$m=65536,t=3,p=1$");
    ASSERT_EQ(Parameters(moreMemory), "$argon2id$v=19$m=131072,t=1,p=1$");
    EXPECT_FALSE(PasswordMatches(morePasses, "тайна"));
    EXPECT_FALSE(PasswordMatches(moreMemory, "тайна"));
}

// PasswordToKeep gives what should be stored after a successful login. Anything cheaper than the
// program's own hash, or plain text, is replaced, and the program's own hash or an empty password
// is kept as it is.
TEST(Passwords, AWeakerHashOpensAndIsKeptAnewWithTheProgramsLimits)
{
    // The program's parameters are taken from a real HashPassword result, so every rehash below
    // can be compared against them.
    const std::string own = Parameters(HashPassword("y"));
    ASSERT_EQ(own, "$argon2id$v=19$m=65536,t=2,p=1$");
    const std::string ownHash = HashPassword("тайна");
    const struct {
        std::string stored;
        std::string typed;
        bool hashedAnew;
        const char* why;
    } cases[] = {
        {SodiumHash("тайна", crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN), "тайна", true,
         "the least libsodium makes"},
        {SodiumHash("тайна", 2, 32u << 20), "тайна", true, "half the memory"},
        {SodiumHash("тайна", 1, 64u << 20), "тайна", true, "one pass"},
        {Argon2iOfStaryi, "старый", true, "argon2i of as much work as the program's own"},
        {"qwerty", "qwerty", true, "plain text from an old file"},
        {ownHash, "тайна", false, "the program's own hash"},
        {"", "", false, "no password"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Each case must open first: PasswordToKeep is only meaningful after a successful match,
        // and ASSERT stops the loop at the first case that does not.
        ASSERT_TRUE(PasswordMatches(c.stored, c.typed));
        const std::string kept = PasswordToKeep(c.stored, c.typed);
        if (!c.hashedAnew) {
            EXPECT_EQ(kept, c.stored);
            continue;
        }
        // A replaced password must differ from the stored one, carry the program's own parameters
        // and still open with the same typed password.
        EXPECT_NE(kept, c.stored);
        EXPECT_EQ(Parameters(kept), own);
        EXPECT_TRUE(PasswordMatches(kept, c.typed));
    }
}

}  // namespace
