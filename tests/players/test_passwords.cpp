// Player passwords: argon2 hash strings, plain-text passwords from old
// settings files, and the empty password.
#include <gtest/gtest.h>

#include <string>

#include "players/untPasswords.h"

namespace {

// Made once by libsodium, so that checks do not depend on the hashing side:
// the older argon2i format still found in files, and argon2id.
const std::string Argon2iOfStaryi =
    "$argon2i$v=19$m=32768,t=4,p=1$ZXTnWgV7PYdoYulk7ENXtA$YNZJ+mr3bBhqETSoAtHoei3Aav+uisIwZpohG06XJ0c";
const std::string Argon2idOfX =
    "$argon2id$v=19$m=65536,t=2,p=1$zTrr3oo1/97FHF6x2YL0QQ$986bzshTk6h5uWgZqtV6Rii8WR5V+7FCDLx43zi3bpE";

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
        {"qwerty", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsPasswordHash(c.stored), c.hash) << '"' << c.stored << '"';
}

TEST(Passwords, AHashIsSaltedArgon2idAndKeepsNothingOfThePassword)
{
    const std::string first = HashPassword("тайна");
    const std::string second = HashPassword("тайна");
    EXPECT_TRUE(first.starts_with("$argon2id$")) << first;
    EXPECT_NE(first, second) << "every hash is salted anew";
    EXPECT_EQ(first.find("тайна"), std::string::npos);
    for (const char c : first)
        EXPECT_TRUE(c > ' ' && c < 0x7F) << "a hash is printable ASCII, so the settings file can hold it";
    EXPECT_TRUE(PasswordMatches(first, "тайна"));
    EXPECT_TRUE(PasswordMatches(second, "тайна"));
}

TEST(Passwords, TheEmptyPasswordIsNeverHashed)
{
    EXPECT_EQ(HashPassword(""), "");
}

TEST(Passwords, WhichTypedPasswordOpensWhichStoredOne)
{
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
    for (const auto& c : cases)
        EXPECT_EQ(PasswordMatches(c.stored, c.typed), c.opens) << c.why;

    // A prefix whose next byte in memory happens to be the missing one.
    const std::string_view secret = "Secret";
    EXPECT_FALSE(PasswordMatches(secret, secret.substr(0, 5)));
}

TEST(Passwords, OnlyPlainTextIsUpgradedToAHash)
{
    EXPECT_EQ(UpgradedPassword(""), "");
    EXPECT_EQ(UpgradedPassword(Argon2iOfStaryi), Argon2iOfStaryi) << "a hash stays as it is, even an old format";
    EXPECT_EQ(UpgradedPassword(Argon2idOfX), Argon2idOfX);
    const std::string upgraded = UpgradedPassword("qwerty");
    EXPECT_TRUE(IsPasswordHash(upgraded)) << upgraded;
    EXPECT_TRUE(PasswordMatches(upgraded, "qwerty"));
    EXPECT_FALSE(PasswordMatches(upgraded, "qwert"));
}

}  // namespace
